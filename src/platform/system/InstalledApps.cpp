/*
 * Looks for "applications/<id>.desktop" in each XDG data folder, the user's own first, and stops
 * at the first hit.
 */
#include "platform/system/InstalledApps.h"

#include "platform/scene/FieldText.h"

#include <fmt/core.h>

#include <cstdlib>
#include <filesystem>

namespace tq {
namespace {

std::string environment(const char* name, const std::string& fallback) {
    const char* value = std::getenv(name);
    // A variable that is set but empty counts as unset.
    return value && *value ? value : fallback;
}

}  // namespace

bool isAppInstalled(std::string_view id) {
    const std::string dataFolders = environment("XDG_DATA_HOME", environment("HOME", "") + "/.local/share") + ':' +
                                    environment("XDG_DATA_DIRS", "/usr/local/share:/usr/share");
    return std::ranges::any_of(splitText(dataFolders, ":"), [&](std::string_view folder) {
        // With an error code `exists` does not throw; a folder that cannot be examined counts as
        // having no launcher.
        std::error_code unreadable;
        return std::filesystem::exists(fmt::format("{}/applications/{}.desktop", folder, id), unreadable);
    });
}

}  // namespace tq
