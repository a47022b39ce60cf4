/*
 * Measures the live rocket for the pilot. The constructor fixes the centre of mass and an outline
 * of circles around it, both as offsets on the upright rocket. It takes them from world bounds
 * without turning them back, so the rocket must stand upright at that moment. Afterwards `motion`
 * places the centre from the body's current state, and `model` and `clearance` build on that.
 */
#include "playtest/pilot/senses/Airframe.h"

#include "core/rocket/RocketScript.h"
#include "platform/physics/Collider.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/RigidBody.h"

namespace tq {
namespace {

constexpr float legSwing = 140;
constexpr float footRadius = 0.07f;

// Colliders among the children may belong to another body, so only a solid one of this very part
// counts.
Rect solidBounds(const RigidBody& part) {
    for (const Collider* collider : part.object().findAllInChildren<Collider>())
        if (!collider->isTrigger && collider->body() == &part)
            return collider->bounds();
    fail("{} has no solid collider", part.description());
}

/// From the right leg's hinge to its middle when it is out, wherever it is now.
Vec2 halfLeg(const RocketScript& rocket, Vec2 hinge) {
    // Swinging about the hinge leaves the distance to it unchanged, so it can be measured in any
    // position. A length of 1 ends up at about (0.64, -0.77), to the right and down.
    return rotated({0, glm::distance(rocket.rightLegCollider->bounds().center(), hinge)}, -legSwing);
}

}  // namespace

Airframe::Airframe(RocketScript& rocket) : rocket_(rocket) {
    obstacles_.triggers = false;
    // Without this filter the rocket's own colliders would count as the nearest obstacles.
    obstacles_.accept = [own = Ref(rocket.object())](const Collider& other) { return !other.object().isInside(*own); };

    const Rect body = solidBounds(*rocket.rocketBodyRigidbody2D);
    const Rect engine = solidBounds(*rocket.engineBlockRigidBody);
    const Vec2 hinge = rocket.RocketBody->toWorld(Vec3(rocket.RightLegHingeJoint->anchor, 0));
    const Vec2 leg = halfLeg(rocket, hinge);

    const float bodyMass = rocket.rocketBodyRigidbody2D->totalMass();
    const float engineMass = rocket.engineBlockRigidBody->totalMass();
    // The right leg stands for both. Their sideways shares cancel out, which is why the centre's x
    // is simply the body's.
    const float legsMass = 2 * rocket.rightLegCollider->body()->totalMass();
    const Vec2 origin(body.center().x,
                      (body.center().y * bodyMass + engine.center().y * engineMass + (hinge + leg).y * legsMass) /
                          (bodyMass + engineMass + legsMass));
    centerOfMass_ = origin - rocket.RocketBody->position2D();

    const Vec2 foot = hinge + 2.f * leg - origin;
    const Vec2 shoulder = body.max - origin;
    const float base = engine.min.y - origin.y;
    const float radius = body.size().x / 2;
    // The left spots mirror the right ones. `base + radius` lifts the lowest body circle so that
    // it just touches the engine's lower edge.
    outline_ = {{{shoulder},
                 {{-shoulder.x, shoulder.y}},
                 {{0, shoulder.y / 2}, radius},
                 {{0, 0}, radius},
                 {{0, base + radius}, radius, true},
                 {foot, footRadius, true},
                 {{-foot.x, foot.y}, footRadius, true}}};

    // With the shoulder at 1.5 and the bottom at -2.5, the middle lies at -0.5 and half the height
    // is 2.
    const float bottom = foot.y - footRadius;
    centerHeight_ = (shoulder.y + bottom) / 2;
    halfHeight_ = (shoulder.y - bottom) / 2;
}

// A leg whose hinge is gone no longer counts towards speed, mass or inertia.
std::vector<const RigidBody*> Airframe::parts() const {
    std::vector<const RigidBody*> attached{&*rocket_->engineBlockRigidBody, &*rocket_->rocketBodyRigidbody2D};
    for (const Ref<HingeJoint>& hinge : {rocket_->LeftLegHingeJoint, rocket_->RightLegHingeJoint})
        if (hinge)
            attached.push_back(&*hinge->connectedBody);
    return attached;
}

Motion Airframe::motion() const {
    const RigidBody& body = *rocket_->rocketBodyRigidbody2D;
    Motion motion{.position = body.simulatedPosition() + rotated(centerOfMass_, body.simulatedAngle()),
                  .tilt = deltaAngle(0, body.simulatedAngle()) * degToRad,
                  .spin = body.angularVelocity * degToRad};
    float mass = 0;
    for (const RigidBody* part : parts()) {
        mass += part->totalMass();
        // Weighted by mass, since the parts can move at different speeds; the sum is divided by
        // the whole mass below.
        motion.velocity += part->velocity * part->totalMass();
    }
    motion.velocity /= mass;
    return motion;
}

FlightModel Airframe::model(bool hardcore) const {
    const Vec2 origin = motion().position;
    float mass = 0;
    float inertia = 0;
    float damping = 0;
    for (const RigidBody* part : parts()) {
        // A part counts as a solid box about its own middle: mass 3 and size 2 by 4 give 3 * 20 /
        // 12 = 5. `orbit` adds its distance from the common centre.
        const float own = part->totalMass() * lengthSquared(solidBounds(*part).size()) / 12;
        const float orbit = part->totalMass() * lengthSquared(part->worldCenterOfMass() - origin);
        mass += part->totalMass();
        inertia += own + orbit;
        // Angular drag slows a part's own turning and linear drag its circling, so each is
        // weighted by its share of the inertia.
        damping += own * part->angularDrag + orbit * part->linearDrag;
    }
    const float force = hardcore ? rocket_->thrustPowerHardcore : rocket_->thrustPower;
    const float lever = glm::distance(rocket_->LeftThrust->position(), rocket_->RightThrust->position()) / 2;
    return {.thrust = force / mass,
            .torque = force * lever / inertia,
            .drag = rocket_->rocketBodyRigidbody2D->linearDrag,
            .spinDrag = damping / inertia,
            .pull = {0, -gravityAcceleration}};
}

float Airframe::clearance(float reach) const {
    const Motion now = motion();
    float least = reach;
    // Distances run from a spot's middle, so the search extends by its radius, which is then taken
    // off: a hit at 1.5 with radius 0.5 leaves 1. Overlap gives 0, and no hit leaves `reach`.
    for (const Spot& spot : outline_)
        if (const auto hit = nearestSurface(placeOf(spot, now), reach + spot.radius, obstacles_))
            least = std::min(least, std::max(0.f, hit->distance - spot.radius));
    return least;
}

Vec2 Airframe::placeOf(const Spot& spot, const Motion& motion) {
    // The tilt is in radians, but `rotated` takes degrees.
    return motion.position + rotated(spot.place, motion.tilt * radToDeg);
}

}  // namespace tq
