/*
 * Turns a button into a toggle for the static antialiasing override in GameController, with an
 * optional strikethrough image to show its state.
 */
#include "menus/settings/MSAAOverrideDisable.h"

#include "core/GameController.h"
#include "platform/scene/Fields.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Image.h"

namespace tq {

REGISTER_COMPONENT(MSAAOverrideDisable);

void MSAAOverrideDisable::fields(Fields& f) {
    FIELDS(f, StrikethroughImage);
}

void MSAAOverrideDisable::awake() {
    object().get<Button>().onClick.connect(*this, [this] { MSAAButtonOverride(); });
}

void MSAAOverrideDisable::MSAAButtonOverride() const {
    // Each press flips the flag, so a second press takes the override back. The image is active
    // exactly while the override is on.
    GameController::MSAAOverrideDisable = !GameController::MSAAOverrideDisable;
    if (StrikethroughImage)
        StrikethroughImage->object().setActive(GameController::MSAAOverrideDisable);
}

}  // namespace tq
