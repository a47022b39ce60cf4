/*
 * Treats contacts as crashes or shed legs, and times the drop of the second leg. The first hinge
 * to break records the remaining one, starts its sparks and sets a countdown in physics steps. At
 * zero that hinge loses its strength, and its own break returns through the same joint callback,
 * which then pushes the leg away.
 */
#include "core/rocket/parts/RocketBodyScript.h"

#include "core/rocket/RocketScript.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Collision.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Fields.h"

namespace tq {
namespace {

constexpr float releaseDelay = 2.5f;
constexpr int releaseSparks = 30;
constexpr float releaseImpulse = 4;

bool isLeft(const RigidBody& leg) {
    return leg.object().name == "legLeft";
}

}  // namespace

REGISTER_COMPONENT(RocketBodyScript);

void RocketBodyScript::fields(Fields& f) {
    FIELDS(f, rocketScript);
}

void RocketBodyScript::onCollisionEnter(const Collision& collision) {
    const Ref<SceneObject> other = collision.otherObject();
    if (other->tag == "rocketLeg" && std::ranges::count(listOfCollidedLegs_, other) == 0)
        listOfCollidedLegs_.push_back(other);
    else
        rocketScript->ReplaceRocketBodyWithPieces();
}

void RocketBodyScript::onJointBreak(Joint& joint) {
    // The count is zero here only once the countdown has run out, so a second leg torn off earlier
    // gets no push.
    if (&joint == lastHinge_.get() && stepsToRelease_ == 0)
        ApplyForceForAutoBrokenLeg(*joint.connectedBody);
    // The first hinge to break sets the flag, so the second one stops here and cannot start
    // another countdown. Other kinds of joint leave the flag alone.
    if (!dynamic_cast<HingeJoint*>(&joint) || std::exchange(hasLostLeg_, true))
        return;
    for (HingeJoint* hinge : object().findAll<HingeJoint>())
        if (hinge != &joint)
            lastHinge_ = hinge;
    sparks_ = isLeft(*lastHinge_->connectedBody) ? rocketScript->leftLegSparkAutoDropPS
                                                 : rocketScript->rightLegSparkAutoDropPS;
    sparks_->play();
    // With a step of 0.02 s, 2.5 s makes 125 steps.
    stepsToRelease_ = roundToInt(releaseDelay / Time::fixedDeltaTime);
}

void RocketBodyScript::fixedUpdate() {
    if (lastHinge_ && --stepsToRelease_ == 0)
        AutoBreakSecondLeg();
    else if (sparks_ && !lastHinge_)
        std::exchange(sparks_, nullptr)->stop();
}

void RocketBodyScript::AutoBreakSecondLeg() {
    lastHinge_->breakForce = lastHinge_->breakTorque = 0;
    sparks_->emit(releaseSparks);
}

void RocketBodyScript::ApplyForceForAutoBrokenLeg(RigidBody& leg) const {
    leg.addImpulse(Vec2(object().right()) * (isLeft(leg) ? -releaseImpulse : releaseImpulse));
}

}  // namespace tq
