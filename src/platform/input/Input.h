#pragma once

#include "platform/input/InputState.h"
#include "platform/scene/Engine.h"

#include <deque>

namespace tq {

class InputActions;

/// Holds back the game's input for as long as a copy of it lives.
using InputHold = std::shared_ptr<const void>;

/// Turns the events of the devices into the state of each frame, in `Phase::Input`.
class Input : public Service {
public:
    /// The one entry for real and scripted devices. In the mobile variant the mouse becomes one finger here.
    void feed(InputEvent event);
    bool hasPendingEvents() const { return !pending_.empty(); }

    const InputState& forGame() const { return game_; }
    const InputState& ofDevices() const { return devices_; }

    /// For an overlay of the platform. From the next frame, the game sees everything released and nothing pressed;
    /// it never sees the press that ends the hold.
    [[nodiscard]] InputHold holdBack();

    /// Text arrives only between these two. An input method shows its candidates near `field`, in screen points.
    void beginTextInput(const Rect& field) { textField_ = field; }
    void endTextInput() { textField_.reset(); }
    const std::optional<Rect>& textField() const { return textField_; }

    void run(Phase phase) override;

private:
    friend class InputActions;

    static constexpr std::int64_t mouseFinger = -1;

    bool feedAsFinger(const InputEvent& event);

    std::deque<InputEvent> pending_;
    InputState devices_;
    InputState game_;
    std::vector<InputActions*> actionSets_;
    std::weak_ptr<const void> hold_;
    std::optional<Rect> textField_;
    Vec2 mousePosition_;  ///< As last fed.
    bool mouseIsFinger_ = false;
};

/// What game code reads: `input().held(Key::A)`.
inline const InputState& input() {
    return service<Input>().forGame();
}

/// The same, but never held back: for the widgets, which serve overlays too.
inline const InputState& deviceInput() {
    return service<Input>().ofDevices();
}

}  // namespace tq
