/*
 * Feeds device events to the input service and checks, frame by frame, what a game would see.
 * Events that would hide one another within a frame are spread over the following frames, so many
 * tests feed once and then step through the queue with `runFrames(1)`. The last tests put action
 * maps, described in JSON, on top of the same events.
 */
#include "platform/input/Input.h"
#include "platform/input/InputActions.h"
#include "platform/system/Host.h"
#include "support/SceneTest.h"

namespace tq {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class InputTest : public SceneTest {
protected:
    /// Feeds them all before one frame.
    void frameWith(std::initializer_list<InputEvent> events) {
        for (const InputEvent& event : events)
            service<Input>().feed(event);
        runFrames(1);
    }
};

TEST_F(InputTest, TapsInsideOneFrameAreEachSeenHeldAndThenReleased) {
    // The four events take four frames: press, release, press, release. Applied all at once, they
    // would cancel out and both taps would be lost.
    frameWith({KeyEvent{Key::A, true}, KeyEvent{Key::A, false}, KeyEvent{Key::A, true}, KeyEvent{Key::A, false}});
    for (int tap = 0; tap < 2; ++tap) {
        EXPECT_TRUE(input().pressed(Key::A) && input().held(Key::A) && !input().released(Key::A));
        runFrames(1);
        EXPECT_TRUE(input().released(Key::A) && !input().held(Key::A));
        runFrames(1);
    }
    EXPECT_FALSE(input().anyKeyPressed());
}

TEST_F(InputTest, AQuickClickOrTouchIsSeenWhereItHappened) {
    // The later move to (500, 500) has to wait behind the click. Otherwise the press and release
    // would be reported at a place where the button was never down.
    frameWith({MouseMoveEvent{{10, 20}}, MouseButtonEvent{MouseButton::Left, true},
               MouseButtonEvent{MouseButton::Left, false}, MouseMoveEvent{{500, 500}}, TouchEvent{7, {30, 40}, true},
               TouchEvent{7, {32, 40}, false}});
    EXPECT_TRUE(input().pressed(MouseButton::Left));
    EXPECT_EQ(input().pointerPosition(), Vec2(10, 20));
    runFrames(1);
    EXPECT_TRUE(input().released(MouseButton::Left));
    EXPECT_EQ(input().pointerPosition(), Vec2(10, 20));
    runFrames(1);
    EXPECT_TRUE(input().firstTouchBegan());
    EXPECT_EQ(input().pointerPosition(), Vec2(30, 40));
    runFrames(1);
    // A finished touch stays listed for one frame, so that its end can be noticed, and is gone in
    // the next.
    EXPECT_EQ(input().touches().at(0).phase, TouchPhase::Ended);
    runFrames(1);
    EXPECT_TRUE(input().touches().empty());
}

TEST_F(InputTest, KeysAndTextKeepTheirOrderAndAShortcutKeepsItsModifier) {
    frameWith({KeyEvent{Key::LeftControl, true}, CompositionEvent{"ni"}});
    EXPECT_EQ(input().composition(), "ni");
    // Control is let go in the same batch as V goes down, yet still counts as held in the frame of
    // V. Text comes a frame later and ends the composition, and Backspace waits for the frame
    // after that.
    frameWith({KeyEvent{Key::V, true}, KeyEvent{Key::LeftControl, false}, TextEvent{"你"},
               KeyEvent{Key::Backspace, true}, KeyEvent{Key::Backspace, true}});
    EXPECT_TRUE(input().struck(Key::V) && input().controlHeld());
    runFrames(1);
    EXPECT_EQ(input().typedText(), "你");
    EXPECT_EQ(input().composition(), "");
    EXPECT_FALSE(input().struck(Key::Backspace));
    runFrames(1);
    EXPECT_TRUE(input().pressed(Key::Backspace));
    runFrames(1);
    // `struck` is true for the first press and for repeats, `pressed` for the first press alone.
    EXPECT_TRUE(input().struck(Key::Backspace) && !input().pressed(Key::Backspace)) << "a repeat";
}

TEST_F(InputTest, InTheMobileVariantTheMouseIsOneFinger) {
    // From here on the mouse button acts as a touch and is no longer reported as a button.
    host().mobile = true;
    frameWith({MouseMoveEvent{{10, 20}}, MouseButtonEvent{MouseButton::Left, true}});
    EXPECT_TRUE(input().firstTouchBegan());
    EXPECT_FALSE(input().held(MouseButton::Left));
    frameWith({MouseMoveEvent{{15, 20}}});
    EXPECT_EQ(input().touches().at(0).deltaPosition, Vec2(5, 0));
    frameWith({MouseButtonEvent{MouseButton::Left, false}});
    // Without the button down there is no finger, so this move leaves the pointer where the touch
    // ended.
    frameWith({MouseMoveEvent{{99, 99}}});
    EXPECT_TRUE(input().touches().empty());
    EXPECT_EQ(input().pointerPosition(), Vec2(15, 20)) << "a finger does not hover";
}

TEST_F(InputTest, LosingFocusOrAGamepadReleasesWhatIsHeld) {
    // The trigger is an analogue axis, but a pull of 0.9 also counts as pressing the button of
    // that name.
    frameWith({KeyEvent{Key::D, true}, MouseButtonEvent{MouseButton::Left, true}, TouchEvent{1, {}, true},
               GamepadPlugEvent{3, true}, GamepadAxisEvent{3, GamepadAxis::LeftTrigger, 0.9f}});
    EXPECT_TRUE(input().pressed(GamepadButton::LeftTrigger));
    frameWith({GamepadPlugEvent{3, false}});
    EXPECT_TRUE(input().released(GamepadButton::LeftTrigger));
    EXPECT_EQ(input().gamepadCount(), 0);
    // The release events will not arrive once focus is gone, so keys and buttons are released
    // here. The touch is marked as canceled rather than ended.
    frameWith({FocusLostEvent{}});
    EXPECT_TRUE(input().released(Key::D) && input().released(MouseButton::Left));
    EXPECT_EQ(input().touches().at(0).phase, TouchPhase::Canceled);
}

TEST_F(InputTest, AnOverlayHoldsBackTheGamesInputUpToTheKeyThatClosesIt) {
    frameWith({KeyEvent{Key::A, true}});
    // The hold lasts as long as this object. Meanwhile `deviceInput()` still sees the keys, while
    // `input()` reports none as held, not even A, which went down before.
    InputHold hold = service<Input>().holdBack();
    frameWith({KeyEvent{Key::Escape, true}});
    EXPECT_TRUE(deviceInput().pressed(Key::Escape));
    EXPECT_FALSE(input().held(Key::A) || input().held(Key::Escape));

    hold.reset();
    // Escape has not come up since it closed the overlay, so this is a repeat and must not reach
    // the game as a new press. Once it is released, input flows normally again.
    frameWith({KeyEvent{Key::Escape, true}});
    EXPECT_FALSE(input().anyKeyPressed()) << "the key only repeats";
    frameWith({KeyEvent{Key::Escape, false}, KeyEvent{Key::D, true}});
    EXPECT_TRUE(input().pressed(Key::D));
}

// "Back" has two bindings and "Move" is put together from parts, of which just up and left are
// bound. "Steer" reads the stick through a dead zone.
constexpr std::string_view description = R"({"maps": [{"name": "Flight",
    "actions": [{"name": "Steer", "type": "Value"}, {"name": "Back", "type": "Button"}, {"name": "Move", "type": "Value"}],
    "bindings": [
        {"action": "Steer", "path": "<Gamepad>/leftStick", "processors": "AxisDeadzone"},
        {"action": "Back", "path": "<Keyboard>/escape"},
        {"action": "Back", "path": "<Gamepad>/buttonEast"},
        {"action": "Move", "path": "2DVector", "isComposite": true},
        {"action": "Move", "name": "up", "path": "<Gamepad>/leftStick/up", "isPartOfComposite": true},
        {"action": "Move", "name": "left", "path": "<Gamepad>/leftStick/left", "isPartOfComposite": true}]}]})";

TEST_F(InputTest, ActionsFollowTheirBindings) {
    InputActions actions(description);
    actions.setEnabled(true);
    InputActionMap& map = actions.map("Flight");
    auto& owner = scene().create("Owner").add<Component>();
    // Logs the x of each performed value, with 99 marking a cancel, so the final list shows the
    // order of events too.
    std::vector<float> steering;
    map.action("Steer").performed.connect(owner, [&](Vec2 value) { steering.push_back(value.x); });
    map.action("Steer").canceled.connect(owner, [&] { steering.push_back(99); });

    // The stick at 0.1 lies within the dead zone and adds nothing to `steering`.
    frameWith({GamepadPlugEvent{0, true}, GamepadAxisEvent{0, GamepadAxis::LeftX, 0.1f}, KeyEvent{Key::Escape, true}});
    EXPECT_TRUE(map.action("Back").triggered());
    // The east button goes down while Escape still holds "Back", so the action does not trigger a
    // second time.
    frameWith({GamepadAxisEvent{0, GamepadAxis::LeftX, -1}, GamepadButtonEvent{0, GamepadButton::East, true}});
    EXPECT_FALSE(map.action("Back").triggered()) << "it is still held";
    EXPECT_EQ(map.action("Move").value(), Vec2(-1, 0));
    // The dead zone works on each axis by itself: x drops to 0, while y at 1 keeps the action
    // going. That logs 0 instead of a cancel, which comes when the gamepad is unplugged.
    frameWith({GamepadAxisEvent{0, GamepadAxis::LeftX, 0.1f}, GamepadAxisEvent{0, GamepadAxis::LeftY, 1}});
    frameWith({GamepadPlugEvent{0, false}});
    EXPECT_THAT(steering, ElementsAre(-1, 0, 99));
}

TEST_F(InputTest, AMistakeInTheDescriptionIsNamed) {
    std::string misspelt(description);
    misspelt.replace(misspelt.find("buttonEast"), 10, "buttonEats");
    // The message must quote the faulty path, so that whoever edits the description can find it.
    EXPECT_THAT([&] { InputActions{misspelt}; }, ThrowsMessage<Error>(HasSubstr("<Gamepad>/buttonEats")));
    EXPECT_THROW(InputActions("{"), Error);
}

}  // namespace
}  // namespace tq
