/*
 * Tests the command scripts that drive the game in other tests. Device commands must show up in
 * the input state, commands that cannot be carried out must throw an error that names the cause,
 * and a click must reach a control that a player could reach and refuse others. The fixture starts
 * the game in its constructor, so each test begins with a running driver.
 */
#include "platform/input/Input.h"
#include "platform/scene/Template.h"
#include "platform/ui/controls/Button.h"
#include "support/GameTest.h"

namespace tq {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

class ScriptTest : public GameTest {
protected:
    ScriptTest() {
        options.scene = "";
        start();
    }

    void expectFailure(std::string_view commands, const std::string& message) {
        // The lambda puts off the call to play, so that the matcher can catch what it throws.
        EXPECT_THAT([&] { play(commands); }, ThrowsMessage<Error>(HasSubstr(message))) << commands;
    }
};

TEST_F(ScriptTest, DeviceCommandsReachTheInput) {
    play("key Keypad Enter down\n"
         "# A comment\n"
         "touch 2 down 10 20\n"
         "touch 2 move 30 40\n"
         "gamepad dpadleft down\n"
         "gamepad axis RightX -0.5\n"
         "mouse right down");
    // The key name Keypad Enter has a space in it, so this also checks that the last word alone is
    // read as the action.
    EXPECT_TRUE(input().held(Key::KeypadEnter) && input().held(GamepadButton::DpadLeft) &&
                input().held(MouseButton::Right));
    EXPECT_EQ(input().touches().at(0).position, Vec2(30, 40));
    EXPECT_EQ(input().stick(Stick::Right).x, -0.5f);
}

TEST_F(ScriptTest, ACommandThatCannotBeCarriedOutFailsWithItsLine) {
    // The first line succeeds, so the number in the message has to be that of the failing line,
    // not of the script's start.
    expectFailure("wait 0\njump", "script:2: there is no command \"jump\"");
    expectFailure("wait soon", "not a number");
    expectFailure("wait 1 2", "unexpected \"2\"");
    expectFailure("key Nothing tap", "no key is named");
    expectFailure("key A hold", "expected tap, down or up");
    expectFailure("type hello", "no field is taking text");
    expectFailure("resize 0x0", "each side must be");
}

TEST_F(ScriptTest, ClickScrollsToAControlAndRefusesOneThatIsHiddenOrCovered) {
    Template("playtest/long-list").instantiate();
    int clicks = 0;
    auto& last = named("Row29").get<Button>();
    last.onClick.connect(last, [&] { ++clicks; });
    // The listing leaves out the hidden control, though the template has one by that name, as the
    // refused click below shows.
    EXPECT_THAT(play("wait 0.1\nui"), AllOf(HasSubstr("Row29 \"Number 29\""), Not(HasSubstr("Hidden"))));

    play("click List/Row29");
    EXPECT_EQ(clicks, 1);
    expectFailure("click Hidden", "hidden");
    expectFailure("click Absent", "no object");
    // The cover goes up after the first click has succeeded, so the refusal that follows is due to
    // the cover alone.
    named("Cover").setActive(true);
    expectFailure("click Row29", "covered by Canvas/Cover");
    // A refused click must not have reached the button on its way to failing.
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace tq
