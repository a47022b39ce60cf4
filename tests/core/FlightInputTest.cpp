/*
 * Checks how keys, mouse, touches and gamepad reach the rocket's engines and legs, the pause menu
 * and the restart after a crash. The fixture starts the game on plain levels, plugs in a gamepad
 * and waits out the countdown, so a test begins in flight. Input goes in through play or the
 * driver, and the outcome is read back from the game's state, for the engines as the letters L and
 * R. A control stays down until a step lifts it, which several tests rely on.
 */
#include "core/ControllerTest.h"
#include "core/input/JoystickManager.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/controls/Button.h"

namespace tq {
namespace {

class FlightInput : public ControllerTest {
protected:
    FlightInput() {
        startOnPlainLevels();
        driver->send(GamepadPlugEvent{driver->gamepad(), true});
        fly();
    }
};

TEST_F(FlightInput, EveryControlFiresItsSideAndInverseSwapsThem) {
    // The two touches differ by one pixel, 640 against 641, and so pin the border between the
    // halves of the screen.
    const std::pair<std::string, std::string> pairs[] = {
        {"key A {}", "key D {}"},
        {"key Left {}", "key Right {}"},
        {"touch 0 {} 640 300", "touch 0 {} 641 300"},
        {"mouse move 300 300\nmouse left {}", "mouse move 900 300\nmouse left {}"},
        {"gamepad leftTrigger {}", "gamepad north {}"},
        {"gamepad dpadLeft {}", "gamepad rightShoulder {}"}};
    const auto enginesUnder = [&](const std::string& control) {
        play(L::format(control, "down"));
        const std::string firing = engines();
        play(L::format(control, "up"));
        // The part after the bar is read once the control is up, so "L|" means that the left
        // engine fired and then stopped.
        return firing + "|" + engines();
    };
    for (const auto& [left, right] : pairs) {
        EXPECT_EQ(enginesUnder(left), "L|") << left;
        EXPECT_EQ(enginesUnder(right), "R|") << right;
    }

    play("gamepad axis leftX -0.8\ngamepad axis rightX 0.8");
    EXPECT_EQ(engines(), "LR");
    // A deflection of 0.02 counts as a stick at rest, while the right stick is still held at 0.8.
    play("gamepad axis leftX 0.02");
    EXPECT_EQ(engines(), "R");
    game().global.controlsInverse = true;
    // The right stick has not moved since, so the change to the left engine comes from the setting
    // alone.
    runFrames(1);
    EXPECT_EQ(engines(), "L");
}

TEST_F(FlightInput, ManualLegsToggleOnceForEachPressOfTheMiddleOrTheirKey) {
    game().global.legDeployment = LegDeployment::Manual;
    const bool before = game().rocket->isLegsDeployed;
    touch(0, 0.6f);
    // The finger rests for three frames, and a toggle in each of them would show as well. It stays
    // down to the end of the test.
    runFrames(3);
    EXPECT_NE(game().rocket->isLegsDeployed, before);
    EXPECT_EQ(engines(), "");
    play("key Space tap");
    EXPECT_EQ(game().rocket->isLegsDeployed, before);

    // These two lie just outside the middle zone, so in manual mode they still fire the engines.
    touch(1, 0.34f);
    touch(2, 0.66f);
    EXPECT_EQ(engines(), "LR");
}

TEST_F(FlightInput, APressOnThePauseButtonCutsTheEnginesButARestingCursorDoesNot) {
    driver->send(MouseMoveEvent{game().ToolCanvas->PauseButton->rectTransform().screenRect().center()});
    play("key D down");
    EXPECT_EQ(engines(), "R");
    // The D key is still held here, so it is the press on the button that stops the engine.
    play("mouse left down");
    EXPECT_EQ(engines(), "");
}

TEST_F(FlightInput, AfterACrashAnyPressButBackRestartsWithACountdown) {
    for (const char* press : {"key X tap", "mouse click 900 400", "touch 0 tap 900 400", "gamepad south tap"}) {
        game().rocket->ReplaceRocketBodyWithPieces();
        runFrames(2);
        play(press);
        EXPECT_FALSE(game().rocket->isRocketExploded) << press;
        EXPECT_FALSE(MessageText::IsActive());

        play("key A down");
        EXPECT_EQ(engines(), "") << "the countdown runs";
        play("key A up");
        waitOutCountdown();
    }
    // One crash for each of the four kinds of press.
    EXPECT_EQ(saved().failedCountLevels.at("01-02"), 4);

    // Back is the exception: it opens the pause menu, and a second press returns to the same wreck
    // without a restart.
    game().rocket->ReplaceRocketBodyWithPieces();
    play("key Escape tap");
    EXPECT_EQ(game().CurrentScreen(), ScreenType::PlayPausedScreen);
    play("key Escape tap");
    EXPECT_EQ(game().CurrentScreen(), ScreenType::PlayScreen);
    EXPECT_TRUE(game().rocket->isRocketExploded);
}

TEST_F(FlightInput, TheDesktopHidesAnIdleCursorAndPausesWhenAGamepadGoes) {
    runSeconds(3.1);
    EXPECT_FALSE(display().cursorVisible);
    play("mouse move 500 500\ngamepad unplug");
    EXPECT_TRUE(display().cursorVisible);
    EXPECT_EQ(game().CurrentScreen(), ScreenType::PlayPausedScreen);
}

TEST_F(FlightInput, TheGamepadDiagnosticNamesWhatIsInUse) {
    game().object().add<JoystickManager>();
    driver->send(GamepadButtonEvent{driver->gamepad(), GamepadButton::North, true});
    driver->send(GamepadAxisEvent{driver->gamepad(), GamepadAxis::LeftY, 1});
    driver->send(GamepadAxisEvent{driver->gamepad(), GamepadAxis::RightX, -1});
    runFrames(1);
    EXPECT_EQ(Toast::currentText(), " joystick button 3 joystick Y axis joystick axis 3");
}

}  // namespace
}  // namespace tq
