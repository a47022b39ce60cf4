#pragma once

#include "platform/physics/simulation/SimulatedBody.h"
#include "platform/physics/simulation/SimulatedJoint.h"
#include "platform/physics/simulation/Touches.h"
#include "platform/scene/Engine.h"

#include <box2d/b2_world.h>

namespace tq {

/// The simulation. Components are plain data that only report their coming and going; everything about them is
/// read right before each step. So they can be made, changed and destroyed from anywhere, in any order.
class World : public Service {
public:
    World();

    void add(RigidBody& body) { bodies_.add(body); }
    void add(Collider& collider) { colliders_.add(collider, ++lastColliderId_); }
    void add(Joint& joint) { joints_.add(joint); }
    void remove(const RigidBody& body);
    void remove(const Collider& collider) { colliders_.remove(collider); }
    void remove(const Joint& joint) { joints_.remove(joint); }

    const Roster<SimulatedCollider>& colliders() const { return colliders_; }
    Touches& touches() { return touches_; }
    b2World& box2D() { return world_; }

    /// What joints without a second body are tied to.
    b2Body& ground() { return *ground_; }

    /// Null for a body that is not in the world.
    std::shared_ptr<Hull> hullOf(const RigidBody& body) const;

    void run(Phase phase) override;

private:
    void prepareStep();
    void finishStep();
    void reassignCollidersBelow(const SceneObject& object);
    void breakOverloadedJoints();

    // In this order, so that each ends before what it is built on.
    Touches touches_;
    b2World world_;
    b2Body* ground_ = nullptr;
    Roster<SimulatedBody> bodies_;
    Roster<SimulatedCollider> colliders_;
    Roster<SimulatedJoint> joints_;
    std::uint64_t lastColliderId_ = 0;
};

}  // namespace tq
