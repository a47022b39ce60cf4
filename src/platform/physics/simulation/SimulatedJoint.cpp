/*
 * Makes the Box2D joint for a hinge or a weld, feeds it the current settings before each step and
 * measures its load afterwards. `updateTie` rebuilds the joint only when one of the two hulls is
 * no longer the same. `pushSettings` needs an existing tie and bodies with their final masses,
 * from which a weld's stiffness is worked out. A hinge outside newly set limits is driven into
 * them by its motor over several steps.
 */
#include "platform/physics/simulation/SimulatedJoint.h"

#include "platform/physics/FixedJoint.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/simulation/Numbers.h"
#include "platform/physics/simulation/World.h"

#include <box2d/b2_revolute_joint.h>
#include <box2d/b2_weld_joint.h>

namespace tq {
namespace {

constexpr float greatestAngle = 1e5f;  ///< Degrees, also per second.
constexpr float greatestTorque = 1e9f;
constexpr float greatestSpring = 1e3f;

// A hinge on its way into new limits.
constexpr float fastestSwing = 480 * degToRad;  ///< Per second.
constexpr float swingEasing = 7;                ///< Per second.
constexpr float swingArrival = 2 * degToRad;

template <class Definition>
b2Joint* create(b2Body& first, b2Body& second, Vec2 anchor, bool collide) {
    Definition definition;
    // Takes the bodies' present poses as the rest state: a hinge's angle counts from here, and a
    // weld holds this relative rotation.
    definition.Initialize(&first, &second, toBox2D(anchor));
    definition.collideConnected = collide;
    return first.GetWorld()->CreateJoint(&definition);
}

void pushWeld(const FixedJoint& weld, b2WeldJoint& tie) {
    float stiffness = 0;
    float damping = 0;
    // A frequency of 0 gives a stiffness and damping of 0, which Box2D takes for a rigid weld.
    b2AngularStiffness(stiffness, damping, limited(weld.frequency, 0, greatestSpring),
                       limited(weld.dampingRatio, 0, greatestSpring), tie.GetBodyA(), tie.GetBodyB());
    tie.SetStiffness(stiffness);
    tie.SetDamping(damping);
}

}  // namespace

void SimulatedJoint::updateTie(World& world) {
    const RigidBody* body = joint_.object().find<RigidBody>();
    const RigidBody* partner = joint_.connectedBody.get();
    // Remembered for good, so that a joint that loses its partner is not tied to the ground
    // instead.
    hadPartner_ |= partner != nullptr;
    std::shared_ptr<Hull> own = body ? world.hullOf(*body) : nullptr;
    std::shared_ptr<Hull> other = partner ? world.hullOf(*partner) : nullptr;
    if (own == own_ && other == other_)
        return;
    // `untie` works on `own_`, so it has to run before the hulls are replaced.
    untie();
    own_ = std::move(own);
    other_ = std::move(other);
    // A joint that never had a partner is tied to the ground. One whose partner is not in the
    // world waits, and a body is not tied to itself.
    if (own_ && own_ != other_ && (other_ || !hadPartner_))
        tie(world);
}

void SimulatedJoint::tie(World& world) {
    const Vec2 anchor = joint_.object().toWorld(Vec3(joint_.anchor, 0));
    if (!tq::isInWorld(anchor))
        return;
    // Box2D measures a hinge's angle as the second body's rotation relative to the first. Against
    // the ground that is the joint's own body, otherwise the partner.
    b2Body& first = other_ ? own_->body() : world.ground();
    b2Body& second = other_ ? other_->body() : own_->body();
    const auto make = dynamic_cast<HingeJoint*>(&joint_) ? create<b2RevoluteJointDef> : create<b2WeldJointDef>;
    tie_ = make(first, second, anchor, joint_.collideConnected);
}

void SimulatedJoint::untie() {
    if (!tie_)
        return;
    own_->body().GetWorld()->DestroyJoint(std::exchange(tie_, nullptr));
    // Box2D does not look for the contacts that the joint has been keeping off until one of the bodies moves on.
    for (b2Fixture* fixture = own_->body().GetFixtureList(); fixture; fixture = fixture->GetNext())
        fixture->Refilter();
}

void SimulatedJoint::pushSettings() {
    if (!tie_)
        return;
    if (const auto* hinge = dynamic_cast<HingeJoint*>(&joint_))
        pushHinge(*hinge, static_cast<b2RevoluteJoint&>(*tie_));
    else if (const auto* weld = dynamic_cast<FixedJoint*>(&joint_))
        pushWeld(*weld, static_cast<b2WeldJoint&>(*tie_));
}

// Box2D would drag the bodies into new limits by correcting their positions, which skews them and lifts no weight.
void SimulatedJoint::pushHinge(const HingeJoint& hinge, b2RevoluteJoint& tie) {
    // Limits given the wrong way round are swapped: 90 and -90 become -90 to 90.
    const auto [lower, upper] = std::minmax(
        {limited(hinge.lowerAngle, greatestAngle) * degToRad, limited(hinge.upperAngle, greatestAngle) * degToRad});
    const float angle = tie.GetJointAngle();
    // Signed way back into the range, and 0 inside it. An angle of 0 with limits of 30 to 60
    // degrees leaves +30.
    const float remaining = clampTo(angle, lower, upper) - angle;
    const bool limitsAreNew = std::exchange(limits_, {lower, upper}) != Vec2(lower, upper);
    // Only new limits start a swing; a hinge pushed out of old ones is left to Box2D. The swing
    // ends within 2 degrees of the range.
    swinging_ = hinge.useLimits && (swinging_ || limitsAreNew) && std::abs(remaining) > swingArrival;

    tie.EnableLimit(hinge.useLimits);
    // During a swing the range is stretched to the present angle, 0 to 60 in the example, and
    // closes up behind the hinge as it advances.
    tie.SetLimits(swinging_ ? std::min(lower, angle) : lower, swinging_ ? std::max(upper, angle) : upper);
    tie.EnableMotor(hinge.useMotor || swinging_);
    // 30 degrees remaining give 210 per second. Beyond about 69 degrees the cap of 480 applies.
    // The torque limit below holds for swings too.
    tie.SetMotorSpeed(swinging_ ? limited(remaining * swingEasing, fastestSwing)
                                : limited(hinge.motorSpeed, greatestAngle) * degToRad);
    tie.SetMaxMotorTorque(limited(hinge.maxMotorTorque, 0, greatestTorque));
}

bool SimulatedJoint::finishStep() {
    constexpr float stepsPerSecond = 1 / Time::fixedDeltaTime;
    if (!tie_)
        return false;
    joint_.load_ = tie_->GetReactionForce(stepsPerSecond).Length();
    return joint_.load_ >= joint_.breakForce || std::abs(tie_->GetReactionTorque(stepsPerSecond)) >= joint_.breakTorque;
}

}  // namespace tq
