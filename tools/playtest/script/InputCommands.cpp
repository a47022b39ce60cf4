/*
 * Turns script lines into input events for the driver: keys, typed text, mouse, touch, gamepad and
 * loss of focus. Commands for things that can be held share one helper, which makes a press, a
 * release or both from a function that builds the event. Buttons and axes are looked up by the
 * names of their enumerators.
 */
#include "platform/base/Error.h"
#include "playtest/script/Script.h"

// Points are screen points: pixels from the bottom left.

namespace tq {
namespace {

/// Carries out "tap", "down" or "up", given the event for each direction.
void press(Driver& driver, std::string_view how, const std::function<InputEvent(bool down)>& event) {
    // Checked before anything is sent, so a misspelt word leaves nothing pressed. With "down" the
    // press lasts until a later "up"; "tap" sends both, press first.
    if (how != "tap" && how != "down" && how != "up")
        fail("expected tap, down or up, not \"{}\"", how);
    if (how != "up")
        driver.send(event(true));
    if (how != "down")
        driver.send(event(false));
}

/// In any letter case.
template <class E>
E named(std::string_view name) {
    // The letters are taken as unsigned because std::tolower is undefined for negative values
    // other than EOF.
    const auto sameLetter = [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); };
    for (std::size_t i = 0; i < enumNames<E>.size(); ++i)
        if (std::ranges::equal(enumNames<E>[i], name, sameLetter))
            return static_cast<E>(i);
    failUnknownName(name, enumNames<E>);
}

const ScriptCommand key("key NAME tap|down|up", [](Script& script, Words& words) {
    // A name may have several words.
    const std::string_view line = words.rest();
    // The action is split off at the last blank, so "Left Shift tap" gives "Left Shift" and "tap".
    // With a single word there is no blank, and last + 1 wraps round to 0: the word is then both
    // name and action, and one of the two checks rejects it.
    const std::size_t last = line.find_last_of(" \t");
    const std::string_view name = Words(line.substr(0, last)).rest();
    const std::optional<Key> code = keyFromName(name);
    if (!code)
        fail("no key is named \"{}\"", name);
    press(script.driver, line.substr(last + 1), [&](bool down) { return KeyEvent{*code, down}; });
});

const ScriptCommand type("type TEXT", [](Script& script, Words& words) { script.driver.type(words.rest()); });

void useMouse(Script& script, Words& words) {
    Driver& driver = script.driver;
    if (words.accept("move")) {
        driver.send(MouseMoveEvent{words.point()});
    } else if (words.accept("click")) {
        driver.clickAt(words.point());
    } else if (words.accept("drag")) {
        // Read in a statement of its own, since C++ does not fix the order in which arguments are
        // evaluated and the two points could be swapped.
        const Vec2 from = words.point();
        driver.drag(from, words.point());
    } else if (words.accept("wheel")) {
        driver.send(WheelEvent{{0, words.number()}});
    } else {
        // Any other word has to be a button, and an unknown one fails here.
        const auto button = named<MouseButton>(words.word());
        press(driver, words.word(), [&](bool down) { return MouseButtonEvent{button, down}; });
    }
}

const ScriptCommand mouse("mouse move X Y | click X Y | drag X Y X Y | wheel NOTCHES | left|right|middle tap|down|up",
                          useMouse);

const ScriptCommand touch("touch FINGER tap|down|move|up X Y", [](Script& script, Words& words) {
    const int finger = words.next<int>();
    const std::string_view how = words.word();
    const Vec2 position = words.point();
    // A move is sent as another "down" of the same finger at the new place.
    press(script.driver, how == "move" ? "down" : how, [&](bool down) { return TouchEvent{finger, position, down}; });
});

void useGamepad(Script& script, Words& words) {
    Driver& driver = script.driver;
    // This call is all that "plug" does; its branch below is empty.
    const int id = driver.gamepad();
    if (words.accept("unplug")) {
        driver.send(GamepadPlugEvent{id, false});
    } else if (words.accept("axis")) {
        const auto axis = named<GamepadAxis>(words.word());
        // Values beyond the ends are cut off, so 1.5 becomes 1.
        driver.send(GamepadAxisEvent{id, axis, clampTo(words.number(), -1.f, 1.f)});
    } else if (!words.accept("plug")) {
        const auto button = named<GamepadButton>(words.word());
        press(driver, words.word(), [&](bool down) { return GamepadButtonEvent{id, button, down}; });
    }
}

const ScriptCommand gamepad("gamepad plug | unplug | BUTTON tap|down|up | axis AXIS VALUE", useGamepad);

const ScriptCommand loseFocus("lose-focus", [](Script& script, Words&) { script.driver.send(FocusLostEvent{}); });

}  // namespace
}  // namespace tq
