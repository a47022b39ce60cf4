/*
 * Drives the widget panel with mouse, touch, keyboard and gamepad input and checks focus, values
 * and signals. The fixture starts the game without a scene, spawns the panel and notes the name of
 * each button there when it is clicked. Tests then mix scripted commands through play with events
 * sent by the driver, and run time on where scrolling, key repeat or double clicks depend on it.
 * The panel starts anew for each test, but within a test the steps build on each other: selection,
 * scroll offset and values carry over.
 */
#include "platform/system/Host.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Dropdown.h"
#include "platform/ui/controls/InputField.h"
#include "platform/ui/controls/ScrollView.h"
#include "platform/ui/controls/Scrollbar.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/controls/Toggle.h"
#include "platform/ui/events/EventSystem.h"
#include "support/GameTest.h"

namespace tq {
namespace {

using testing::ElementsAre;

/// The panel of every widget, worked through the devices' input.
class ControlsTest : public GameTest {
protected:
    ControlsTest() {
        options.scene = "";
        start();
        play("spawn ui-tests/widgets");
        // Only buttons that exist by now are recorded. Those of a dialog spawned later do not
        // appear in the list.
        for (Button* button : scene().findAll<Button>())
            button->onClick.connect(*button, [this, button] { clicks.push_back(button->object().name); });
    }

    // Finds a control by the name of its object; T is the component wanted on it.
    template <class T>
    static T& the(std::string_view name) {
        return named(name).get<T>();
    }

    static Vec2 middleOf(std::string_view name) { return the<RectTransform>(name).screenRect().center(); }
    // An empty name means that nothing is selected.
    static std::string focus() { return eventSystem().selected() ? eventSystem().selected()->object().name : ""; }

    std::vector<std::string> focusAfterEach(std::initializer_list<Key> keys) {
        std::vector<std::string> visited;
        for (const Key key : keys) {
            driver->tap(key);
            visited.push_back(focus());
        }
        return visited;
    }

    // Sends one finger's path as eleven points, the last of them lifted at the end. A way of zero
    // makes it a tap.
    void swipe(Vec2 from, Vec2 way) {
        for (int step = 0; step <= 10; ++step)
            driver->send(TouchEvent{1, from + way * (float(step) / 10), step < 10});
    }

    void tapWithControl(Key key) {
        driver->send(KeyEvent{Key::LeftControl, true});
        driver->tap(key);
        driver->send(KeyEvent{Key::LeftControl, false});
    }

    std::vector<std::string> clicks;
};

TEST_F(ControlsTest, ClicksAreCountedAndReachDisabledButtonsOnlyAsPointerClicks) {
    std::vector<int> counts;
    auto& locked = the<Button>("Locked");
    locked.onPointerClick.connect(locked, [&](const PointerEvent& event) { counts.push_back(event.clickCount); });
    // The second quick click on Locked counts as 2, and the pause of half a second starts again at
    // 1. Being disabled, Locked reports pointer clicks but no onClick, so its name is not
    // recorded.
    play("click Primary\nclick Locked\nclick Locked\nwait 0.5\nclick Locked\nclick Toggle");
    EXPECT_THAT(clicks, ElementsAre("Primary"));
    EXPECT_THAT(counts, ElementsAre(1, 2, 1));
    EXPECT_FALSE(the<Toggle>("Toggle").isOn());

    // The press begins on Corner and ends 200 to its right, which makes it no click.
    driver->drag(middleOf("Corner"), middleOf("Corner") + Vec2(200, 0));
    EXPECT_EQ(clicks.size(), 1U) << "released elsewhere";
    EXPECT_TRUE(eventSystem().isOverInterface(middleOf("Header")));
    EXPECT_FALSE(eventSystem().isOverInterface({300, 400}));
}

TEST_F(ControlsTest, AHandlerMayDestroyItsOwnPanel) {
    auto& button = the<Button>("Script1");
    // The button is destroyed while its own signal is still being sent. The keys that follow then
    // find no control to move to.
    button.onClick.connect(button, [] { named("Canvas").destroy(); });
    play("click Script1\nkey Down tap\nkey Return tap");
    EXPECT_EQ(focus(), "");
}

TEST_F(ControlsTest, KeysMoveByGeometrySkipWhatIsDisabledAndScroll) {
    using enum Key;
    // With nothing selected, the first arrow picks Script0. The four script buttons stand two by
    // two, so right, down and left go round the square. On the slider, right changes the value and
    // leaves the focus where it is.
    EXPECT_THAT(
        focusAfterEach({DownArrow, RightArrow, DownArrow, LeftArrow, DownArrow, RightArrow, DownArrow, Tab}),
        ElementsAre("Script0", "Script1", "Script3", "Script2", "VolumeSlider", "VolumeSlider", "Toggle", "Dropdown"));
    // The one press of the right arrow took it from 7 to 8.
    EXPECT_EQ(the<Slider>("VolumeSlider").value(), 8);

    the<Button>("Danger").select();
    EXPECT_THAT(focusAfterEach({Tab, DownArrow, LeftArrow, Space}), testing::Each("Last"));
    runSeconds(0.5);
    // A raycast at its middle hits Last only if the list has scrolled it into view.
    EXPECT_EQ(eventSystem().raycast(middleOf("Last")), &named("Last"));
    driver->tap(GamepadButton::DpadUp);
    driver->tap(GamepadButton::South);
    EXPECT_THAT(clicks, ElementsAre("Last", "Danger"));
}

TEST_F(ControlsTest, TheFocusNeverWorksWhatIsCoveredHiddenOrOptedOut) {
    the<Button>("Script0").select();
    SceneObject& dialog =
        Template::fromText(R"(<object template="ui/widgets/dialog" buttons="Yes, No"/>)").instantiate(&named("Canvas"));
    runFrames(1);
    // Script0 is still selected but covered. Return therefore moves the focus into the dialog
    // instead of pressing it, and Tab goes round between the two buttons there.
    EXPECT_THAT(focusAfterEach({Key::Return, Key::UpArrow, Key::Tab, Key::Tab}),
                ElementsAre("Yes", "Yes", "No", "Yes"));

    dialog.destroy();
    named("Page").setActive(false);
    // Corner answers the pointer but takes no focus from keys. With the page hidden, no key finds
    // a target, and Space adds no second click.
    play("click Corner");
    EXPECT_THAT(focusAfterEach({Key::LeftArrow, Key::Tab, Key::Space}), testing::Each(""));
    EXPECT_THAT(clicks, ElementsAre("Corner"));
}

TEST_F(ControlsTest, AHeldDirectionRepeatsUnlessItWasHeldBeforeTheMenuOpened) {
    named("Page").setActive(false);
    // Down is pressed while the page is hidden and stays held. It must be released and pressed
    // again before it moves the new selection.
    play("key Down down\nwait 0.1");
    named("Page").setActive(true);
    the<Button>("Script0").select();
    runSeconds(1);
    EXPECT_EQ(focus(), "Script0");
    play("key Down up\nkey Down down\nwait 2");
    EXPECT_EQ(focus(), "Last");
}

TEST_F(ControlsTest, ASliderTellsOfEachRealChange) {
    std::vector<float> values;
    auto& slider = the<Slider>("VolumeSlider");
    slider.onValueChanged.connect(slider, [&](float value) { values.push_back(value); });
    slider.setValue(7.2f);
    slider.setValue(std::nanf(""));
    slider.setValue(99);
    slider.setMaxValue(4);
    play("click VolumeSlider");
    // 7.2 rounds to the 7 already set and NaN is ignored, so neither is reported. 99 is cut to 10,
    // the new maximum pulls it to 4, and a click in the middle gives half of that.
    EXPECT_THAT(values, ElementsAre(10, 4, 2));
}

TEST_F(ControlsTest, AFingerOnASliderScrollsOrSlidesByItsDirection) {
    // The first direction of the finger decides: upwards it moves the list and leaves the slider
    // at 7, sideways it moves the slider.
    swipe(middleOf("VolumeSlider"), {0, 60});
    const float released = the<ScrollView>("Body").offset().y;
    runSeconds(0.1);
    EXPECT_GT(the<ScrollView>("Body").offset().y, released + 10) << "it coasts";
    EXPECT_EQ(the<Slider>("VolumeSlider").value(), 7);

    // This has to come while the list still coasts, because such a tap stops the list and does not
    // switch the toggle.
    swipe(middleOf("Toggle"), {0, 0});
    EXPECT_TRUE(the<Toggle>("Toggle").isOn()) << "that tap only stopped the list";

    swipe(middleOf("VolumeSlider"), {-400, 0});
    EXPECT_EQ(the<Slider>("VolumeSlider").value(), 0);

    swipe(middleOf("Toggle"), {0, -400});
    runSeconds(1);
    EXPECT_EQ(the<ScrollView>("Body").offset().y, 0) << "it springs back";
    EXPECT_THAT(clicks, ElementsAre());
}

TEST_F(ControlsTest, TheWheelAndTheScrollbarMoveTheList) {
    auto& view = the<ScrollView>("Body");
    auto& bar = *view.verticalScrollbar;
    // The wheel acts on what lies under the pointer, so the pointer moves over the list first.
    driver->send(MouseMoveEvent{middleOf("Toggle")});
    driver->send(WheelEvent{{0, -30}});
    runSeconds(0.6);
    EXPECT_EQ(view.offset().y, view.range().y);
    // The bar runs against the offset: 1 is the top of the list and 0 its end.
    EXPECT_EQ(bar.value(), 0);

    bar.setValue(0.5f);
    runFrames(1);
    EXPECT_FLOAT_EQ(view.offset().y, view.range().y / 2);
    driver->drag(middleOf("Scrollbar"), middleOf("Scrollbar") + Vec2(0, 300));
    EXPECT_EQ(view.offset().y, 0);
}

TEST_F(ControlsTest, ADropdownKeepsTheFocusInItsListAndTakesTheCancel) {
    auto& dropdown = the<Dropdown>("Dropdown");
    play("click Dropdown\nclick Dropdown2");
    EXPECT_EQ(dropdown.value(), 2);

    // The open list starts at the chosen option, and a second step down stays on the last one.
    EXPECT_THAT(focusAfterEach({Key::Return, Key::DownArrow, Key::DownArrow}),
                ElementsAre("Dropdown2", "Dropdown3", "Dropdown3"));
    driver->send(KeyEvent{Key::Escape, true});
    // The list has used up the Escape, so whoever else listens for cancel can tell that it was not
    // meant for them.
    EXPECT_TRUE(eventSystem().usedCancel());
    EXPECT_EQ(focus(), "Dropdown");
    EXPECT_EQ(dropdown.value(), 2);

    play("click Dropdown");
    // A click outside only closes the list; the button beneath does not get it.
    driver->clickAt(middleOf("Corner"));
    EXPECT_FALSE(dropdown.isOpen());
    EXPECT_THAT(clicks, ElementsAre());
}

TEST_F(ControlsTest, AnInputFieldTypesPastesComposesAndEnds) {
    std::vector<std::string> ended;
    auto& field = the<InputField>("Name");
    field.onEndEdit.connect(field, [&](const std::string& text) { ended.push_back(text); });
    host().setClipboard("<b>\n");
    play("click Name\ntype my cavex\nkey Backspace tap\nkey Home tap");
    // The pasted line feed is dropped, while the tag is kept as plain letters.
    tapWithControl(Key::V);
    driver->send(CompositionEvent{"どう"});
    driver->tap(Key::Return);
    EXPECT_TRUE(eventSystem().isTyping()) << "that Enter was the input method's";
    play("type 洞\nkey Return tap");
    EXPECT_FALSE(field.isEditing());

    // Escape restores the text from before this edit and still reports an end, hence the same text
    // twice.
    play("key Return tap\ntype scrapped\nkey Escape tap\nclick Name");
    // The click on the field has selected its whole text, so the cut takes all of it and the
    // typing starts afresh.
    tapWithControl(Key::X);
    play("type next");
    driver->clickAt(middleOf("Header"));
    EXPECT_THAT(ended, ElementsAre("<b>洞my cave", "<b>洞my cave", "next"));
    EXPECT_EQ(host().clipboard(), "<b>洞my cave");
}

}  // namespace
}  // namespace tq
