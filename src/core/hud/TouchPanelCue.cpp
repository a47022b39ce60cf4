/*
 * Recomputes the whole look every frame from the panel's pivot, its scale and the control
 * settings, so a change in any of them shows at once.
 */
#include "core/hud/TouchPanelCue.h"

#include "core/GameController.h"
#include "platform/scene/Fields.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"

namespace tq {

REGISTER_COMPONENT(TouchPanelCue);

void TouchPanelCue::fields(Fields& f) {
    FIELDS(f, glow, cue, fingertip, keyCap, keyLabel, ripples, ripplePeriod);
}

void TouchPanelCue::lateUpdate() {
    const bool onLeft = RectTransform::of(object()).pivot.x < 0.5f;
    glow->gradientAngle = onLeft ? 0 : 180;
    // Undoes the panel's horizontal scale: a panel stretched to 2 gives its cue 0.5.
    cue->setLocalScale(Vec2(1 / object().localScale().x, 1));
    fingertip->setActive(!game().IsPC);
    keyCap->setActive(game().IsPC);
    // Inverting the controls swaps the letters: the left panel shows A normally and D when
    // inverted.
    keyLabel->setText(onLeft != game().global.controlsInverse ? "A" : "D");

    constexpr float smallestRipple = 0.4f;
    float age = Time::realTime() / ripplePeriod;
    for (const Ref<Image>& ripple : ripples) {
        const float spread = wrap(age, 1);
        ripple->object().setLocalScale(Vec2(lerpClamped(smallestRipple, 1.f, spread)));
        // Zero at both ends of the cycle, so the jump from full size back to the smallest is not
        // seen.
        ripple->outlineColor.a = std::sin(spread * pi) * (1 - spread);
        // Spaces the ripples evenly: three of them run a third of a period apart.
        age += 1 / float(ripples.size());
    }
}

}  // namespace tq
