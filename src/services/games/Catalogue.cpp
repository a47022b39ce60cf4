/*
 * Gathers what the game services need to know of this game. The achievements are read at once,
 * while the leaderboards and the score format are handed over as functions for the provider to
 * call.
 */
#include "services/games/Catalogue.h"

#include "core/GameController.h"
#include "core/L.h"
#include "core/config/GameConfig.h"
#include "core/hud/TimerScript.h"
#include "platform/scene/Fields.h"
#include "platform/sdk/games/GameServices.h"
#include "platform/system/Files.h"

namespace tq {
namespace {

// Gives the file reader an object whose one field is the list.
struct AchievementList {
    std::vector<Achievement> achievement;

    void fields(Fields& f) { FIELDS(f, achievement); }
};

std::vector<Achievement> achievements() {
    AchievementList list;
    Fields::readFile("config/achievements", list);
    // The file names a configuration key where the id belongs; here the key gives way to its
    // value.
    for (Achievement& achievement : list.achievement)
        achievement.id = GameConfig::value(achievement.id);
    return list.achievement;
}

// Walks all packs and their levels, so the boards come in the order of the game's own lists.
std::vector<Leaderboard> leaderboards() {
    std::vector<Leaderboard> boards;
    for (const LevelPack& pack : game().levelPacksList)
        for (const Level& level : pack.levelsList)
            boards.push_back({game().levelLeaderboardDictionary.at({pack.id, level.id}), level.levelName,
                              L::format(L::chapterTitle, pack.name)});
    return boards;
}

// A score of 1234 is passed on as 1.2345 seconds, which cuts to 1.234.
std::string formatScore(int milliseconds) {
    // The stopwatch cuts off, so the middle of the millisecond keeps a rounding error from taking one away.
    return TimerScript::GetTimeString((float(milliseconds) + 0.5f) / 1000, true);
}

}  // namespace

GameServicesSetup gameServicesSetup() {
    return {.store = files::gameFolder() / GameConfig::value("gameServicesStore"),
            .achievements = achievements(),
            .leaderboards = leaderboards,
            .formatScore = formatScore,
            .debugLog = true};
}

}  // namespace tq
