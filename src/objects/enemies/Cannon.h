#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace tq {

class MuzzleFlash;

/// Fires a projectile along its muzzle's up direction at a fixed interval. How the projectile ends is its own affair.
class Cannon : public Component {
public:
    Ref<SceneObject> projectileSpawn;
    Template projectilePrefab;      ///< With a rigid body on its root.
    float timeBetweenShots = 0.5f;  ///< Rounded up to whole physics steps.
    float muzzleVelocity = 35;
    Ref<MuzzleFlash> muzzleFlash;
    float delay = 0;  ///< From the start to the first shot.

    void fields(Fields& f) override;

private:
    void start() override;
    void fixedUpdate() override;
    void fire() const;

    float nextShotTime_ = 0;
};

}  // namespace tq
