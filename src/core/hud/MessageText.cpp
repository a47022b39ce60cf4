/*
 * Serves the static calls through one registered component, so `init` must have run before `Show`
 * has an effect. The prompt's state is a flag of its own, set and cleared together with the
 * object's active state.
 */
#include "core/hud/MessageText.h"

#include "platform/base/Log.h"
#include "platform/scene/Fields.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/graphics/Text.h"

namespace tq {
namespace {

constexpr float usualY = -40;
constexpr float lowerY = -120;

}  // namespace

REGISTER_COMPONENT(MessageText);

void MessageText::fields(Fields& f) {
    FIELDS(f, text);
}

void MessageText::awake() {
    init();
}

void MessageText::init() {
    instance_ = this;
    selfObj = object();
}

void MessageText::Show(std::string_view message, bool lowerPosition) {
    if (!instance_) {
        logInfo("MessageText is not initialized");
        return;
    }
    instance_->text->setText(message);
    instance_->isActive_ = true;
    selfObj->setActive(true);
    // Set on every call, since the last prompt may have used the other height.
    RectTransform::of(*selfObj).anchoredPosition.y = lowerPosition ? lowerY : usualY;
}

void MessageText::Hide() {
    if (!instance_)
        return;
    instance_->isActive_ = false;
    selfObj->setActive(false);
}

bool MessageText::IsActive() {
    return instance_ && instance_->isActive_;
}

std::string MessageText::currentText() {
    // `Hide` leaves the words in the text component, so the flag decides whether they are
    // reported.
    return IsActive() ? instance_->text->text() : "";
}

}  // namespace tq
