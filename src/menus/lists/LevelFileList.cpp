/*
 * Lists the level files in and below a folder, each with a slot id. An id comes from the file's
 * bytes at first, so copies share one. Once the whole folder has been walked,
 * `giveTwinsSlotsOfTheirOwn` leaves the shared id to one of them and finds free ids for the
 * others. `before`, a map from ids to paths, lets a file keep the id it held. Sorting for display
 * comes last.
 */
#include "menus/lists/LevelFileList.h"

#include "levelfiles/ProceduralLevelSerializer.h"
#include "levelfiles/SlotId.h"
#include "platform/base/Log.h"
#include "platform/system/Files.h"
#include "platform/text/Culture.h"

#include <algorithm>
#include <tuple>
#include <unordered_set>

namespace tq {

namespace fs = std::filesystem;

namespace {

/// Without making a path, which a sort of thousands would do for each comparison.
std::string_view folderOf(const fs::path& file) {
    // The view points into `file` and must not outlive it.
    const std::string_view path = file.native();
    return path.substr(0, path.rfind('/'));
}

/// The oldest of files with the same bytes keeps their id, wherever it lies; see SlotId.h.
void giveTwinsSlotsOfTheirOwn(std::vector<LevelFileEntry>& entries, const std::map<int, fs::path>& before) {
    const auto heldTheirId = [&](const LevelFileEntry* entry) {
        const auto slot = before.find(entry->contentId);
        return slot != before.end() && slot->second == entry->path;
    };
    std::vector<LevelFileEntry*> byAge;
    // Pointers leave the order of `entries` alone, but the vector must not grow while they are in
    // use.
    for (LevelFileEntry& entry : entries)
        byAge.push_back(&entry);
    std::ranges::sort(byAge, [&](const LevelFileEntry* x, const LevelFileEntry* y) {
        // False sorts before true, so a file that held its id comes first, then the oldest. The
        // name settles ties, whatever order the folder was read in.
        return std::tuple(!heldTheirId(x), x->lastChange, std::string_view(x->name)) <
               std::tuple(!heldTheirId(y), y->lastChange, std::string_view(y->name));
    });
    std::unordered_set<int> taken;
    std::vector<LevelFileEntry*> twins;
    // Every content id is taken before any twin looks for a free one. With ids 7, 7 and 9, the
    // second 7 therefore cannot be given 9.
    for (LevelFileEntry* entry : byAge)
        if (!taken.insert(entry->contentId).second)
            twins.push_back(entry);
    for (LevelFileEntry* twin : twins) {
        twin->slotId = freeSlotId(twin->contentId, twin->name, [&](int id) { return taken.contains(id); });
        taken.insert(twin->slotId);
    }
}

/// A file that is no level, known by its name alone.
int idOfDamaged(const std::string& name) {
    // Does not depend on the contents, so the id stays when they change and is a new one after a
    // rename.
    return slotIdHash(fmt::format("damaged {}", name));
}

}  // namespace

int CustomFileInfoDataTimeComparer::Compare(const LevelFileEntry& x, const LevelFileEntry& y) {
    // Files of one folder stay together; within it the older comes first, then the name decides.
    if (folderOf(x.path) != folderOf(y.path))
        return culture::compare(x.path.parent_path().string(), y.path.parent_path().string());
    if (x.creationTime != y.creationTime)
        return x.creationTime < y.creationTime ? -1 : 1;
    return x.name.compare(y.name);
}

std::vector<LevelFileEntry> listLevelFiles(const fs::path& folder, const std::map<int, fs::path>& before) {
    std::vector<LevelFileEntry> entries;
    const auto add = [&](const fs::path& file, std::uintmax_t size) {
        // Caught for each file, so that one unreadable file does not cost the rest of the list.
        try {
            std::string name = file.lexically_relative(folder).string();
            // A file over the limit is not read but still listed.
            const int contentId = size > ProceduralLevelSerializer::largestLevelFile
                                      ? idOfDamaged(name)
                                      : slotIdOf(files::readRegular(file, ProceduralLevelSerializer::largestLevelFile));
            const files::FileTimes times = files::timesOf(file);
            // Both ids start out equal; only a twin's slot id changes later. Times are cut to
            // whole seconds, so changes within one second count as simultaneous.
            entries.push_back({file, std::move(name), contentId, contentId, times.created,
                               std::chrono::floor<std::chrono::seconds>(times.changed)});
        } catch (const std::exception& error) {
            logWarning("A level is left out of the list: {}", error.what());
        }
    };
    try {
        // When the size cannot be told, `file_size` gives the largest value, and the file is
        // treated as too large. An error in the walk itself ends it, but the entries found so far
        // are kept.
        for (const auto& entry :
             fs::recursive_directory_iterator(folder, fs::directory_options::skip_permission_denied))
            if (std::error_code unknown; entry.path().extension() == ".lvl" && entry.is_regular_file(unknown))
                add(entry.path(), entry.file_size(unknown));
    } catch (const std::exception& error) {
        logError("Exception: {}", error.what());
    }
    giveTwinsSlotsOfTheirOwn(entries, before);
    std::ranges::sort(entries,
                      [](const auto& x, const auto& y) { return CustomFileInfoDataTimeComparer::Compare(x, y) < 0; });
    return entries;
}

}  // namespace tq
