/*
 * Keeps a per-frame picture of keys, mouse, touches and gamepads, built from device events.
 * beginFrame turns the current buttons into the previous ones, fitsInFrame tells whether an event
 * may still join the frame, and apply passes it to the handle overload of its type. Presses and
 * releases are not stored but follow from comparing now with before, so a control that changes
 * twice between two beginFrame calls would lose its press or release.
 */
#include "platform/input/InputState.h"

namespace tq {
namespace {

// A trigger counts as a held button from this value on; exactly 0.5 is pressed.
constexpr float triggerPressPoint = 0.5f;

std::optional<GamepadButton> buttonOf(GamepadAxis axis) {
    switch (axis) {
    case GamepadAxis::LeftTrigger: return GamepadButton::LeftTrigger;
    case GamepadAxis::RightTrigger: return GamepadButton::RightTrigger;
    default: return std::nullopt;
    }
}

// A canceled touch counts as ended, since isDown is false for both.
bool beganOrEnded(const Touch& touch) {
    return touch.phase == TouchPhase::Began || !touch.isDown();
}

}  // namespace

// The value furthest from zero wins and keeps its sign: -0.8 on one gamepad and 0.5 on another
// give -0.8. Without gamepads the result is 0.
float InputState::axis(GamepadAxis axis) const {
    float strongest = 0;
    for (const auto& [id, gamepad] : gamepads_)
        if (std::abs(gamepad.axes[index(axis)]) > std::abs(strongest))
            strongest = gamepad.axes[index(axis)];
    return strongest;
}

Vec2 InputState::stick(Stick stick) const {
    return stick == Stick::Left ? Vec2(axis(GamepadAxis::LeftX), axis(GamepadAxis::LeftY))
                                : Vec2(axis(GamepadAxis::RightX), axis(GamepadAxis::RightY));
}

void InputState::beginFrame() {
    keys_.before = keys_.now;
    mouse_.before = mouse_.now;
    padButtons_.before = padButtons_.now;
    struck_.reset();
    typed_.clear();
    wheel_ = {};
    // This must come before the loop, which would otherwise turn an ended touch into a stationary
    // one that is down again.
    std::erase_if(touches_, [](const Touch& touch) { return !touch.isDown(); });
    for (Touch& touch : touches_) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = {};
    }
}

// For a tap within one frame, the key going down fits, but the key going up then finds the key
// changed and does not fit until beginFrame has run.
bool InputState::fitsInFrame(const InputEvent& event) const {
    if (const auto* key = std::get_if<KeyEvent>(&event)) {
        // A modifier that goes up must still count for the key that it was held for.
        const bool endsShortcut = !key->down && key->key >= Key::LeftControl && struck_.any();
        // A key going down after text was typed has to wait, because typed text is read as coming
        // after all of the frame's keys. Auto-repeat changes nothing in now, so it fits.
        return !keys_.changed(index(key->key)) && !endsShortcut && (!key->down || typed_.empty());
    }
    if (const auto* button = std::get_if<MouseButtonEvent>(&event))
        return !mouse_.changed(index(button->button));
    // Once a button has changed, the pointer stays at the place of the click for the rest of the
    // frame.
    if (std::holds_alternative<MouseMoveEvent>(event))
        return !mouse_.changed();
    if (const auto* touch = std::get_if<TouchEvent>(&event)) {
        // Several moves of one finger fit in a frame, but nothing may follow its beginning or its
        // end.
        const auto known = std::ranges::find(touches_, touch->finger, &Touch::fingerId);
        return known == touches_.end() || !beganOrEnded(*known);
    }
    if (const auto* button = std::get_if<GamepadButtonEvent>(&event))
        return !padButtons_.changed(index(button->button));
    if (const auto* axis = std::get_if<GamepadAxisEvent>(&event)) {
        const auto button = buttonOf(axis->axis);
        // A trigger that was pressed in this frame may go from 0.6 to 0.8, but a fall to 0.3 would
        // release it and has to wait.
        return !button || !padButtons_.changed(index(*button)) || held(*button) == (axis->value >= triggerPressPoint);
    }
    return true;
}

void InputState::apply(const InputEvent& event) {
    std::visit([this](const auto& kind) { handle(kind); }, event);
}

// Auto-repeat sets struck_ again although now already holds the key, which is how struck differs
// from pressed.
void InputState::handle(const KeyEvent& event) {
    keys_.now.set(index(event.key), event.down);
    if (event.down)
        struck_.set(index(event.key));
}

void InputState::handle(const TextEvent& event) {
    typed_ += event.text;
    composition_.clear();
}

void InputState::handle(const CompositionEvent& event) {
    composition_ = event.text;
}

void InputState::handle(const MouseMoveEvent& event) {
    pointer_ = event.position;
}

void InputState::handle(const MouseButtonEvent& event) {
    mouse_.now.set(index(event.button), event.down);
}

void InputState::handle(const WheelEvent& event) {
    wheel_ += event.turn;
}

void InputState::handle(const TouchEvent& event) {
    const auto touch = std::ranges::find(touches_, event.finger, &Touch::fingerId);
    if (touch != touches_.end()) {
        // Moves within a frame add up, and the difference needs the old position: from 10 to 13 to
        // 15 gives 5.
        touch->deltaPosition += event.position - touch->position;
        touch->position = event.position;
        touch->phase = event.down ? TouchPhase::Moved : TouchPhase::Ended;
    } else if (event.down) {
        touches_.push_back({.fingerId = event.finger, .position = event.position});
    }
    // New fingers go to the back, so the front is the oldest one still listed.
    if (!touches_.empty())
        pointer_ = touches_.front().position;
}

// A repeated connection keeps the state that is there. Unplugging drops the gamepad's buttons, so
// the merge is needed for them to read as released.
void InputState::handle(const GamepadPlugEvent& event) {
    if (event.connected)
        gamepads_.try_emplace(event.gamepad);
    else
        gamepads_.erase(event.gamepad);
    mergeGamepadButtons();
}

void InputState::handle(const GamepadButtonEvent& event) {
    if (const auto gamepad = gamepads_.find(event.gamepad); gamepad != gamepads_.end())
        gamepad->second.buttons.set(index(event.button), event.down);
    mergeGamepadButtons();
}

void InputState::handle(const GamepadAxisEvent& event) {
    if (const auto gamepad = gamepads_.find(event.gamepad); gamepad != gamepads_.end())
        gamepad->second.axes[index(event.axis)] = event.value;
    // Triggers take the same way as real buttons, including the merge.
    if (const auto button = buttonOf(event.axis))
        handle(GamepadButtonEvent{event.gamepad, *button, event.value >= triggerPressPoint});
}

// The before sets stay as they are, so buttons held since an earlier frame read as released now.
// Touches are canceled instead of erased, to be listed one last time, and gamepads stay connected
// with everything at rest.
void InputState::handle(const FocusLostEvent&) {
    keys_.now.reset();
    mouse_.now.reset();
    composition_.clear();
    for (Touch& touch : touches_)
        if (touch.isDown())
            touch.phase = TouchPhase::Canceled;
    for (auto& [id, gamepad] : gamepads_)
        gamepad = {};
    mergeGamepadButtons();
}

// Rebuilt from nothing each time, because a button let go on one gamepad may still be held on
// another.
void InputState::mergeGamepadButtons() {
    padButtons_.now.reset();
    for (const auto& [id, gamepad] : gamepads_)
        padButtons_.now |= gamepad.buttons;
}

}  // namespace tq
