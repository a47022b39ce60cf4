#pragma once

#include "platform/scene/Component.h"

#include <vector>

namespace tq {

class RigidBody;

/// On the explosion's template: lights up the dark chapter.
class RocketExplosionScript : public Component {
public:
    Ref<SceneObject> SpriteLightParticleObject;

    void fields(Fields& f) override;

private:
    void start() override;
};

/// Throws the parts of a wreck away from its object, in its first physics step.
class RocketCenterExplosionScript : public Component {
public:
    std::vector<Ref<Collider>> collidersToAffect;  ///< Each has a body on its own object.
    float powerOfExplosion = 0;                    ///< A force, which acts for one step.

    void checkIfInAreaOfExplosion(const Collider& collider);

private:
    void fixedUpdate() override;

    std::vector<Ref<RigidBody>> shards_;  ///< Those that the air is still slowing down.
};

}  // namespace tq
