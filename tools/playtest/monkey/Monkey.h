#pragma once

#include "core/ScreenType.h"
#include "playtest/Driver.h"

#include <set>

namespace tq {

/// Works the running game at random through every device, with everything unlocked.
class Monkey {
public:
    Monkey(Driver& driver, int seed);

    /// Stops early at an escaped error, and throws at a screen from which it finds no way back to the main menu.
    void play(int frames);

    const std::set<ScreenType>& screensReached() const { return reached_; }

private:
    void act();
    void findWayOut();
    void noteScreen();

    void pressSomeControl();
    void pressBack();
    void useKey();
    void useMouse();
    void drag();
    void touch();
    void useGamepad();
    void write();
    void resize();
    void wait();
    void letThePilotFly();
    void look();
    void loseFocus() { driver_.send(FocusLostEvent{}); }

    Vec2 somePoint();
    bool coin() { return random_.Next(0, 2) == 0; }

    template <class List>
    auto oneOf(const List& list) {
        return list[random_.Next(0, static_cast<int>(std::size(list)))];
    }

    Driver& driver_;
    Random random_;
    std::set<ScreenType> reached_;
    std::string copiedLevel_;
};

}  // namespace tq
