#pragma once

#include "platform/scene/Signal.h"
#include "platform/ui/controls/ButtonStyle.h"
#include "platform/ui/events/PointerHandler.h"

namespace tq {

class Text;

/// Base of all controls: it can have the focus, and eases between the looks of its style on real time.
class Selectable : public PointerHandler {
public:
    bool interactable = true;
    bool navigable = true;  ///< False keeps keys and gamepads away from it, as from a button shown during flight.
    bool chosen = false;    ///< Shows the style's chosen looks.
    ButtonStyle looks;      ///< Its own copy, so that code may change single colours.

    /// Every click or tap, even on a control that is not interactable.
    Signal<const PointerEvent&> onPointerClick;

    void fields(Fields& f) override;

    /// Gives it the focus.
    void select();
    bool isSelected() const;

    /// Also asks the canvas groups above it.
    bool isInteractable() const;

    /// The first `Text` on or below its object; throws when there is none.
    Text& label() const;

    const ButtonLook& look() const { return look_; }

    /// Enter, Space or the gamepad's south button.
    virtual void onSubmit() {}

    /// These return whether the control used the key itself. `direction` is one step along one axis, y up.
    /// Every control that shows is offered a cancel, with or without the focus.
    virtual bool onMove(IVec2 /*direction*/) { return false; }
    virtual bool onCancel() { return false; }

    /// Whether it wants the keyboard for writing.
    virtual bool isEditing() const { return false; }
    virtual void readKeyboard() {}
    virtual void onDeselect() {}

    bool takesPress() const override { return true; }
    void onClicked(const PointerEvent& event) override;
    void refresh() override;
    void paint(CanvasPainter& painter) override;

protected:
    /// Shows the pressed look for a moment.
    void flash();

private:
    const ButtonLook& targetLook() const;

    ButtonLook look_;
    float ringOpacity_ = 0;
    float flashUntil_ = 0;
    int refreshedInFrame_ = -2;
    int appearedInFrame_ = 0;  ///< It does not ease into its first look.
};

}  // namespace tq
