#pragma once

#include "platform/scene/Engine.h"
#include "platform/ui/controls/Selectable.h"

#include <memory>

namespace tq {

/// Hands the pointers, the keyboard and the gamepads to the widgets, in `Phase::Interface`.
///
/// The focus moves by geometry with the arrow keys, the left stick and the direction pad, and in drawing order with
/// Tab. Enter, Space and the south button press the focused control. Hidden, disabled and covered controls are passed
/// over, and with no focus the first move lands on the first control.
class EventSystem final : public Service {
public:
    /// While false, keys and gamepads neither move the focus nor press anything.
    bool navigationEnabled = true;

    EventSystem();
    ~EventSystem() override;

    /// The focused control; null once it is hidden or gone.
    Selectable* selected() const;

    /// Gives a control the focus, or nothing for null, and scrolls it into view if the focus is showing.
    /// A control that is not `navigable` never gets it.
    void select(Selectable* control);

    /// The focus is drawn from the moment a key moves it until the next click or touch.
    bool focusShows() const { return focusShows_; }

    /// Whether a text field has the keyboard, or had it when this frame began. The game's own keys should rest then.
    bool isTyping() const;

    /// Whether a widget used this frame's Escape or east button, to close a list or to end an edit.
    /// The game's back action should rest then.
    bool usedCancel() const { return usedCancel_; }

    /// The objects that stop the pointer at this screen pixel, frontmost first.
    std::vector<SceneObject*> raycastAll(Vec2 pixel) const;
    SceneObject* raycast(Vec2 pixel) const;
    bool isOverInterface(Vec2 pixel) const { return raycast(pixel) != nullptr; }

    bool isHovered(const Selectable& control) const;
    bool isPressed(const Selectable& control) const;

    void run(Phase phase) override;

private:
    class Pointers;

    void noticePress(Selectable* control);
    bool offerCancel();
    IVec2 takeMove();
    void navigate();

    std::unique_ptr<Pointers> pointers_;
    IVec2 heldDirection_;
    std::optional<float> nextRepeat_;
    Ref<Selectable> selected_;
    bool focusShows_ = true;
    bool typedThisFrame_ = false;
    bool usedCancel_ = false;
};

inline EventSystem& eventSystem() {
    return service<EventSystem>();
}

}  // namespace tq
