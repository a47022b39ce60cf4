/*
 * Plays the first level by keys, touch and gamepad and follows the tutorial from step to step.
 * Input goes in through play() or touch(), and engines() tells which engines burn as letters, L
 * and R. Keys stay down from one play() to the next until they are released, so the order of the
 * scripts within a test matters.
 */
#include "core/ControllerTest.h"

namespace tq {
namespace {

using enum GameController::TutorialStep;
using Tutorial = ControllerTest;

class TutorialBy : public ControllerTest, public testing::WithParamInterface<std::string> {};

TEST_P(TutorialBy, IsWonAndItsTimeOutlastsARestartOfTheGame) {
    options.mobile = GetParam() == "touch";
    startWithStored();
    if (GetParam() == "gamepad")
        play("gamepad plug");
    // Flying by keys is the default and is asked for by naming no device.
    play("level 01-01\nfly " + (GetParam() == "keys" ? "" : GetParam()));
    EXPECT_EQ(Toast::currentText(), L::succesfulLanding);
    const float time = game().getBestLevelTime(1, 1);
    EXPECT_GT(time, 3);

    start();
    EXPECT_NEAR(game().getBestLevelTime(1, 1), time, 0.001f);
}

INSTANTIATE_TEST_SUITE_P(Tutorial, TutorialBy, testing::Values("keys", "touch", "gamepad"),
                         [](const auto& test) { return test.param; });

TEST_F(Tutorial, EachStepLetsThroughOnlyWhatItTeaches) {
    start();
    play("level 01-01\nkey D down\nwait 0.1");
    EXPECT_FALSE(game().blockyTimer);
    EXPECT_EQ(engines(), "");
    EXPECT_EQ(game().currentTutorialStep, TouchLeftSide);

    play("key D up\nkey A tap\nkey A down\nwait 0.1");
    EXPECT_EQ(engines(), "");
    EXPECT_EQ(game().currentTutorialStep, TouchRightSide);

    play("key A up\nkey D down\nwait 0.1");
    EXPECT_EQ(game().currentTutorialStep, CanTurnOnBothEngines);

    play("key A down\nwait 0.3");
    // Both keys are down by now, yet the engines must wait until the camera has arrived and the
    // timer runs.
    EXPECT_EQ(game().currentTutorialStep, LandHereCameraClose) << "the camera is still on its way";
    EXPECT_EQ(MessageText::currentText(), L::landRocketHere);
    EXPECT_EQ(game().Timer->mode, TimerScript::Mode::Stopped);

    ASSERT_TRUE(driver->runUntil([] { return game().currentTutorialStep == LandHereCameraUsual; }));
    runFrames(5);
    EXPECT_EQ(engines(), "");
    EXPECT_EQ(game().Timer->mode, TimerScript::Mode::Play);
    // No new press is needed: A and D are still held from the scripts above.
    EXPECT_TRUE(driver->runUntil([] { return engines() == "LR"; }));
}

TEST_F(Tutorial, WithInverseControlsATouchDoesWhatThePromptSays) {
    options.mobile = stored.controlsInverse = true;
    startWithStored();
    play("level 01-01");
    EXPECT_EQ(MessageText::currentText(), L::touchLeftScreenRightThrust);
    // The touch is on the left side, and with inverse controls it fires the right engine.
    touch(0, 0.2f);
    EXPECT_EQ(engines(), "R");
    EXPECT_EQ(MessageText::currentText(), L::touchRightScreenLeftThrust);
}

TEST_F(Tutorial, ACrashEndsItAndNeitherARestartNorHardcoreBeginsIt) {
    start();
    play("level 01-01");
    // Held as a Ref because the panel is destroyed with the tutorial; the Ref then tests false,
    // where a plain pointer would dangle.
    const Ref<SceneObject> panel = game().ToolCanvas->TutorialTouchPanel;
    game().rocket->ReplaceRocketBodyWithPieces();
    play("wait 0.1\nkey X tap");
    EXPECT_FALSE(panel);
    EXPECT_FALSE(game().isTutorial);
    EXPECT_TRUE(game().blockyTimer);

    play("hardcore true\nlevel 01-01");
    EXPECT_FALSE(game().isTutorial);
}

}  // namespace
}  // namespace tq
