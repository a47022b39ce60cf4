#pragma once

#include "platform/base/Math.h"

#include <filesystem>
#include <optional>
#include <string>

namespace tq {

class CommandLine;

/// How a run of the game begins, in a window or offscreen.
struct LaunchOptions {
    bool mobile = false;
    std::optional<IVec2> size;
    std::filesystem::path dataDir;  ///< The game's folder; see `files::gameFolder`.
    std::string scene = "0";        ///< Empty for none.

    void declare(CommandLine& line);

    /// Hands the variant and the folder to the running engine's services.
    void apply() const;
};

/// "1280x720". Throws for anything else, and for a size that no screen has.
IVec2 parseScreenSize(std::string_view text);

}  // namespace tq
