/*
 * Two per-frame drivers for a skin's wings: one copies an animated alpha into a material's colour,
 * the other sets animator speeds by the number of firing engines.
 */
#include "core/rocket/skins/AngelWings.h"

#include "core/rocket/RocketScript.h"
#include "platform/animation/Animator.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Fields.h"

namespace tq {

REGISTER_COMPONENT(AngelWingAlphaScript);
REGISTER_COMPONENT(AngelWingsSpeedScript);

void AngelWingAlphaScript::fields(Fields& f) {
    FIELDS(f, material, alpha);
}

void AngelWingAlphaScript::awake() {
    // A material set through the fields wins over the renderer's. With neither, update does
    // nothing.
    if (const auto* renderer = object().find<MeshRenderer>(); renderer && !material)
        material = renderer->material;
}

void AngelWingAlphaScript::update() {
    if (!material)
        return;
    alpha = clamp01(alpha);
    // The whole colour is written, so a tint set on the material is replaced by white.
    material->setColor(Color::white().withAlpha(alpha));
}

void AngelWingsSpeedScript::fields(Fields& f) {
    FIELDS(f, rocketScript, animators, WingAnimationSpeedEngines0, WingAnimationSpeedEngines1,
           WingAnimationSpeedEngines2);
}

void AngelWingsSpeedScript::update() {
    for (const Ref<Animator>& animator : animators)
        animator->speed = rocketScript->byFiringEngines(WingAnimationSpeedEngines0, WingAnimationSpeedEngines1,
                                                        WingAnimationSpeedEngines2);
}

}  // namespace tq
