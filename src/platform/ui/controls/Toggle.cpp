/*
 * Flips `chosen` on a submit or an interactable click; `onValueChanged` fires only for a real
 * change, and before the click signal.
 */
#include "platform/ui/controls/Toggle.h"

#include "platform/scene/Fields.h"

namespace tq {

REGISTER_COMPONENT(Toggle);

void Toggle::setOn(bool on) {
    if (std::exchange(chosen, on) != on)
        onValueChanged.emit(on);
}

void Toggle::onSubmit() {
    flash();
    setOn(!isOn());
}

void Toggle::onClicked(const PointerEvent& event) {
    if (isInteractable())
        setOn(!isOn());
    Selectable::onClicked(event);
}

}  // namespace tq
