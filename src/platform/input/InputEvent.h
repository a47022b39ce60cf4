#pragma once

#include "platform/base/Math.h"
#include "platform/input/Controls.h"

#include <cstdint>
#include <string>
#include <variant>

// What devices report. Positions are screen points; see `Display`.

namespace tq {

/// Going down while held is the keyboard's auto-repeat.
struct KeyEvent {
    Key key;
    bool down;
};

/// Finished text, in UTF-8.
struct TextEvent {
    std::string text;
};

/// The text that an input method is still working on.
struct CompositionEvent {
    std::string text;
};

struct MouseMoveEvent {
    Vec2 position;
};

struct MouseButtonEvent {
    MouseButton button;
    bool down;
};

/// Notches; y is positive away from the player.
struct WheelEvent {
    Vec2 turn;
};

/// A finger that is down already has moved.
struct TouchEvent {
    std::int64_t finger;
    Vec2 position;
    bool down;
};

struct GamepadPlugEvent {
    int gamepad;
    bool connected;
};

struct GamepadButtonEvent {
    int gamepad;
    GamepadButton button;
    bool down;
};

struct GamepadAxisEvent {
    int gamepad;
    GamepadAxis axis;
    float value;
};

/// Releases whatever is held.
struct FocusLostEvent {};

using InputEvent = std::variant<KeyEvent, TextEvent, CompositionEvent, MouseMoveEvent, MouseButtonEvent, WheelEvent,
                                TouchEvent, GamepadPlugEvent, GamepadButtonEvent, GamepadAxisEvent, FocusLostEvent>;

}  // namespace tq
