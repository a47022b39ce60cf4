#include "menus/lists/LevelFileList.h"

#include "levelfiles/SlotId.h"
#include "platform/base/Log.h"
#include "platform/system/Files.h"
#include "platform/text/Culture.h"

#include <algorithm>

namespace tq {

namespace fs = std::filesystem;

int CustomFileInfoDataTimeComparer::Compare(const LevelFileEntry& x, const LevelFileEntry& y) {
    if (x.path.parent_path() != y.path.parent_path())
        return culture::compare(x.path.parent_path().string(), y.path.parent_path().string());
    if (x.creationTime != y.creationTime)
        return x.creationTime < y.creationTime ? -1 : 1;
    return x.name.compare(y.name);
}

std::vector<LevelFileEntry> listLevelFiles(const fs::path& folder) {
    std::vector<LevelFileEntry> entries;
    const auto add = [&](const fs::path& file) {
        try {
            entries.push_back({file, file.lexically_relative(folder).string(), slotIdOf(files::read(file)),
                               files::creationTime(file)});
        } catch (const std::exception& error) {
            logWarning("A level is left out of the list: {}", error.what());
        }
    };
    try {
        for (const auto& entry :
             fs::recursive_directory_iterator(folder, fs::directory_options::skip_permission_denied))
            if (std::error_code unknown; entry.path().extension() == ".lvl" && entry.is_regular_file(unknown))
                add(entry.path());
    } catch (const std::exception& error) {
        logError("Exception: {}", error.what());
    }
    std::ranges::sort(entries,
                      [](const auto& x, const auto& y) { return CustomFileInfoDataTimeComparer::Compare(x, y) < 0; });
    return entries;
}

}  // namespace tq
