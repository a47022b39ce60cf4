/*
 * Adds a pull towards the target in each physics step, and once sets the body off sideways to that
 * pull.
 */
#include "objects/platforms/OrbitScript.h"

#include "platform/physics/RigidBody.h"
#include "platform/scene/Fields.h"

namespace tq {

REGISTER_COMPONENT(OrbitScript);

void OrbitScript::fields(Fields& f) {
    FIELDS(f, target, gravity, speed, SetForceForCircularTrajectory);
}

void OrbitScript::awake() {
    body_ = object().get<RigidBody>();
}

void OrbitScript::fixedUpdate() {
    if (!body_ || !target)
        return;
    const Vec2 toCentre = target->position2D() - object().position2D();
    const Vec2 inward = normalized(toCentre);
    body_->addForce(inward * gravity);
    if (!SetForceForCircularTrajectory || launched_ || inward == Vec2(0))
        return;
    launched_ = true;
    body_->velocity = Vec2(inward.y, -inward.x) * speed;
    // The force for a circle is speed² · mass / radius: speed 4, mass 2 and radius 8 give 4. The
    // check for a zero `inward` keeps the radius from being 0 here.
    gravity = speed * speed * body_->totalMass() / glm::length(toCentre);
}

}  // namespace tq
