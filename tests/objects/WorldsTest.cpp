#include "core/GameController.h"
#include "core/rocket/RocketScript.h"
#include "menus/panels/TQTitleMeshScript.h"
#include "objects/sky/SunScript.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "support/GameTest.h"

namespace tq {
namespace {

class WorldsTest : public GameTest {
protected:
    WorldsTest() { start(); }

    static Color rocketTint() { return game().rocket->rocketBodyMR->material->color(); }
};

TEST_F(WorldsTest, TheNightTintsRocketAndSolidsButDoesNotFollowIntoTheDark) {
    play("daytime 0");
    EXPECT_LT(rocketTint().r, 0.9f);
    EXPECT_FLOAT_EQ(rocketTint().b, 1);
    EXPECT_NE(globalColor("_AmbientImitation"), Color::white());
    EXPECT_EQ(globalColor("_DepthWallAmbientImitation"), Color::white());

    play("background ExperimentalLightBackground");
    EXPECT_EQ(rocketTint(), Color::white());
    EXPECT_EQ(globalColor("_AmbientImitation"), Color::white());

    play("background FourthChapter\ndaytime 0");
    EXPECT_NE(globalColor("_DepthWallAmbientImitation"), Color::white());

    play("background EditorGenerator");
    EXPECT_EQ(rocketTint(), Color::white());
    EXPECT_EQ(globalColor("_AmbientImitation"), Color::white());
}

TEST_F(WorldsTest, ASkyLeftAtNightHasItsSunWhenItIsEnteredAgainByDay) {
    play("background Earth\ndaytime 0\nbackground Mars\ndaytime 0.5\nbackground Earth");
    EXPECT_TRUE(game().sunScriptEarth->SunGlowObject->activeSelf());
    EXPECT_FALSE(game().sunScriptEarth->MoonGlowObject->activeSelf());
}

TEST_F(WorldsTest, TheSkyLeavesTheTitlesFadeAndThePaintedSkinsAlone) {
    game().RecreateRocket(RocketSkin::RainbowSkin);
    play("wait 0.1");
    TQTitleMeshScript::materialStat = std::make_shared<Material>();
    TQTitleMeshScript::materialStat->setColor(Color::white().withAlpha(0.25f));
    game().sunScript->SetAmbientColor({0, 0, 0.5f, 1});

    EXPECT_EQ(rocketTint(), Color::white());
    EXPECT_EQ(TQTitleMeshScript::materialStat->color().packed(), (Color{0.6f, 0.6f, 1, 0.25f}).packed());
}

TEST_F(WorldsTest, TheBlurStopsTheClock) {
    play("blur true");
    const float stopped = game().sunScript->curTime;
    play("wait 1");
    EXPECT_EQ(game().sunScript->curTime, stopped);
    play("blur false\nwait 1");
    EXPECT_GT(game().sunScript->curTime, stopped + 0.9f);
}

// With the sky taken away, any gap in the ground or end of a range would show the camera's own colour.
TEST_F(WorldsTest, TheGroundFillsTheFootOfEveryView) {
    for (const std::string_view world : {"Earth", "Mars", "FourthChapter"}) {
        play(fmt::format("background {}", world));
        game().skyObject->setActive(false);
        game().skyObjectFourthCh->setActive(false);
        game().cam->backgroundColor = {1, 0, 1, 1};
        for (const std::string_view size : {"420x180", "160x360"}) {
            for (const std::string_view place : {"-400 0 11", "400 -60 18", "200 40 60"}) {
                play(fmt::format("resize {}\nlook {}", size, place));
                const Bitmap picture = driver->capture();
                const auto foot = std::span(picture.pixels).first(picture.pixels.size() / 4);
                EXPECT_EQ(std::ranges::count(foot, game().cam->backgroundColor.packed()), 0)
                    << world << ' ' << size << ' ' << place;
            }
        }
    }
}

}  // namespace
}  // namespace tq
