#pragma once

#include "platform/scene/Component.h"

#include <limits>

namespace tq {

class RigidBody;

/// Ties the body on its object to another one, or to the world, as they stand in the first step after it is enabled.
/// A joint that breaks tells its object's components (`onJointBreak`) and is destroyed with that step.
class Joint : public Component {
public:
    static constexpr float unbreakable = std::numeric_limits<float>::infinity();

    Ref<RigidBody> connectedBody;  ///< Empty for the world. Once that body is gone, the joint holds nothing.
    Vec2 anchor;                   ///< In this object's coordinates.
    bool collideConnected = false;

    /// The load at which the joint breaks; at 0 it breaks in the next step.
    float breakForce = unbreakable;
    float breakTorque = unbreakable;

    void fields(Fields& f) override;

    /// The force that the joint bore in the last step.
    float load() const { return load_; }

private:
    friend class SimulatedJoint;

    void onEnable() override;
    void onDisable() override;

    float load_ = 0;
};

}  // namespace tq
