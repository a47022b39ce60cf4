/*
 * Answers every question about progress from the recorded best times: a level is completed when
 * its entry exists and is above zero. The queries differ only in which record, which mode and
 * which levels they pass to that one test. Positions select packs and levels in the table, while
 * the record is keyed by a name built from their ids.
 */
#include "core/levels/LevelCompletionUtility.h"

#include "core/GameController.h"

namespace tq::LevelCompletionUtility {
namespace {

int packCount() {
    return static_cast<int>(game().levelPacksList.size());
}

// `at` throws on a position outside the table, and a negative number becomes a huge one in the
// cast and throws too.
const LevelPack& packAt(int levelPackNumber) {
    return game().levelPacksList.at(static_cast<std::size_t>(levelPackNumber));
}

// Looked up with `find`, so that asking about an unplayed level adds no entry to the record.
bool isCompleted(const Global::BestTimes& times, const LevelPack& pack, const Level& level) {
    const auto entry = times.find(GameController::getResourceLabyrinthLevelName(pack.id, level.id));
    return entry != times.end() && entry->second > 0;
}

int countInAllPacks(const Global& record, bool hardcore) {
    int count = 0;
    for (int number = 0; number < packCount(); ++number)
        count += getNumberOfCompletedLevelsInLevelPack(record, number, hardcore);
    return count;
}

}  // namespace

bool checkIfLevelInLevelPackIsCompleted(int levelPackNumber, int levelNumber) {
    const LevelPack& pack = packAt(levelPackNumber);
    return isCompleted(game().global.currentBestTimes(), pack,
                       pack.levelsList.at(static_cast<std::size_t>(levelNumber)));
}

// Uses the mode that the live record is in now; the overload below takes the mode from its caller.
bool checkIfLastLevelInLevelPackIsCompleted(int levelPackNumber) {
    return checkIfLastLevelInLevelPackIsCompleted(levelPackNumber, game().global.hardcore);
}

bool checkIfLastLevelInLevelPackIsCompleted(int levelPackNumber, bool hardcore) {
    const LevelPack& pack = packAt(levelPackNumber);
    // The pack must have at least one level, since `back` on an empty list is undefined.
    return isCompleted(game().global.bestTimes(hardcore), pack, pack.levelsList.back());
}

// Asks about normal mode even while the player is in hardcore.
bool checkIfLastLevelInLevelPackIsCompletedOnNormal(int levelPackNumber) {
    return checkIfLastLevelInLevelPackIsCompleted(levelPackNumber, false);
}

// With no packs at all the position is -1, and `packAt` throws.
bool checkLastLevelInLastChapterCompleted(bool hardcore) {
    return checkIfLastLevelInLevelPackIsCompleted(packCount() - 1, hardcore);
}

int getNumberOfCompletedLevelsInLevelPack(int levelPackNumber) {
    return getNumberOfCompletedLevelsInLevelPack(game().global, levelPackNumber, game().global.hardcore);
}

// Only the best times come from the given record; the table of packs is still the running game's.
int getNumberOfCompletedLevelsInLevelPack(const Global& globalInstance, int levelPackNumber, bool hardcore) {
    const LevelPack& pack = packAt(levelPackNumber);
    return static_cast<int>(std::ranges::count_if(pack.levelsList, [&](const Level& level) {
        return isCompleted(globalInstance.bestTimes(hardcore), pack, level);
    }));
}

int getNumberOfCompletedLevelsOverall() {
    return countInAllPacks(game().global, game().global.hardcore);
}

// Takes both modes explicitly, so the record's current mode has no effect on the sum.
int GetOverallNumberOfLevelsCompletedNormalAndHardcore(const Global& globalInstance) {
    return countInAllPacks(globalInstance, false) + countInAllPacks(globalInstance, true);
}

}  // namespace tq::LevelCompletionUtility
