#pragma once

#include <optional>
#include <string_view>

namespace tq {

/// A place on the keyboard, whatever its layout prints there. The values are USB usage ids, so keys without a name
/// here arrive too.
// clang-format off
enum class Key {
    A = 4, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0,
    Return, Escape, Backspace, Tab, Space,
    F1 = 58, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Insert = 73, Home, PageUp, Delete, End, PageDown, RightArrow, LeftArrow, DownArrow, UpArrow,
    KeypadEnter = 88,
    LeftControl = 224, LeftShift, LeftAlt, LeftMeta, RightControl, RightShift, RightAlt, RightMeta,
};

/// Face buttons are named by their place. A trigger counts as a button too, held from half its way.
enum class GamepadButton {
    South, East, West, North, Select, Guide, Start, LeftStick, RightStick, LeftShoulder, RightShoulder,
    DpadUp, DpadDown, DpadLeft, DpadRight, LeftTrigger, RightTrigger,
};
// clang-format on

/// Sticks give -1..1 with y up, triggers 0..1.
enum class GamepadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger };

enum class Stick { Left, Right };
enum class MouseButton { Left, Right, Middle };

constexpr int keyCount = 512;
constexpr int gamepadButtonCount = 17;
constexpr int gamepadAxisCount = 6;
constexpr int mouseButtonCount = 3;

/// By SDL's names, in any letter case: "A", "Left", "Space", "Escape", "Keypad Enter".
std::optional<Key> keyFromName(std::string_view name);

}  // namespace tq
