#pragma once

#include "platform/input/InputEvent.h"

#include <array>
#include <bitset>
#include <map>
#include <vector>

namespace tq {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    std::int64_t fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    Vec2 deltaPosition;  ///< Since the last frame.

    bool isDown() const { return phase != TouchPhase::Ended && phase != TouchPhase::Canceled; }
};

/// The devices as of this frame. `pressed` and `released` hold for one frame, and never in the same one: even the
/// shortest tap is pressed and held in one frame, and released in the next.
class InputState {
public:
    bool held(Key key) const { return keys_.now[index(key)]; }
    bool pressed(Key key) const { return keys_.pressed()[index(key)]; }
    bool released(Key key) const { return keys_.released()[index(key)]; }

    /// Pressed, or repeated because it is held: for carets and lists.
    bool struck(Key key) const { return struck_[index(key)]; }
    bool controlHeld() const { return held(Key::LeftControl) || held(Key::RightControl); }
    bool shiftHeld() const { return held(Key::LeftShift) || held(Key::RightShift); }
    bool anyKeyboardKeyPressed() const { return keys_.pressed().any(); }

    /// Typed in this frame, after this frame's keys; see `Input::beginTextInput`.
    const std::string& typedText() const { return typed_; }
    const std::string& composition() const { return composition_; }

    /// The first finger moves the pointer too, but presses no mouse button.
    Vec2 pointerPosition() const { return pointer_; }
    Vec2 wheel() const { return wheel_; }
    bool held(MouseButton button) const { return mouse_.now[index(button)]; }
    bool pressed(MouseButton button) const { return mouse_.pressed()[index(button)]; }
    bool released(MouseButton button) const { return mouse_.released()[index(button)]; }
    bool anyMouseButtonPressed() const { return mouse_.pressed().any(); }

    /// Oldest first. A finger is listed for the last time in the frame in which it ends.
    const std::vector<Touch>& touches() const { return touches_; }
    bool firstTouchBegan() const { return !touches_.empty() && touches_.front().phase == TouchPhase::Began; }

    // All gamepads act as one.

    int gamepadCount() const { return int(gamepads_.size()); }
    bool held(GamepadButton button) const { return padButtons_.now[index(button)]; }
    bool pressed(GamepadButton button) const { return padButtons_.pressed()[index(button)]; }
    bool released(GamepadButton button) const { return padButtons_.released()[index(button)]; }
    bool anyGamepadButtonPressed() const { return padButtons_.pressed().any(); }

    /// Without a dead zone.
    float axis(GamepadAxis axis) const;
    Vec2 stick(Stick stick) const;

    /// A key, a mouse button or a gamepad button went down.
    bool anyKeyPressed() const {
        return anyKeyboardKeyPressed() || anyMouseButtonPressed() || anyGamepadButtonPressed();
    }

private:
    friend class Input;

    template <std::size_t Count>
    struct Buttons {
        std::bitset<Count> now;
        std::bitset<Count> before;

        std::bitset<Count> pressed() const { return now & ~before; }
        std::bitset<Count> released() const { return before & ~now; }
        bool changed() const { return now != before; }
        bool changed(std::size_t button) const { return now[button] != before[button]; }
    };

    struct Gamepad {
        std::bitset<gamepadButtonCount> buttons;
        std::array<float, gamepadAxisCount> axes{};
    };

    static std::size_t index(auto control) { return static_cast<std::size_t>(control); }

    void beginFrame();

    /// False when the event would hide something that has happened in this frame.
    bool fitsInFrame(const InputEvent& event) const;
    void apply(const InputEvent& event);

    void handle(const KeyEvent& event);
    void handle(const TextEvent& event);
    void handle(const CompositionEvent& event);
    void handle(const MouseMoveEvent& event);
    void handle(const MouseButtonEvent& event);
    void handle(const WheelEvent& event);
    void handle(const TouchEvent& event);
    void handle(const GamepadPlugEvent& event);
    void handle(const GamepadButtonEvent& event);
    void handle(const GamepadAxisEvent& event);
    void handle(const FocusLostEvent& event);
    void mergeGamepadButtons();

    Buttons<keyCount> keys_;
    std::bitset<keyCount> struck_;
    std::string typed_;
    std::string composition_;
    Vec2 pointer_;
    Vec2 wheel_;
    Buttons<mouseButtonCount> mouse_;
    std::vector<Touch> touches_;
    std::map<int, Gamepad> gamepads_;
    Buttons<gamepadButtonCount> padButtons_;
};

}  // namespace tq
