/*
 * Holds what controls share: the focus, which the event system keeps rather than the control, and
 * the look. `refresh` picks the look for the present state and eases `look_` and the ring's
 * opacity towards it; `paint` then draws the ring from that opacity. A control that overrides
 * `refresh` or `onClicked` has to call these versions too, or its easing or its click signal
 * stops.
 */
#include "platform/ui/controls/Selectable.h"

#include "platform/scene/Fields.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/graphics/CanvasPainter.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"

namespace tq {
namespace {

constexpr float flashSeconds = 0.1f;
constexpr float ringWidth = 3;
constexpr float ringGap = 2;
constexpr float ringRadiusWithoutImage = 12;

/// After one `fadeDuration` a twentieth of the difference is left.
constexpr float easeRate = 3;

ButtonLook blend(const ButtonLook& from, const ButtonLook& to, float t) {
    // Text is sharp only at its exact size, so the scale must really arrive.
    const float scale = std::abs(to.scale - from.scale) < 2e-3f ? to.scale : std::lerp(from.scale, to.scale, t);
    return {lerpClamped(from.fill, to.fill, t), lerpClamped(from.edge, to.edge, t), lerpClamped(from.ink, to.ink, t),
            lerpClamped(from.mark, to.mark, t), scale};
}

}  // namespace

void Selectable::fields(Fields& f) {
    FIELDS(f, interactable, navigable, chosen);
    if (std::string style; f.has("looks")) {
        f("looks", style);
        looks = ButtonStyle::named(style);
    }
}

void Selectable::select() {
    eventSystem().select(this);
}

bool Selectable::isSelected() const {
    return eventSystem().selected() == this;
}

bool Selectable::isInteractable() const {
    return interactable && enabled() && rectTransform().inherited().interactable;
}

Text& Selectable::label() const {
    Text* text = object().findInChildren<Text>(Include::Inactive);
    if (!text)
        fail("{} has no label", description());
    return *text;
}

void Selectable::onClicked(const PointerEvent& event) {
    onPointerClick.emit(event);
}

void Selectable::flash() {
    flashUntil_ = Time::realTime() + flashSeconds;
}

const ButtonLook& Selectable::targetLook() const {
    const ButtonLooks& variant = chosen ? looks.chosen : looks.usual;
    const EventSystem& events = eventSystem();
    // The first match wins: disabled hides a press, a press hides the focus, and the focus hides
    // hovering. A control being edited looks focused even after a click has hidden the focus.
    if (!isInteractable())
        return variant.disabled;
    if (events.isPressed(*this) || Time::realTime() < flashUntil_)
        return variant.pressed;
    if (isSelected() && (events.focusShows() || isEditing()))
        return variant.focused;
    return events.isHovered(*this) ? variant.hover : variant.normal;
}

void Selectable::refresh() {
    // A gap of more than one frame means that it was not refreshed in between, so it takes its
    // look at once. A second call in the same frame gives 0 and eases no further.
    const int framesAway = Time::frameCount() - std::exchange(refreshedInFrame_, Time::frameCount());
    if (framesAway > 1)
        appearedInFrame_ = Time::frameCount();
    const bool atOnce = appearedInFrame_ == Time::frameCount() || looks.fadeDuration <= 0;
    // With a fade of 0.1 s and a frame of 1/60 s this is 1 - exp(-0.5), about 0.39 of the way.
    const float t =
        atOnce ? 1 : 1 - std::exp(-easeRate * Time::realDeltaTime() * float(framesAway) / looks.fadeDuration);
    look_ = blend(look_, targetLook(), t);
    ringOpacity_ = std::lerp(ringOpacity_, isSelected() && eventSystem().focusShows() ? 1.f : 0.f, t);
}

void Selectable::paint(CanvasPainter& painter) {
    if (ringOpacity_ < 0.01f)
        return;
    const Image* background = object().find<Image>();
    const Rect own = background ? background->inset.shrink(rectTransform().rect()) : rectTransform().rect();
    const float reach = ringGap + ringWidth;
    // The radius grows with the box, so that the corners stay parallel: without an image 12
    // becomes 17.
    const float radius = (background ? background->radius : ringRadiusWithoutImage) + reach;
    painter.outlineBox({grown(own, reach), radius}, ringWidth,
                       looks.focusRing.withAlpha(looks.focusRing.a * ringOpacity_));
}

}  // namespace tq
