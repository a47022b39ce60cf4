/*
 * Queues device events as they arrive and plays them into two states once per frame: devices_ gets
 * each one, game_ only what an overlay does not hold back. The action sets are updated last, from
 * the game's state. Events that do not fit into a frame wait for the next.
 */
#include "platform/input/Input.h"

#include "platform/input/InputActions.h"
#include "platform/system/Host.h"

namespace tq {
namespace {

/// Where the pointer is and what is plugged in stays true under an overlay.
bool passesHold(const InputEvent& event) {
    return std::holds_alternative<MouseMoveEvent>(event) || std::holds_alternative<GamepadPlugEvent>(event);
}

}  // namespace

void Input::feed(InputEvent event) {
    // Ends a drag of the mouse finger, so that later moves are not sent as touches.
    if (std::holds_alternative<FocusLostEvent>(event))
        mouseIsFinger_ = false;
    if (!host().mobile || !feedAsFinger(event))
        pending_.push_back(std::move(event));
}

// True when the event is used up here. Moves without the left button only update the position, and
// other buttons are dropped.
bool Input::feedAsFinger(const InputEvent& event) {
    if (const auto* move = std::get_if<MouseMoveEvent>(&event)) {
        mousePosition_ = move->position;
        if (mouseIsFinger_)
            pending_.emplace_back(TouchEvent{mouseFinger, mousePosition_, true});
        return true;
    }
    if (const auto* button = std::get_if<MouseButtonEvent>(&event)) {
        if (button->button == MouseButton::Left) {
            mouseIsFinger_ = button->down;
            pending_.emplace_back(TouchEvent{mouseFinger, mousePosition_, button->down});
        }
        return true;
    }
    return false;
}

InputHold Input::holdBack() {
    // Overlays share one token, and the hold ends when the last copy goes.
    InputHold hold = hold_.lock();
    if (!hold)
        hold_ = hold = std::make_shared<char>();
    return hold;
}

void Input::run(Phase phase) {
    if (phase != Phase::Input)
        return;
    devices_.beginFrame();
    game_.beginFrame();
    // Read once, so the whole frame is either held back or not.
    const bool heldBack = !hold_.expired();
    if (heldBack)
        game_.apply(FocusLostEvent{});

    // Stops at the first event that does not fit, which keeps the order.
    for (; !pending_.empty() && devices_.fitsInFrame(pending_.front()); pending_.pop_front()) {
        const InputEvent& event = pending_.front();
        // The repeats of a key that went down under an overlay must not reach the game as a new press.
        const auto* key = std::get_if<KeyEvent>(&event);
        // Has to be worked out before devices_ applies the event, which would make a first press
        // look like a repeat.
        const bool strayRepeat = key && key->down && devices_.held(key->key) && !game_.held(key->key);
        if (passesHold(event) || (!heldBack && !strayRepeat))
            game_.apply(event);
        devices_.apply(event);
    }

    // By index, because a handler called during an update may create a set and so grow the list.
    for (std::size_t i = 0; i < actionSets_.size(); ++i)
        actionSets_[i]->update(game_);
}

}  // namespace tq
