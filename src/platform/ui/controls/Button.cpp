/*
 * Emits `onClick` for a submit, with a flash, and for a click while interactable, which then goes
 * on to `Selectable`.
 */
#include "platform/ui/controls/Button.h"

#include "platform/scene/Fields.h"

namespace tq {

REGISTER_COMPONENT(Button);

void Button::onSubmit() {
    flash();
    onClick.emit();
}

void Button::onClicked(const PointerEvent& event) {
    if (isInteractable())
        onClick.emit();
    Selectable::onClicked(event);
}

}  // namespace tq
