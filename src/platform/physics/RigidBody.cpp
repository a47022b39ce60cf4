/*
 * Collects what scripts want from a body and answers questions about its mass and pose. Forces and
 * moves are stored as orders, while an impulse changes the velocity at once. Mass and centre are
 * summed from the colliders anew at each call, so they cost more than reading a field.
 */
#include "platform/physics/RigidBody.h"

#include "platform/physics/simulation/Numbers.h"
#include "platform/physics/simulation/World.h"
#include "platform/scene/Fields.h"

namespace tq {
namespace {

/// In the world, and up to date even before the body's first step.
MassSum massOfColliders(const RigidBody& body) {
    MassSum sum;
    for (const Collider* collider : body.object().findAllInChildren<Collider>()) {
        // The search also finds colliders that belong to another body further down, and those must
        // not count here.
        if (collider->enabled() && !collider->isTrigger && collider->body() == &body) {
            ColliderShapes shapes(*collider);
            for (const SolidShape& shape : shapes.inWorld())
                sum.add(baseOf(shape), collider->density);
        }
    }
    return sum;
}

}  // namespace

REGISTER_COMPONENT(RigidBody);

void RigidBody::fields(Fields& f) {
    FIELDS(f, type, simulated, mass, autoMass, linearDrag, angularDrag, gravityScale, freezeX, freezeRotation,
           continuous, velocity, angularVelocity);
}

void RigidBody::onEnable() {
    service<World>().add(*this);
}

void RigidBody::onDisable() {
    // Orders given before the body was disabled must not act when it is enabled again.
    orders_ = {};
    service<World>().remove(*this);
}

float RigidBody::totalMass() const {
    const float total = autoMass ? massOfColliders(*this).mass() : mass;
    // Never 0 or less, so that `addImpulse` can divide by it.
    return total > 0 ? total : 1;
}

Vec2 RigidBody::worldCenterOfMass() const {
    const MassSum sum = massOfColliders(*this);
    return sum.mass() > 0 ? sum.center() : object().position2D();
}

Vec2 RigidBody::simulatedPosition() const {
    // Without a hull in the world, the object's own position is the answer.
    const auto hull = service<World>().hullOf(*this);
    return hull ? toVec2(hull->body().GetPosition()) : object().position2D();
}

float RigidBody::simulatedAngle() const {
    const auto hull = service<World>().hullOf(*this);
    return hull ? wrap(hull->body().GetAngle() * radToDeg, 360) : object().angle();
}

void RigidBody::addForce(Vec2 force) {
    // Forces add up, and a single value that is not finite would spoil the whole sum.
    if (isFinite(force))
        orders_.centralForce += force;
}

void RigidBody::addForceAtPosition(Vec2 force, Vec2 worldPoint) {
    if (!isFinite(force) || !isInWorld(worldPoint))
        return;
    orders_.offCenterForce += force;
    // Taken about the world's origin, so the centre of mass is not needed yet: a force of (0, 10)
    // at (3, 0) gives 30. Doubles keep the difference of two large products exact enough far from
    // the origin.
    orders_.momentAboutOrigin += double{worldPoint.x} * force.y - double{worldPoint.y} * force.x;
}

void RigidBody::addImpulse(Vec2 impulse) {
    // An impulse of 6 on a mass of 3 adds 2 to the velocity.
    if (type == BodyType::Dynamic && isFinite(impulse))
        velocity += impulse / totalMass();
}

void RigidBody::movePosition(Vec2 worldPosition) {
    // Unlike forces, a later target replaces the earlier one.
    if (isInWorld(worldPosition))
        orders_.position = worldPosition;
}

void RigidBody::moveRotation(float degrees) {
    if (std::isfinite(degrees))
        orders_.angle = degrees;
}

}  // namespace tq
