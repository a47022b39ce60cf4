/*
 * Plays the campaign in two ways. Each route whose name starts with 0 becomes a test of its own,
 * which expects a trial to find nothing unfair. One long test then flies the levels in list order
 * within a single running game that starts from the menu. It carries the count of wins from level
 * to level and ends at the first lost flight, because the later expectations depend on that count.
 */
#include "core/L.h"
#include "core/hud/Toast.h"
#include "core/rocket/RocketScript.h"
#include "menus/music/MusicManager.h"
#include "menus/navigation/ToolCanvasScript.h"
#include "playtest/pilot/Trial.h"
#include "support/MenuTest.h"

namespace tq {
namespace {

using testing::HasSubstr;

class EveryLevel : public testing::TestWithParam<std::string> {};

TEST_P(EveryLevel, IsFairAndCannotBeSkipped) {
    EXPECT_THAT(Trial{GetParam()}.findUnfairness(), testing::IsEmpty());
}

std::vector<std::string> campaignKeys() {
    std::vector<std::string> keys = routeNames();
    // Campaign keys look like 01-03, so a name that starts with anything but 0 is dropped.
    std::erase_if(keys, [](const std::string& name) { return !name.starts_with('0'); });
    return keys;
}

// GoogleTest allows no dash in a test name, so 01-03 becomes 01_03: the first two characters, an
// underscore, and the rest from index 3.
INSTANTIATE_TEST_SUITE_P(Campaign, EveryLevel, testing::ValuesIn(campaignKeys()),
                         [](const auto& test) { return test.param.substr(0, 2) + "_" + test.param.substr(3); });

class WholeCampaign : public MenuTest {
protected:
    // Each equality checks both sides of a threshold: the feature must be closed below it and open
    // from it on. At 10 wins the second chapter and CosmicSkin must be open while the third
    // chapter is still closed.
    static void expectOpenAfter(int wins) {
        EXPECT_EQ(ToolCanvasScript::IsLevelEditorGeneratorAvailable(), wins >= 5);
        EXPECT_EQ(game().ToolCanvas->IsSecondChapterAvailable(), wins >= 10);
        EXPECT_EQ(ToolCanvasScript::IsThirdChapterAvailable(), wins >= 20);
        EXPECT_EQ(ToolCanvasScript::IsFourthChapterAvailable(), wins >= 30);
        EXPECT_EQ(ToolCanvasScript::IsHardcoreModeAvailable(), wins >= 44);
        EXPECT_EQ(RocketScript::RequirementsForRocketSkinAreMet(RocketSkin::CosmicSkin), wins >= 10);
        EXPECT_EQ(RocketScript::RequirementsForRocketSkinAreMet(RocketSkin::SteamSkin), wins >= 50);
    }

    static void expectArrivalIn(const LevelPack& pack, const Level& level) {
        using enum MusicManager::Music;
        EXPECT_EQ(game().activeBackground, GameController::backgroundOfLevelPack(pack.id));
        EXPECT_EQ(MusicManager::instance->currentMusic, pack.id == 3 ? GameChapterThree : GameChapterOneTwo);
        EXPECT_THAT(Toast::currentText(), HasSubstr(level.levelName));
    }
};

TEST_F(WholeCampaign, IsPlayedFromWinToWin) {
    startAt(false);
    press("PlayButton");
    press("chapterOneButton");
    play("key Return tap");

    int wins = 0;
    for (const LevelPack& pack : game().levelPacksList) {
        for (const Level& level : pack.levelsList) {
            const std::string key = GameController::getResourceLabyrinthLevelName(pack.id, level.id);
            SCOPED_TRACE(key);
            // The level was reached by the key press after the previous win, so this also checks
            // the order in which the game moves on.
            ASSERT_THAT(play("state"), HasSubstr("level=" + key + " won=0"));
            expectArrivalIn(pack, level);

            waitForControls(*driver);
            // The trial supplies just the route; the flight takes place in the game that is
            // already running, so its progress carries over.
            const FlightResult flight = fly(*driver, Trial{key}.route());
            ASSERT_TRUE(flight.won) << flight.failure;
            // Comparing addresses works because both loops go by reference; a copied level would
            // never match.
            if (&level == &pack.levelsList.back()) {
                EXPECT_THAT(Toast::currentText(), HasSubstr(L::format(L::chapterCompleted, pack.name)));
            }
            expectOpenAfter(++wins);
            // Leads on to the next level. After the last one the game has to stay where it is,
            // which the final state check relies on.
            play("wait 0.5\nkey Space tap");
        }
    }
    EXPECT_EQ(wins, 52);
    EXPECT_THAT(play("state"), HasSubstr("level=04-08 won=1")) << "nothing follows the last level";
}

}  // namespace
}  // namespace tq
