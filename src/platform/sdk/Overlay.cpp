/*
 * Keeps a stack of screens over the game, linked from the static topmost reference down through
 * each overlay's link to the one beneath. Waking takes the input hold, the top place and the
 * focus; closing hands the focus back and tells listeners; destruction uncovers the overlay
 * beneath.
 */
#include "platform/sdk/Overlay.h"

#include "platform/scene/Fields.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/events/EventSystem.h"

namespace tq {

REGISTER_COMPONENT(Overlay);

void Overlay::fields(Fields& f) {
    FIELDS(f, closeButton);
}

Overlay& Overlay::open(std::string templateName) {
    // Looked up before the template is instantiated, or the search could find the new overlay's
    // own scaler.
    const auto* gameScale = scene().find<CanvasScaler>();
    SceneObject& root = Template(std::move(templateName)).instantiate();
    if (gameScale)
        root.get<CanvasScaler>().referenceResolution = gameScale->referenceResolution;
    return root.get<Overlay>();
}

void Overlay::awake() {
    hold_ = service<Input>().holdBack();
    beneath_ = std::exchange(topmost_, this);
    formerFocus_ = eventSystem().selected();
    closeButton->onClick.connect(*this, &Overlay::close);
    closeButton->select();
}

void Overlay::update() {
    if (topmost_.get() == this && (deviceInput().pressed(Key::Escape) || deviceInput().pressed(GamepadButton::East)))
        close();
}

void Overlay::close() {
    // A second call before the object is gone must not emit `onClosed` again.
    if (object().isBeingDestroyed())
        return;
    object().destroy();
    eventSystem().select(formerFocus_.get());
    onClosed.emit();
}

// Not in `close`, or the same Escape would go on to close the overlay beneath.
void Overlay::onDestroy() {
    if (topmost_.get() == this)
        topmost_ = beneath_;
}

}  // namespace tq
