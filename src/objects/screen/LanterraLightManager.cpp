/*
 * Gathers the positions of the active objects in the light layers once, on awake, and answers
 * later questions from that list, so a light that moves afterwards still counts where it stood.
 */
#include "objects/screen/LanterraLightManager.h"

#include "objects/screen/Lanterra.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Scene.h"

namespace tq {

REGISTER_COMPONENT(LanterraLightManager);

void LanterraLightManager::awake() {
    // A level may be loaded before its background is switched on.
    if (const auto* lightCamera = scene().find<Lanterra>(Include::Inactive))
        for (const SceneObject* root : scene().roots())
            collectLights(*root, lightCamera->lightLayer.bits);
}

void LanterraLightManager::collectLights(const SceneObject& from, std::uint32_t lightLayers) {
    // The walk starts at the roots, so leaving out an inactive object leaves out its whole branch.
    if (!from.activeSelf() || from.isBeingDestroyed())
        return;
    if (from.inLayers(lightLayers))
        spriteLightPositions_.push_back(from.position2D());
    for (const SceneObject* child : from.children())
        collectLights(*child, lightLayers);
}

Vec2 LanterraLightManager::getAffectedAverageLightPos(Vec2 position, float maxSqrDistance) const {
    Vec2 sum;
    float weights = 0;
    for (const Vec2 light : spriteLightPositions_) {
        // For a maxSqrDistance of 100, lights 6 and 8 away weigh 64 and 36, and one 10 or more
        // away weighs nothing.
        const float weight = std::max(maxSqrDistance - sqrDistanceBetweenVectors(light, position), 0.f);
        sum += light * weight;
        weights += weight;
    }
    return weights > 0 ? sum / weights : position;
}

}  // namespace tq
