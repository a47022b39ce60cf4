/*
 * Looks up and updates the best time and the fail count of a level in the tables of `global`,
 * which are keyed by the level's resource name. Readers get -1 where no entry exists. The two
 * writers change the table in memory first and then save the whole record, so a rejected time
 * costs no save.
 */
#include "core/GameController.h"
#include "platform/base/Log.h"

#include <limits>

namespace tq {
namespace {

constexpr float noTime = -1;

template <class T>
std::optional<T> entryOf(const std::map<std::string, T>& table, const std::string& key) {
    const auto entry = table.find(key);
    return entry == table.end() ? std::nullopt : std::optional(entry->second);
}

}  // namespace

float GameController::getBestLevelTime(int levelPackId, int levelId) const {
    return entryOf(global.bestTimes(global.hardcore), getResourceLabyrinthLevelName(levelPackId, levelId))
        .value_or(noTime);
}

// A level won in both modes gives the smaller time, but a hardcore entry counts only if positive:
// normal 40 with hardcore 35 gives 35, with hardcore 0 it gives 40.
float GameController::getBestLevelTimeOverall(int levelPackId, int levelId) const {
    const std::string key = getResourceLabyrinthLevelName(levelPackId, levelId);
    const auto normal = entryOf(global.bestTimesLevels, key);
    const auto hardcore = entryOf(global.bestTimesLevelsHardcore, key);
    if (!normal)
        return hardcore.value_or(noTime);
    return hardcore && *hardcore > 0 ? std::min(*hardcore, *normal) : *normal;
}

bool GameController::setBestLevelTime(int levelPackId, int levelId, float time) {
    if (time == 0) {
        logWarning("time == 0 - this should not happen");
        return false;
    }
    const std::string key = getResourceLabyrinthLevelName(levelPackId, levelId);
    const auto previous = entryOf(global.currentBestTimes(), key);
    // An equal time is no improvement. A stored value of 0 or below never blocks a new one.
    if (previous && *previous > 0 && time >= *previous)
        return false;

    global.currentBestTimes()[key] = time;
    Global::Save(global, true, true);
    if (!previous)
        gaLogEvent("Won(Level:FailCount)", key, std::to_string(entryOf(global.currentFailCounts(), key).value_or(0)));
    // A first win is stored too but returns false; true means that an earlier entry was replaced.
    return previous.has_value();
}

void GameController::addFailCountLevel(int levelPackId, int levelId) {
    const std::string key = getResourceLabyrinthLevelName(levelPackId, levelId);
    // The first failure creates the entry at 0, so it is counted as 1.
    int& count = global.currentFailCounts()[key];
    if (count < std::numeric_limits<int>::max())
        ++count;
    gaLogEvent("Lost(Level:FailCount)", key, std::to_string(count));
    Global::Save(global, true, true);
}

}  // namespace tq
