/*
 * Keeps a value within a range and maps it to the anchors of the fill and the handle. Keys, clicks
 * and drags end in `setValue`, which emits only if the limited value differs from the old one.
 * Pointer positions are read against the track stored at the press, so `onInitializePotentialDrag`
 * has to run before `follow`.
 */
#include "platform/ui/controls/Slider.h"

#include "platform/scene/Fields.h"

namespace tq {
namespace {

constexpr float usualKeySteps = 20;

}  // namespace

REGISTER_COMPONENT(Slider);

void Slider::fields(Fields& f) {
    Selectable::fields(f);
    FIELDS(f, fill, handle, wholeNumbers, keyStep, minValue_, maxValue_, value_);
    // Fitted only once the limits and `wholeNumbers` are read, and without a signal.
    setValueWithoutNotify(value_);
}

void Slider::setValue(float value) {
    const float before = value_;
    setValueWithoutNotify(value);
    if (value_ != before)
        onValueChanged.emit(value_);
}

void Slider::setValueWithoutNotify(float value) {
    if (!std::isnan(value))
        value_ = clampTo(wholeNumbers ? std::nearbyint(value) : value, minValue_, maxValue_);
}

void Slider::setRange(float minValue, float maxValue) {
    minValue_ = minValue;
    maxValue_ = maxValue;
    setValue(value_);
}

bool Slider::onMove(IVec2 direction) {
    if (direction.x == 0)
        return false;
    const float step = keyStep > 0 ? keyStep : (maxValue_ - minValue_) / usualKeySteps;
    // Whole numbers move by at least 1: a range of 0 to 4 gives 0.2, which rounds to 0 and would
    // never move.
    setValue(value_ + float(direction.x) * (wholeNumbers ? std::max(std::round(step), 1.f) : step));
    // The key counts as used even at the end of the range, so the focus does not jump away.
    return true;
}

// A finger may mean to scroll the list that the slider is in, so it sets nothing until that is clear.
void Slider::onPointerDown(const PointerEvent& event) {
    onInitializePotentialDrag(event);
    if (!event.isTouch)
        follow(event);
}

void Slider::onInitializePotentialDrag(const PointerEvent&) {
    pressedTrack_ = (handle ? RectTransform::of(*handle->object().parent()) : rectTransform()).screenRect();
}

void Slider::onClicked(const PointerEvent& event) {
    if (event.isTouch)
        follow(event);
    Selectable::onClicked(event);
}

bool Slider::takesDrag(const PointerEvent& event) const {
    return isInteractable() && (!event.isTouch || std::abs(event.delta.x) >= std::abs(event.delta.y));
}

void Slider::onDrag(const PointerEvent& event) {
    follow(event);
}

void Slider::refresh() {
    Selectable::refresh();
    if (fill)
        fill->anchorMax.x = normalizedValue();
    if (handle)
        handle->anchorMin.x = handle->anchorMax.x = normalizedValue();
}

void Slider::follow(const PointerEvent& event) {
    if (isInteractable())
        setValue(
            std::lerp(minValue_, maxValue_, inverseLerp(pressedTrack_.min.x, pressedTrack_.max.x, event.position.x)));
}

}  // namespace tq
