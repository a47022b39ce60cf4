/*
 * Checks the table of levels and the record of progress: best times, failures, completed levels
 * and time played. Normal and hardcore times are kept in separate maps, and the hardcore setting
 * decides which one a call reads and writes. Results are compared both in the running game and in
 * the file that it saves.
 */
#include "core/ControllerTest.h"
#include "core/levels/LevelCompletionUtility.h"

#include <set>

namespace tq {
namespace {

using namespace LevelCompletionUtility;
using Progress = ControllerTest;

TEST_F(Progress, TheTableListsEachLevelOnceInOrderOfPlay) {
    start();
    game().SetLevels();
    std::vector<std::size_t> sizes;
    std::set<std::string> leaderboards;
    for (const LevelPack& pack : game().levelPacksList) {
        sizes.push_back(pack.levelsList.size());
        for (const Level& level : pack.levelsList) {
            // A level without a leaderboard would throw here, and a board shared by two levels
            // would leave the set smaller than 19 + 15 + 10 + 8 = 52.
            leaderboards.insert(game().levelLeaderboardDictionary.at({pack.id, level.id}));
            const std::string key = GameController::getResourceLabyrinthLevelName(pack.id, level.id);
            EXPECT_TRUE(level.prefabLevel.name().starts_with("levels/" + key + "-")) << key;
            EXPECT_FALSE(level.levelName.starts_with("STR_")) << key;
        }
    }
    EXPECT_THAT(sizes, testing::ElementsAre(19, 15, 10, 8));
    EXPECT_EQ(leaderboards.size(), 52U);
    // The index is the place in the table, counted from 0, so level 16 is played second.
    EXPECT_EQ(game().getLevelIndex(1, 16), 1);
    EXPECT_EQ(game().getLevelIndex(1, 20), -1);
    EXPECT_EQ(game().getLevelPackIndex(100), -1);
    EXPECT_EQ(GameController::getResourceLabyrinthLevelName(100, -5), "100--05");
    EXPECT_EQ(GameController::getResourceLevelId("100-123"), 123);
}

TEST_F(Progress, OnlyABetterTimeIsKeptAndOnlyABeatenOneIsARecord) {
    start();
    game().addFailCountLevel(1, 1);
    game().addFailCountLevel(1, 1);
    // A first time is kept but beats nothing, so it is no record.
    EXPECT_FALSE(game().setBestLevelTime(1, 1, 40.5f));
    EXPECT_THAT(files::read(folder.path() / "analytics.jsonl"),
                testing::ContainsRegex("Won.Level:FailCount.*01-01.*\"2\""));
    EXPECT_FALSE(game().setBestLevelTime(1, 1, 41));
    EXPECT_TRUE(game().setBestLevelTime(1, 1, 39));

    game().global.hardcore = true;
    // The 39 seconds belong to normal mode; hardcore has no time yet, which reads as -1.
    EXPECT_EQ(game().getBestLevelTime(1, 1), -1);
    game().setBestLevelTime(1, 1, 45);
    // The overall time is the better of the two modes, first 39 against 45 and then 39 against 38.
    EXPECT_EQ(game().getBestLevelTimeOverall(1, 1), 39);
    game().setBestLevelTime(1, 1, 38);
    EXPECT_EQ(game().getBestLevelTimeOverall(1, 1), 38);

    EXPECT_EQ(saved().bestTimesLevels.at("01-01"), 39);
    EXPECT_EQ(saved().bestTimesLevelsHardcore.at("01-01"), 38);
    EXPECT_EQ(saved().failedCountLevels.at("01-01"), 2);
}

TEST_F(Progress, CompletionCountsBuiltInLevelsWithATimeInTheModeAskedFor) {
    // A time of 0 does not count as completed, and pack 100 is not built in. That leaves 01-01 and
    // 01-15 in the first pack and 02-01 in the second.
    stored.bestTimesLevels = {{"01-01", 5}, {"01-16", 0}, {"01-15", 5}, {"02-01", 5}, {"100-01", 5}};
    stored.bestTimesLevelsHardcore = {{"04-08", 5}};
    startWithStored();
    EXPECT_EQ(getNumberOfCompletedLevelsInLevelPack(0), 2);
    EXPECT_EQ(getNumberOfCompletedLevelsOverall(), 3);
    // Index 1 is 01-16, the level with the time of 0.
    EXPECT_FALSE(checkIfLevelInLevelPackIsCompleted(0, 1));
    EXPECT_FALSE(checkLastLevelInLastChapterCompleted(false));

    game().global.hardcore = true;
    EXPECT_EQ(getNumberOfCompletedLevelsOverall(), 1);
    EXPECT_FALSE(checkIfLastLevelInLevelPackIsCompleted(0));
    EXPECT_TRUE(checkIfLastLevelInLevelPackIsCompletedOnNormal(0));
    EXPECT_TRUE(checkLastLevelInLastChapterCompleted(true));
    // Three in normal mode and one in hardcore.
    EXPECT_EQ(GetOverallNumberOfLevelsCompletedNormalAndHardcore(game().global), 4);
}

TEST_F(Progress, EachSaveAddsTheWholeSecondsPlayed) {
    start();
    for (const int expected : {1, 2}) {
        runSeconds(1.7);
        Global::Save(game().global, true, false);
        // Each save adds 1 of the 1.7 seconds and drops the rest, so the second gives 2, although
        // 3.4 seconds have passed.
        EXPECT_EQ(saved().TotalTimePlayed, expected);
    }
}

}  // namespace
}  // namespace tq
