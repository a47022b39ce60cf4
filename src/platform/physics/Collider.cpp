/*
 * Keeps the physics world informed about a collider: enabling adds it, disabling removes it, and
 * destroying it ends its touches. A change of shape only raises a version number.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/Collision.h"
#include "platform/physics/simulation/World.h"
#include "platform/scene/Fields.h"

namespace tq {

void PhysicsMaterial::fields(Fields& f) {
    FIELDS(f, friction, bounciness);
}

void Collider::fields(Fields& f) {
    FIELDS(f, isTrigger, density, group);
    f("offset", offset_);
    material.fields(f);
}

void Collider::setOffset(Vec2 offset) {
    offset_ = offset;
    shapeChanged();
}

RigidBody* Collider::body() const {
    return object().findInParents<RigidBody>();
}

Rect Collider::bounds() const {
    SimulatedCollider* simulated = service<World>().colliders().find(*this);
    // A collider that the world does not hold gets shapes built just for this call.
    return simulated ? simulated->shapes().worldBounds() : ColliderShapes(*this).worldBounds();
}

void Collider::onEnable() {
    service<World>().add(*this);
}

void Collider::onDisable() {
    service<World>().remove(*this);
}

void Collider::onDestroy() {
    service<World>().touches().endAllOf(*this);
}

void Collider::onParentChanged() {
    // The body is looked up through the parents, so a new parent can mean another body.
    if (SimulatedCollider* simulated = service<World>().colliders().find(*this))
        simulated->forgetBody();
}

SceneObject& Collision::otherObject() const {
    const RigidBody* body = other.body();
    return body ? body->object() : other.object();
}

}  // namespace tq
