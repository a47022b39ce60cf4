/*
 * Turns trigger notices into forces on dynamic bodies. Each notice leads to `affect`, which takes
 * the direction and falloff from the subclass's `fieldAt`; the list of affected bodies is emptied
 * in every fixed update.
 */
#include "platform/physics/Effector.h"

#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Fields.h"

namespace tq {

REGISTER_COMPONENT(PointEffector);
REGISTER_COMPONENT(AreaEffector);

void Effector::fields(Fields& f) {
    FIELDS(f, forceMagnitude, scaleByMass, drag);
}

void Effector::affect(const Collider& collider) {
    RigidBody* body = collider.isTrigger || !isActiveAndEnabled() ? nullptr : collider.body();
    // A body with several colliders in the trigger is pushed only once in a step.
    if (!body || body->type != BodyType::Dynamic || std::ranges::count(affected_, body) > 0)
        return;
    affected_.push_back(body);
    const float mass = body->totalMass();
    body->addForce(fieldAt(body->worldCenterOfMass()) * forceMagnitude * (scaleByMass ? mass : 1));
    // The limit lets drag at most stop the body within one step: at 0.02 seconds it is 50, and 50
    // * 0.02 takes away the whole velocity.
    body->addForce(-body->velocity * mass * clampTo(drag, 0.f, 1 / Time::fixedDeltaTime));
}

void PointEffector::fields(Fields& f) {
    Effector::fields(f);
    FIELDS(f, forceMode);
}

Vec2 PointEffector::fieldAt(Vec2 worldPoint) const {
    const Vec2 away = worldPoint - object().position2D();
    const float distance = std::max(1.f, glm::length(away));
    // At distance 2 the force is divided by 1, 2 or 4.
    const std::array falloff{1.f, distance, distance * distance};
    return normalized(away) / falloff.at(static_cast<std::size_t>(forceMode));
}

void AreaEffector::fields(Fields& f) {
    Effector::fields(f);
    FIELDS(f, forceAngle);
}

Vec2 AreaEffector::fieldAt(Vec2) const {
    return directionOf(object().angle() + forceAngle);
}

}  // namespace tq
