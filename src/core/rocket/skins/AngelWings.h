#pragma once

#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace tq {

class Animator;
class RocketScript;

/// Fades everything that is drawn with the wings' shared material.
class AngelWingAlphaScript : public Component {
public:
    MaterialPtr material;  ///< When not set, that of the mesh renderer on this object.
    float alpha = 1;       ///< For an animator to drive.

    void fields(Fields& f) override;

private:
    void awake() override;
    void update() override;
};

/// The wings beat faster with each engine.
class AngelWingsSpeedScript : public Component {
public:
    Ref<RocketScript> rocketScript;
    std::vector<Ref<Animator>> animators;
    float WingAnimationSpeedEngines0 = 0.2f;
    float WingAnimationSpeedEngines1 = 0.3f;
    float WingAnimationSpeedEngines2 = 0.4f;

    void fields(Fields& f) override;

private:
    void update() override;
};

}  // namespace tq
