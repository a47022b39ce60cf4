/*
 * Each frame, shifts the shadow through two numbers of its renderer's own material, away from the
 * weighted middle of the lights in reach.
 */
#include "objects/screen/LanterraShadow.h"

#include "objects/screen/LanterraLightManager.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Scene.h"

namespace tq {

REGISTER_COMPONENT(LanterraShadow);

void LanterraShadow::fields(Fields& f) {
    FIELDS(f, maxLightSqrDistance, maxShadowTranslation, shadowDistanceMultiplier);
    if (maxLightSqrDistance <= 0)
        fail("maxLightSqrDistance must be above 0");
}

void LanterraShadow::awake() {
    renderer_ = object().get<Renderer>();
    // A manager that is being destroyed is passed over; of several others, the last one found is
    // kept.
    for (LanterraLightManager* manager : scene().findAll<LanterraLightManager>())
        if (!manager->object().isBeingDestroyed())
            lightManager_ = manager;
    if (!lightManager_)
        fail("the scene has no LanterraLightManager");
}

void LanterraShadow::update() {
    if (!lightManager_)
        return;
    const Vec2 here = object().position2D();
    const Vec2 fromLight = here - lightManager_->getAffectedAverageLightPos(here, maxLightSqrDistance);
    // The shift grows with the square of the distance: at the default settings, 5 units from the
    // light give 25 / 100 = 0.25, and 8 give 0.64, which is cut to 0.5 if it lies along one axis.
    // The check in fields keeps the divisor above 0.
    const Vec2 shift =
        normalized(fromLight) * lengthSquared(fromLight) * shadowDistanceMultiplier / maxLightSqrDistance;

    Material& material = renderer_->ownMaterial();
    material.setNumber("_HorizontalTranslation", clampTo(shift.x, -maxShadowTranslation, maxShadowTranslation));
    material.setNumber("_VerticalTranslation", clampTo(shift.y, -maxShadowTranslation, maxShadowTranslation));
}

}  // namespace tq
