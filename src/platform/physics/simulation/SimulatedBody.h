#pragma once

#include "platform/physics/RigidBody.h"
#include "platform/physics/simulation/Hull.h"
#include "platform/physics/simulation/PoseBlend.h"

namespace tq {

/// Carries a rigid body's fields into Box2D before each step, and the results back. The world calls its operations
/// in the order in which they stand here.
///
/// A dynamic body leads and its object follows. A kinematic one is the other way round: its orders move its object
/// first, which takes along everything below, and the body then chases the object.
class SimulatedBody {
public:
    using Owner = RigidBody;

    explicit SimulatedBody(RigidBody& rigidBody) : rigidBody_(rigidBody), blend_(rigidBody.object()) {}

    /// Null while the body is not simulated.
    const std::shared_ptr<Hull>& hull() const { return hull_; }
    bool isInWorld() const { return hull_ != nullptr; }
    SceneObject& object() const { return rigidBody_.object(); }
    PoseBlend& blend() { return blend_; }

    /// Says whether the body has entered or left the world.
    bool updatePresence(b2World& world);
    void followTeleport();
    void planKinematicMove();
    void makeKinematicMove();
    void prepareStep();

    /// Parents first.
    void finishStep();

private:
    bool isDynamic() const { return rigidBody_.type == BodyType::Dynamic; }
    void updateMass();
    void pushVelocity();
    void pushForces();
    void pullResults();

    RigidBody& rigidBody_;
    std::shared_ptr<Hull> hull_;
    PoseBlend blend_;
    RigidBody::Orders orders_;  ///< Of the running step.
    std::optional<Vec3> plannedPosition_;
    std::optional<Quat> plannedRotation_;
    std::optional<float> givenMass_;  ///< Nothing for an automatic one.
    float heldX_ = 0;
};

}  // namespace tq
