#pragma once

#include "platform/scene/Component.h"

namespace tq {

class LanterraLightManager;
class Renderer;

/// Pushes a renderer with the material "shadow" away from the lights near it.
class LanterraShadow : public Component {
public:
    float maxLightSqrDistance = 100;    ///< The square of a light's reach.
    float maxShadowTranslation = 0.5f;  ///< On either axis.
    float shadowDistanceMultiplier = 1;

    void fields(Fields& f) override;

private:
    void awake() override;
    void update() override;

    Ref<LanterraLightManager> lightManager_;
    Ref<Renderer> renderer_;
};

}  // namespace tq
