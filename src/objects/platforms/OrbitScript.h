#pragma once

#include "platform/scene/Component.h"

namespace tq {

class RigidBody;

/// Pulls its body towards a target with a constant force.
class OrbitScript : public Component {
public:
    Ref<SceneObject> target;
    float gravity = 0;  ///< The force.
    float speed = 0;    ///< Counter-clockwise.

    /// Launches the body at `speed`, and replaces `gravity` by the force that keeps it on a circle.
    /// Without it the body starts at rest.
    bool SetForceForCircularTrajectory = true;

    void fields(Fields& f) override;

private:
    void awake() override;
    void fixedUpdate() override;

    Ref<RigidBody> body_;
    bool launched_ = false;
};

}  // namespace tq
