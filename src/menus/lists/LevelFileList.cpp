#include "menus/lists/LevelFileList.h"

#include "levelfiles/SlotId.h"
#include "platform/base/Log.h"
#include "platform/system/Files.h"
#include "platform/text/Culture.h"

#include <algorithm>
#include <unordered_set>

namespace tq {

namespace fs = std::filesystem;

namespace {

/// Without making a path, which a sort of thousands would do for each comparison.
std::string_view folderOf(const fs::path& file) {
    const std::string_view path = file.native();
    return path.substr(0, path.rfind('/'));
}

/// The oldest of files with the same bytes keeps their id, wherever it lies.
void giveTwinsSlotsOfTheirOwn(std::vector<LevelFileEntry>& entries) {
    std::vector<LevelFileEntry*> byAge;
    for (LevelFileEntry& entry : entries)
        byAge.push_back(&entry);
    std::ranges::sort(byAge, [](const LevelFileEntry* x, const LevelFileEntry* y) {
        return std::tie(x->creationTime, x->path.native()) < std::tie(y->creationTime, y->path.native());
    });
    std::unordered_set<int> taken;
    std::vector<LevelFileEntry*> twins;
    for (LevelFileEntry* entry : byAge)
        if (!taken.insert(entry->contentId).second)
            twins.push_back(entry);
    for (LevelFileEntry* twin : twins) {
        twin->slotId = freeSlotId(twin->contentId, twin->creationTime, [&](int id) { return taken.contains(id); });
        taken.insert(twin->slotId);
    }
}

}  // namespace

int CustomFileInfoDataTimeComparer::Compare(const LevelFileEntry& x, const LevelFileEntry& y) {
    if (folderOf(x.path) != folderOf(y.path))
        return culture::compare(x.path.parent_path().string(), y.path.parent_path().string());
    if (x.creationTime != y.creationTime)
        return x.creationTime < y.creationTime ? -1 : 1;
    return x.name.compare(y.name);
}

std::vector<LevelFileEntry> listLevelFiles(const fs::path& folder) {
    std::vector<LevelFileEntry> entries;
    const auto add = [&](const fs::path& file) {
        try {
            const int contentId = slotIdOf(files::read(file));
            entries.push_back(
                {file, file.lexically_relative(folder).string(), contentId, contentId, files::creationTime(file)});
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
    giveTwinsSlotsOfTheirOwn(entries);
    std::ranges::sort(entries,
                      [](const auto& x, const auto& y) { return CustomFileInfoDataTimeComparer::Compare(x, y) < 0; });
    return entries;
}

}  // namespace tq
