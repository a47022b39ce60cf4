#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace tq {

struct LevelFileEntry {
    std::filesystem::path path;
    std::string name;  ///< Its path below the level folder.
    int slotId = 0;
    int contentId = 0;  ///< The slot id of its bytes, which a twin made earlier may have.
    std::chrono::nanoseconds creationTime{};
    std::chrono::seconds lastChange{};  ///< Whole, since some ways of copying a folder keep no more.
};

/// The order of the slot list: by folder, and within one the oldest first.
struct CustomFileInfoDataTimeComparer {
    static int Compare(const LevelFileEntry& x, const LevelFileEntry& y);
};

/// The level files in a folder and below it, in that order, each with a slot of its own. One that cannot be read is
/// logged and left out; one too large for a level is listed without being read, and fails to open as damaged.
/// Of twins, a file that had the id of their bytes in `before`, the slots of the last list, keeps it.
std::vector<LevelFileEntry> listLevelFiles(const std::filesystem::path& folder,
                                           const std::map<int, std::filesystem::path>& before = {});

}  // namespace tq
