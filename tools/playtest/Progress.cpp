/*
 * Rewrites one of the game's two in-memory best-time records from the pack and level lists; the
 * script command reaches only the normal one.
 */
#include "playtest/Progress.h"

#include "core/GameController.h"
#include "playtest/script/Script.h"

namespace tq {
namespace {

constexpr float someTime = 75.5f;

const ScriptCommand progress("progress LEVELS", [](Script&, Words& words) { setProgress(roundToInt(words.number())); });

}  // namespace

void setProgress(int count, bool hardcore) {
    Global::BestTimes& times = hardcore ? game().global.bestTimesLevelsHardcore : game().global.bestTimesLevels;
    times.clear();
    // The count runs on across packs in list order, so zero or less leaves the record empty.
    for (const LevelPack& pack : game().levelPacksList)
        for (const Level& level : pack.levelsList)
            if (count-- > 0)
                times[GameController::getResourceLabyrinthLevelName(pack.id, level.id)] = someTime;
}

}  // namespace tq
