/*
 * Reads the campaign into memory and answers questions about its packs and levels. SetLevels must
 * run first; the order of the file becomes the order of the lists, on which indices and the
 * succession of levels rest. Lookups go by id and give nullptr or -1 when nothing matches. The
 * name functions turn a pair of ids into a key such as 01-16 and back.
 */
#include "core/GameController.h"
#include "core/L.h"
#include "core/config/GameConfig.h"
#include "levelfiles/util/ParseStringUtility.h"
#include "platform/scene/Fields.h"

namespace tq {
namespace {

/// The contents of assets/config/campaign.xml.
struct Campaign {
    // One level as configured. SetLevels looks the name up through L and takes the file as a path
    // below levels/.
    struct Row {
        int id = 0;
        std::string name;
        float difficulty = Level::DefaultDifficulty;
        std::string file;

        void fields(Fields& f) { FIELDS(f, id, name, difficulty, file); }
    };

    struct Chapter {
        int id = 0;
        std::vector<Row> level;

        void fields(Fields& f) { FIELDS(f, id, level); }
    };

    std::vector<Chapter> chapter;

    void fields(Fields& f) { FIELDS(f, chapter); }
};

// Gives a position, not an id: among the ids 4, 7, 9, the id 7 yields 1. With duplicates the first
// one wins.
template <class T>
int indexOfId(const std::vector<T>& items, int id) {
    const auto found = std::ranges::find(items, id, &T::id);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

// The pointer leads into the vector itself and is void once the vector changes, as when SetLevels
// runs again.
template <class T>
const T* findById(const std::vector<T>& items, int id) {
    const int index = indexOfId(items, id);
    return index < 0 ? nullptr : &items[static_cast<std::size_t>(index)];
}

// The width includes the minus sign, hence 3 for negative numbers: 5 becomes 05, -1 becomes -01.
// Longer numbers are not cut.
std::string twoDigits(int number) {
    return fmt::format("{:0{}}", number, number < 0 ? 3 : 2);
}

std::size_t hyphenOf(std::string_view levelKey) {
    const std::size_t hyphen = levelKey.find('-');
    if (hyphen == std::string_view::npos)
        fail("'{}' is not a level key such as 01-16", levelKey);
    return hyphen;
}

}  // namespace

void GameController::SetLevels() {
    Campaign campaign;
    Fields::readFile("config/campaign", campaign);

    // Both tables are emptied so that a second call replaces the entries instead of doubling them.
    levelPacksList.clear();
    levelLeaderboardDictionary.clear();
    for (const Campaign::Chapter& chapter : campaign.chapter) {
        LevelPack pack{.id = chapter.id, .name = std::to_string(chapter.id)};
        for (const Campaign::Row& row : chapter.level) {
            pack.levelsList.push_back({.id = row.id,
                                       .levelName = FirstLetterToUpper(L::str(row.name)),
                                       .difficulty = row.difficulty,
                                       .prefabLevel = Template("levels/" + row.file)});
            // For pack 1 and level 16 the configuration key is leaderboard_01-16.
            levelLeaderboardDictionary[{pack.id, row.id}] =
                GameConfig::value("leaderboard_" + getResourceLabyrinthLevelName(pack.id, row.id));
        }
        levelPacksList.push_back(std::move(pack));
    }
}

const LevelPack* GameController::getLevelPack(int levelPackId) const {
    return findById(levelPacksList, levelPackId);
}

const Level* GameController::getLevel(int levelPackId, int levelId) const {
    const LevelPack* pack = getLevelPack(levelPackId);
    return pack ? findById(pack->levelsList, levelId) : nullptr;
}

int GameController::getLevelPackIndex(int levelPackId) const {
    return indexOfId(levelPacksList, levelPackId);
}

// An unknown pack and an unknown level both give -1.
int GameController::getLevelIndex(int levelPackId, int levelId) const {
    const LevelPack* pack = getLevelPack(levelPackId);
    return pack ? indexOfId(pack->levelsList, levelId) : -1;
}

// Last means last in the list, whatever the size of its id. An unknown pack gives false.
bool GameController::checkIfLevelLastInLevelPack(int levelPackId, int levelId) const {
    const LevelPack* pack = getLevelPack(levelPackId);
    return pack && pack->levelsList.back().id == levelId;
}

std::string GameController::getResourceLabyrinthLevelName(int levelPackId, int levelId) {
    return twoDigits(levelPackId) + "-" + twoDigits(levelId);
}

// In 01-16 the hyphen is at position 2, so the two characters before it are parsed, giving 1. A
// name without a hyphen is an error.
int GameController::getResourceLevelPackId(std::string_view levelName) {
    return ParseStringUtility::FromString<int>(levelName.substr(0, hyphenOf(levelName)));
}

// In 01-16 parsing starts at position 3, just past the hyphen, and gives 16.
int GameController::getResourceLevelId(std::string_view levelName) {
    return ParseStringUtility::FromString<int>(levelName.substr(hyphenOf(levelName) + 1));
}

}  // namespace tq
