/*
 * Drives the simulation through the phases of a frame: shown poses are undone before physics, a
 * fixed step runs, and poses are blended for display afterwards. Bodies, colliders and joints
 * depend on each other's results within a step, so `prepareStep` goes over them in several passes
 * whose order matters. `finishStep` first brings the objects up to date, then gathers touches and
 * breaks joints, and only then sends the touch notices.
 */
#include "platform/physics/simulation/World.h"

namespace tq {
namespace {

// More iterations make joints stiffer, and so raise the peak loads that break them.
constexpr int velocityIterations = 8;
constexpr int positionIterations = 3;

int depthOf(const SceneObject& object) {
    return object.parent() ? depthOf(*object.parent()) + 1 : 0;
}

}  // namespace

World::World() : world_({0, -gravityAcceleration}) {
    world_.SetContactListener(&touches_);
    // The default definition is a static body at the origin. Joints without a partner are tied to
    // it.
    const b2BodyDef firm;
    ground_ = world_.CreateBody(&firm);
}

void World::remove(const RigidBody& body) {
    if (SimulatedBody* simulated = bodies_.find(body))
        simulated->blend().restore();
    bodies_.remove(body);
    // The colliders below may still hold the removed body's hull, and must look for another or
    // stand alone.
    reassignCollidersBelow(body.object());
}

std::shared_ptr<Hull> World::hullOf(const RigidBody& body) const {
    const SimulatedBody* simulated = bodies_.find(body);
    return simulated ? simulated->hull() : nullptr;
}

void World::reassignCollidersBelow(const SceneObject& object) {
    for (const Collider* collider : object.findAllInChildren<Collider>())
        if (SimulatedCollider* simulated = colliders_.find(*collider))
            simulated->forgetBody();
}

void World::run(Phase phase) {
    if (phase == Phase::BeforePhysics) {
        bodies_.sweepThoseNeverSimulated();
        colliders_.sweepThoseNeverSimulated();
        for (SimulatedBody& body : bodies_.present())
            body.blend().restore();
    } else if (phase == Phase::PhysicsStep) {
        prepareStep();
        world_.Step(Time::fixedDeltaTime, velocityIterations, positionIterations);
        finishStep();
    } else if (phase == Phase::AfterPhysics) {
        const float fraction = Time::stepFraction();
        for (SimulatedBody& body : bodies_.present())
            body.blend().show(fraction);
    }
}

void World::prepareStep() {
    joints_.sweep();
    colliders_.sweep();
    bodies_.sweep();
    for (SimulatedBody& body : bodies_.present()) {
        if (body.updatePresence(world_))
            reassignCollidersBelow(body.object());
        body.followTeleport();
        body.planKinematicMove();
    }
    // A pass of its own, because a joint may need the hull of any body, and each must have entered
    // the world by now.
    for (SimulatedJoint& joint : joints_.present())
        joint.updateTie(*this);
    // Waits until all moves are planned, since a plan is relative to where the parent stood before
    // moving.
    for (SimulatedBody& body : bodies_.present())
        body.makeKinematicMove();
    // Comes after the moves, which may carry along colliders that have no body, and before the
    // bodies, which add up their mass from the fixtures made here.
    for (SimulatedCollider& collider : colliders_.present())
        collider.prepareStep(*this);
    for (SimulatedBody& body : bodies_.present())
        body.prepareStep();
    for (SimulatedJoint& joint : joints_.present())
        joint.pushSettings();
}

void World::finishStep() {
    // A child's object is placed after its parent's, which would otherwise drag it off the pose
    // just set. Roots have depth 0, their children 1.
    std::vector<std::pair<int, SimulatedBody*>> parentsFirst;
    for (SimulatedBody& body : bodies_.present())
        parentsFirst.emplace_back(depthOf(body.object()), &body);
    std::ranges::stable_sort(parentsFirst, {}, [](const auto& entry) { return entry.first; });
    for (const auto& [depth, body] : parentsFirst)
        body->finishStep();
    for (SimulatedCollider& collider : colliders_.present())
        if (Hull* hull = collider.hull())
            hull->wakeDisturbedNeighbours();

    // The touches are gathered before the break hooks run, as those may change the very objects
    // and colliders involved.
    touches_.collect(world_, colliders_);
    breakOverloadedJoints();
    touches_.notify();
}

void World::breakOverloadedJoints() {
    // Collected first, so that no hook runs while the roster is being walked.
    std::vector<Joint*> broken;
    for (SimulatedJoint& joint : joints_.present())
        if (joint.finishStep())
            broken.push_back(&joint.joint());
    for (Joint* joint : broken) {
        joint->destroy();
        for (Component* listener : joint->object().findAll<Component>())
            listener->guarded([&] { listener->onJointBreak(*joint); });
    }
}

}  // namespace tq
