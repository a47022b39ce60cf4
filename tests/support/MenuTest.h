#pragma once

#include "core/GameController.h"
#include "playtest/Progress.h"
#include "support/GameTest.h"

namespace tq {

class Selectable;

enum class Device { Mouse, Keyboard, Gamepad, Touch };

/// The game at its main menu, worked the way a player would with one device alone.
class MenuTest : public GameTest {
protected:
    /// Starts the variant, past the consent screen.
    void startAt(bool mobile);

    /// Brings the pointer or the focus to the control of this name, presses it, and waits for any fade.
    void press(std::string_view name);
    void press(Selectable& control);

    /// The device's own way back, or to the pause menu.
    void goBack();

    static ScreenType screen() { return game().CurrentScreen(); }
    static Selectable& control(std::string_view name);
    static void setLanguage(Language language);

    /// Fails for every layout fault of what is on screen, in all shapes of the window.
    static void expectSoundLayout(std::string_view what);

    Device device = Device::Mouse;

private:
    void moveFocusTo(Selectable& target);
};

}  // namespace tq
