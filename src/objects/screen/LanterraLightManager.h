#pragma once

#include "platform/scene/Component.h"

#include <vector>

namespace tq {

/// Knows where the sprite lights were when it was created, for the shadows.
class LanterraLightManager : public Component {
public:
    /// The middle of the lights within reach, nearer ones counting more; `position` itself when there is none.
    Vec2 getAffectedAverageLightPos(Vec2 position, float maxSqrDistance) const;

    static float sqrDistanceBetweenVectors(Vec2 a, Vec2 b) { return lengthSquared(a - b); }

private:
    void awake() override;
    void collectLights(const SceneObject& from, std::uint32_t lightLayers);

    std::vector<Vec2> spriteLightPositions_;
};

}  // namespace tq
