#pragma once

#include "platform/scene/Scene.h"
#include "platform/system/Files.h"
#include "playtest/script/Script.h"

#include <gmock/gmock.h>

namespace tq {

/// The whole game under the driver, in a folder of its own. Set `options` and put files in `folder`, then `start`.
class GameTest : public testing::Test {
protected:
    /// Runs up to the main menu. Called again, it ends the game and starts it anew on the files that it left.
    void start() {
        driver.reset();
        options.dataDir = folder.path();
        driver.emplace(options);
    }

    /// Runs script commands, one a line, and returns what they printed. A command that fails throws.
    std::string play(std::string_view commands) {
        std::string output;
        Script{driver.value(), [&](std::string_view line) { output.append(line) += '\n'; }}.run(commands);
        return output;
    }

    /// The object of this name, which must exist.
    static SceneObject& named(std::string_view name) { return *Ref(scene().findObject(name)); }

    void runFrames(int count) { driver.value().runFrames(count); }
    void runSeconds(double duration) { driver.value().runSeconds(duration); }

    files::TemporaryFolder folder;  ///< The game's folder; the data folder is "files" inside it.
    DriverOptions options;
    std::optional<Driver> driver;
};

}  // namespace tq
