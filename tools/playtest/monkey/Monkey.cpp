/*
 * Plays the game by drawing random actions, all from one seeded generator, and sending them
 * through the driver. play() alternates stretches of act() with findWayOut(), which proves that
 * the main menu can still be reached and gives the next stretch a fresh start there. Screens are
 * noted before each action and at each step of the way out. State carries over between actions:
 * keys and buttons may stay down, and a level copied to the clipboard is kept for write() to
 * paste.
 */
#include "playtest/monkey/Monkey.h"

#include "core/GameController.h"
#include "platform/base/EnumNames.h"
#include "platform/render/Bitmap.h"
#include "platform/scene/Scene.h"
#include "platform/system/Display.h"
#include "platform/system/Host.h"
#include "platform/ui/controls/ScrollView.h"
#include "platform/ui/controls/Selectable.h"
#include "platform/ui/events/EventSystem.h"
#include "playtest/Progress.h"
#include "playtest/pilot/Trial.h"

namespace tq {
namespace {

constexpr int allLevels = 52;
constexpr int framesBetweenWaysOut = 2500;
constexpr int mostStepsOut = 60;

constexpr Key keys[] = {Key::A,    Key::D,         Key::E,          Key::W,         Key::S,
                        Key::V,    Key::LeftArrow, Key::RightArrow, Key::UpArrow,   Key::DownArrow,
                        Key::Tab,  Key::Space,     Key::Return,     Key::Backspace, Key::Delete,
                        Key::Home, Key::LeftShift, Key::LeftControl};

// None begins with a slash or leads upwards, since some fields take the name of a folder.
constexpr std::string_view texts[] = {"",        " ",    "cave",     "0",
                                      "-1",      "1e99", "a/b",      "<b>{0}%s$",
                                      "пещера",  "洞窟", "<Level/>", "<LevelPack><Level/></LevelPack>",
                                      "\xff\xfe"};

constexpr IVec2 sizes[] = {{1280, 720}, {720, 1280}, {800, 800}, {1920, 810}, {640, 360}, {200, 120}};

/// Brings the control into view and clicks its middle, whatever may lie over it.
void click(Driver& driver, Selectable& control) {
    // Scrolling moves the control, so the layout must be brought up to date before its rectangle
    // is read.
    scrollIntoView(control.rectTransform(), true);
    layOutInterface();
    driver.clickAt(control.rectTransform().screenRect().center());
}

}  // namespace

Monkey::Monkey(Driver& driver, int seed) : driver_(driver), random_(seed) {
    setProgress(allLevels, false);
    setProgress(allLevels, true);
}

void Monkey::play(int frames) {
    // Frames are counted by the game's clock, so those spent on the way out count too. An action
    // can run many frames and carry the play past `end`. A call for 6000 frames tries the way out
    // about every 2500, and once more at the end.
    const int end = Time::frameCount() + frames;
    while (Time::frameCount() < end && driver_.escapedCount() == 0) {
        const int pause = std::min(end, Time::frameCount() + framesBetweenWaysOut);
        while (Time::frameCount() < pause && driver_.escapedCount() == 0) {
            noteScreen();
            act();
        }
        findWayOut();
    }
}

void Monkey::noteScreen() {
    reached_.insert(game().CurrentScreen());
}

void Monkey::act() {
    using Action = void (Monkey::*)();
    constexpr std::pair<Action, int> weighted[] = {{&Monkey::pressSomeControl, 330},
                                                   {&Monkey::useKey, 170},
                                                   {&Monkey::useMouse, 100},
                                                   {&Monkey::useGamepad, 90},
                                                   {&Monkey::touch, 80},
                                                   {&Monkey::wait, 80},
                                                   {&Monkey::drag, 50},
                                                   {&Monkey::pressBack, 45},
                                                   {&Monkey::write, 35},
                                                   {&Monkey::resize, 8},
                                                   {&Monkey::loseFocus, 8},
                                                   {&Monkey::letThePilotFly, 2},
                                                   {&Monkey::look, 2}};
    // The weights add up to 1000, the range of the ticket; change one and another must make up for
    // it, or some tickets do nothing or the last actions lose their share. Ticket 520 falls to
    // 190, 20 and then -80, which picks useMouse.
    for (int ticket = random_.Next(0, 1000); const auto& [action, weight] : weighted) {
        ticket -= weight;
        if (ticket < 0)
            return (this->*action)();
    }
}

// The back key must do, except where it rightly does not: the pause menu has a button for leaving, and a question
// wants an answer.
void Monkey::findWayOut() {
    // Earlier actions may have left keys down and the window at an odd size, so the search begins
    // with the focus lost and the default size.
    loseFocus();
    driver_.resize(Display::defaultSize);
    for (int step = 0; step < mostStepsOut; ++step) {
        noteScreen();
        const ScreenType screen = game().CurrentScreen();
        if (screen == ScreenType::MainMenuScreen)
            return;
        driver_.runSeconds(0.3);
        const SceneObject* menuButton = scene().findObject("MenuButton");
        // With a menu button in sight, steps 0 to 2 and 4 to 6 click it, step 3 goes back and step
        // 7 tries a random control. Without one, steps 0 to 6 go back. The mixture gets past a
        // screen on which one of these has no effect.
        if (menuButton && menuButton->activeInHierarchy() && step % 4 != 3)
            click(driver_, menuButton->get<Selectable>());
        else if (step % 8 == 7)
            pressSomeControl();
        else
            pressBack();
    }
    fail("no way out of {}", enumName(game().CurrentScreen()));
}

Vec2 Monkey::somePoint() {
    // Up to 2% beyond each edge, so that points just outside the picture occur as well: from -20
    // to 1020 on a width of 1000.
    return Vec2{random_.range(-0.02f, 1.02f), random_.range(-0.02f, 1.02f)} * Vec2(display().renderSize());
}

void Monkey::pressSomeControl() {
    layOutInterface();
    std::vector<Selectable*> controls = scene().findAll<Selectable>();
    std::erase_if(controls, [](const Selectable* control) { return !control->rectTransform().isShown(); });
    if (controls.empty())
        driver_.clickAt(somePoint());
    else
        click(driver_, *oneOf(controls));
    // A click may have copied a level. None of the monkey's own texts matches this test, so
    // pasting those does not replace the level that is kept.
    if (const std::string copied = host().clipboard();
        copied.find("<Level ") != std::string::npos || copied.starts_with("<Level>"))
        copiedLevel_ = copied;
}

void Monkey::pressBack() {
    if (coin())
        driver_.tap(Key::Escape);
    else
        driver_.tap(GamepadButton::East);
}

void Monkey::useKey() {
    if (coin())
        driver_.tap(oneOf(keys));
    else
        driver_.send(KeyEvent{oneOf(keys), coin()});
}

void Monkey::useMouse() {
    driver_.feed(MouseMoveEvent{somePoint()});
    // Button 0 gets half of the draws and its share of the other half, as it does the most in a
    // game's interface.
    const auto button = static_cast<MouseButton>(coin() ? 0 : random_.Next(0, mouseButtonCount));
    switch (random_.Next(0, 4)) {
    case 0: return driver_.send(WheelEvent{{0, random_.range(-6, 6)}});
    case 1: return driver_.send(MouseButtonEvent{button, coin()});
    default: return driver_.clickAt(somePoint(), button);
    }
}

void Monkey::drag() {
    const Vec2 from = somePoint();
    const Vec2 to = somePoint();
    driver_.drag(from, to, random_.range(0.02f, 0.3f));
}

void Monkey::touch() {
    driver_.send(TouchEvent{random_.Next(0, 3), somePoint(), random_.Next(0, 3) == 0});
}

void Monkey::useGamepad() {
    switch (random_.Next(0, 8)) {
    // The number is one or two above the driver's own gamepad, so the one that the other cases use
    // is not the one plugged in or out.
    case 0: return driver_.send(GamepadPlugEvent{driver_.gamepad() + random_.Next(1, 3), coin()});
    case 1:
    case 2:
        return driver_.send(GamepadAxisEvent{driver_.gamepad(),
                                             static_cast<GamepadAxis>(random_.Next(0, gamepadAxisCount)),
                                             coin() ? 0 : random_.range(-1, 1)});
    default: return driver_.tap(static_cast<GamepadButton>(random_.Next(0, gamepadButtonCount)));
    }
}

void Monkey::write() {
    if (coin()) {
        driver_.send(TextEvent{std::string(oneOf(texts))});
        return;
    }
    // Until a level has been copied, copiedLevel_ is empty and this clears the clipboard.
    host().setClipboard(coin() ? copiedLevel_ : std::string(oneOf(texts)));
    driver_.send(KeyEvent{Key::LeftControl, true});
    driver_.tap(Key::V);
    driver_.send(KeyEvent{Key::LeftControl, false});
}

void Monkey::resize() {
    driver_.resize(oneOf(sizes));
    driver_.runFrames(1);
}

void Monkey::look() {
    driver_.capture();
}

void Monkey::wait() {
    // Mostly 1 to 39 frames, with one long wait of 400 in forty, for things that take time to
    // happen.
    driver_.runFrames(random_.Next(0, 40) == 0 ? 400 : random_.Next(1, 40));
}

// Chance alone never lands, and some screens come only after a landing.
void Monkey::letThePilotFly() {
    if (game().CurrentScreen() != ScreenType::PlayScreen)
        return;
    const std::string key = oneOf(routeNames());
    // Only routes whose name begins with a digit are flown; the others are passed over, and the
    // action does nothing.
    if (!std::isdigit(static_cast<unsigned char>(key.front())))
        return;
    loseFocus();
    loadLevel(driver_, key);
    // The pilot takes over only once blockyTimer is clear. The outcome of the flight is ignored,
    // since a crash serves the monkey as well.
    driver_.runUntil([] { return !game().blockyTimer; });
    fly(driver_, Trial{key}.route());
}

}  // namespace tq
