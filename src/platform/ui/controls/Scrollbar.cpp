/*
 * Turns presses and drags into a value from 0 to 1, and places the handle by its anchors. Pointer
 * input goes through `setValue`, which leaves a request and emits the signal on a change. `show`
 * writes the value directly, so following the view emits nothing.
 */
#include "platform/ui/controls/Scrollbar.h"

#include "platform/scene/Fields.h"

namespace tq {
namespace {

constexpr float shortestHandle = 0.08f;

}  // namespace

REGISTER_COMPONENT(Scrollbar);

void Scrollbar::fields(Fields& f) {
    Selectable::fields(f);
    FIELDS(f, handle);
}

void Scrollbar::setValue(float value) {
    if (std::isnan(value))
        return;
    requested_ = clamp01(value);
    if (std::exchange(value_, *requested_) != *requested_)
        onValueChanged.emit(value_);
}

void Scrollbar::onPointerDown(const PointerEvent& event) {
    const float onHandle = heightOf(event) - value_ * (1 - handleLength());
    // A press beside the handle grips its middle. With a length of 0.2 and a value of 0.5 the
    // handle spans 0.4 to 0.6, so a press at 0.45 grips it at 0.05 and leaves the value alone.
    grip_ = onHandle >= 0 && onHandle <= handleLength() ? onHandle : handleLength() / 2;
    onDrag(event);
}

void Scrollbar::onDrag(const PointerEvent& event) {
    setValue(inverseLerp(0, 1 - handleLength(), heightOf(event) - grip_));
}

void Scrollbar::show(float value, float visiblePart) {
    value_ = value;
    size = visiblePart;
    if (!handle)
        return;
    handle->anchorMin.y = value_ * (1 - handleLength());
    handle->anchorMax.y = handle->anchorMin.y + (size < 1 ? handleLength() : 0);
    handle->placeAgain();
}

float Scrollbar::handleLength() const {
    return std::max(size, shortestHandle);
}

float Scrollbar::heightOf(const PointerEvent& event) const {
    const Rect bar = rectTransform().rect();
    return inverseLerp(bar.min.y, bar.max.y, rectTransform().fromScreen(event.position).y);
}

}  // namespace tq
