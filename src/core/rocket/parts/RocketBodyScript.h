#pragma once

#include "platform/scene/Component.h"

#include <vector>

namespace tq {

class HingeJoint;
class ParticleSystem;
class RigidBody;
class RocketScript;

/// Any touch of the body is a crash, but for the first of each leg that has come off. A rocket that has lost one leg
/// soon drops the other, so that it can stand on its engine block.
class RocketBodyScript : public Component {
public:
    Ref<RocketScript> rocketScript;

    void fields(Fields& f) override;
    void onCollisionEnter(const Collision& collision) override;
    void onJointBreak(Joint& joint) override;

private:
    // On the physics clock, so that the flight on one leg does not depend on the frame rate.
    void fixedUpdate() override;
    void AutoBreakSecondLeg();
    void ApplyForceForAutoBrokenLeg(RigidBody& leg) const;

    std::vector<Ref<SceneObject>> listOfCollidedLegs_;
    bool hasLostLeg_ = false;
    Ref<HingeJoint> lastHinge_;  ///< From the loss of the first leg to that of the second.
    Ref<ParticleSystem> sparks_;
    int stepsToRelease_ = 0;
};

}  // namespace tq
