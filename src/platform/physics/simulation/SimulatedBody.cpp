/*
 * Copies a rigid body's settings, velocity and queued orders into its Box2D body before a step,
 * and the resulting velocity and pose back afterwards. The orders are taken once, in
 * `updatePresence`, and stay in `orders_` for the whole step, so that each later stage sees the
 * same ones. A dynamic body goes through the pushes of mass, velocity and forces, and then
 * `pullResults`. A kinematic one plans a move, makes it with its object, and lets the hull chase
 * that.
 */
#include "platform/physics/simulation/SimulatedBody.h"

#include "platform/physics/simulation/Numbers.h"
#include "platform/physics/simulation/SimulatedCollider.h"

namespace tq {
namespace {

constexpr float leastMass = 1e-4f;
constexpr float greatestMass = 1e7f;
constexpr float greatestForce = 1e9f;
constexpr float greatestFactor = 1e4f;  ///< For drag and gravity.
constexpr float greatestSpeed = 1e5f;   ///< Units or degrees per second.

}  // namespace

bool SimulatedBody::updatePresence(b2World& world) {
    // Taken before the early return, so a body outside the world loses its orders too instead of
    // saving them up. Orders given from here on wait for the next step.
    orders_ = std::exchange(rigidBody_.orders_, {});
    if (rigidBody_.simulated == isInWorld())
        return false;
    hull_ = rigidBody_.simulated ? std::make_shared<Hull>(world, object(), b2_dynamicBody) : nullptr;
    return true;
}

void SimulatedBody::followTeleport() {
    // Stands before the null check because `endStep` also runs without a hull, and the two calls
    // must stay paired.
    const bool placedByGame = blend_.beginStep();
    if (!hull_)
        return;
    hull_->setType(isDynamic() ? b2_dynamicBody : b2_kinematicBody);
    if (isDynamic() || placedByGame)
        hull_->jumpToObject();
}

// In the parent's coordinates, and before any parent has moved.
void SimulatedBody::planKinematicMove() {
    if (!hull_ || isDynamic())
        return;
    const Vec2 drift = limited(rigidBody_.velocity, greatestSpeed) * Time::fixedDeltaTime;
    const float turn = limited(rigidBody_.angularVelocity, greatestSpeed) * Time::fixedDeltaTime;
    const SceneObject* parent = object().parent();
    // An ordered position replaces the drift and is not added to it. With neither, nothing is
    // planned and the object is left alone.
    if (orders_.position || drift != Vec2()) {
        const Vec3 target(orders_.position.value_or(object().position2D() + drift), object().position().z);
        // Local coordinates let a parent's own move carry the child along. With an unturned,
        // unscaled parent at x = 3 and a target of x = 5.1, the plan is 2.1; if the parent then
        // moves to 4, the child ends at 6.1.
        plannedPosition_ = parent ? parent->toLocal(target) : target;
    }
    if (orders_.angle || turn != 0) {
        const Quat target = rotationAboutZ(orders_.angle.value_or(object().angle() + turn));
        plannedRotation_ = parent ? glm::conjugate(parent->rotation()) * target : target;
    }
}

void SimulatedBody::makeKinematicMove() {
    if (const auto position = std::exchange(plannedPosition_, {}))
        object().setLocalPosition(*position);
    if (const auto rotation = std::exchange(plannedRotation_, {}))
        object().setLocalRotation(*rotation);
}

void SimulatedBody::prepareStep() {
    if (!hull_)
        return;
    if (!isDynamic()) {
        hull_->chaseObject();
        return;
    }
    // The mass comes first: it can shift the centre of mass, about which `pushForces` reckons its
    // torque.
    updateMass();
    pushVelocity();
    pushForces();
    hull_->body().SetBullet(rigidBody_.continuous);
    heldX_ = hull_->body().GetPosition().x;
}

void SimulatedBody::updateMass() {
    b2Body& body = hull_->body();
    std::optional<float> given;
    if (!rigidBody_.autoMass)
        given = limited(rigidBody_.mass, leastMass, greatestMass);
    // `takeMassChanged` stands first so that the short circuit never skips it.
    if (!hull_->takeMassChanged() && given == givenMass_ && body.IsFixedRotation() == rigidBody_.freezeRotation)
        return;
    givenMass_ = given;

    MassSum sum;
    for (b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext())
        if (!fixture->IsSensor())
            sum.add(*fixture->GetShape(), SimulatedCollider::of(*fixture).collider().density);
    // The fallback of 1 serves bodies whose fixtures are all sensors or weigh nothing.
    const float mass = given.value_or(sum.mass() > 0 ? limited(sum.mass(), leastMass, greatestMass) : 1);
    // Box2D wants the inertia about the body's origin, hence the squared distance to the centre.
    // Mass 2, gyration 0.5 and centre (3, 0) give 2 * (0.5 + 9) = 19.
    const b2MassData data{mass, toBox2D(sum.center()), mass * (sum.gyration() + lengthSquared(sum.center()))};
    // A change of this flag makes Box2D recompute the mass from its fixtures, so it has to precede
    // `SetMassData`.
    body.SetFixedRotation(rigidBody_.freezeRotation);
    body.SetMassData(&data);
}

// Setting a velocity keeps a body awake, so only changes are passed on.
void SimulatedBody::pushVelocity() {
    b2Body& body = hull_->body();
    const Vec2 velocity = limited(rigidBody_.velocity, greatestSpeed);
    const float spin = rigidBody_.freezeRotation ? 0 : limited(rigidBody_.angularVelocity, greatestSpeed);
    if (orders_.position)
        hull_->aimAt(*orders_.position);
    else if (velocity != toVec2(body.GetLinearVelocity()))
        body.SetLinearVelocity(toBox2D(velocity));
    if (orders_.angle)
        hull_->aimAt(*orders_.angle);
    else if (spin != body.GetAngularVelocity() * radToDeg)
        body.SetAngularVelocity(spin * degToRad);
}

// A body that was told where to go gets there unhindered by forces and drag.
void SimulatedBody::pushForces() {
    b2Body& body = hull_->body();
    const float gravityScale = orders_.position ? 0 : limited(rigidBody_.gravityScale, greatestFactor);
    if (gravityScale != body.GetGravityScale()) {
        body.SetGravityScale(gravityScale);
        // Changing the scale does not wake a body by itself; a sleeping one would go on hanging in
        // the air.
        body.SetAwake(true);
    }
    body.SetLinearDamping(orders_.position ? 0 : limited(rigidBody_.linearDrag, 0, greatestFactor));
    body.SetAngularDamping(orders_.angle ? 0 : limited(rigidBody_.angularDrag, 0, greatestFactor));

    const Vec2 force = limited(orders_.centralForce + orders_.offCenterForce, greatestForce);
    if (force != Vec2() && !orders_.position)
        body.ApplyForceToCenter(toBox2D(force), true);
    const glm::dvec2 center = toVec2(body.GetWorldCenter());
    // Moves the moment from the origin to the centre of mass. A force of (0, 10) at x = 5 has a
    // moment of 50; with the centre at x = 3, 30 is taken off and 20 remains, an arm of 2 times
    // 10. Doubles are used because far out two large products nearly cancel.
    const double torque =
        orders_.momentAboutOrigin - (center.x * orders_.offCenterForce.y - center.y * orders_.offCenterForce.x);
    if (torque != 0 && !orders_.angle)
        body.ApplyTorque(limited(static_cast<float>(torque), greatestForce), true);
}

void SimulatedBody::finishStep() {
    if (hull_ && isDynamic())
        pullResults();
    blend_.endStep();
}

void SimulatedBody::pullResults() {
    b2Body& body = hull_->body();
    // Must precede the reads below, so that the field and the object get the held x. A body held
    // at 4 that ends at (4.3, 7) goes back to (4, 7).
    if (rigidBody_.freezeX && body.IsAwake()) {
        body.SetTransform({heldX_, body.GetPosition().y}, body.GetAngle());
        body.SetLinearVelocity({0, body.GetLinearVelocity().y});
    }
    // After an ordered move the body's velocity is merely that of the trip, so the field keeps
    // what the game put there.
    if (!orders_.position)
        rigidBody_.velocity = toVec2(body.GetLinearVelocity());
    if (!orders_.angle)
        rigidBody_.angularVelocity = body.GetAngularVelocity() * radToDeg;
    hull_->placeObject();
}

}  // namespace tq
