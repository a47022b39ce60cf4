/*
 * On each physics step this moves a body in relation to the player's rocket or another object. The
 * follow mode yields a vector, the move mode turns it into a speed, a force or an impulse, and the
 * force mode scales a force by distance. `start` draws the random values and begins to listen to
 * zones; an activation restarts the delay and the force ramp. A gravity line, if there is one, is
 * updated along with the pursuit and faded out when the rocket or the target is gone.
 */
#include "objects/enemies/FollowRocketScript.h"

#include "core/rocket/RocketScript.h"
#include "objects/Ramp.h"
#include "objects/Surroundings.h"
#include "objects/effects/LineRendererGravityAnimatedScript.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Fields.h"

namespace tq {
namespace {

constexpr float step = Time::fixedDeltaTime;

/// The gravity line bends towards where its two ends will be in this many steps.
constexpr float lineLeadSteps = 15;

// An upper bound that isn't above the lower one means a fixed value: 100 and 0 give 100, with no
// random number used up.
float drawBetween(float low, float high) {
    return low < high ? gameRandom().range(low, high) : low;
}

bool rocketIsWhole() {
    return playerRocket() && !playerRocket()->isRocketExploded;
}

}  // namespace

REGISTER_COMPONENT(FollowRocketScript);

void FollowRocketScript::fields(Fields& f) {
    CountedSubscriber::fields(f);
    FIELDS(f, followMode, followObject, RotateTowardsObject, ForwardDirectionObject, RotateSpeed, RotateSpeedMax,
           moveMode, Speed, SpeedMax, TimeToGetFullSpeed, Force, ForceMax, ForceRadius, forceMode, TimeToGetFullForce,
           delay, LRGrAnim);
    // `fallOff` divides by this radius.
    if (ForceRadius <= 0)
        fail("{} needs a ForceRadius above 0", object().path());
    if (RotateTowardsObject && !ForwardDirectionObject)
        fail("{} needs a ForwardDirectionObject to turn by", object().path());
}

void FollowRocketScript::awake() {
    // The body may be missing, in which case `fixedUpdate` doesn't pursue.
    body_ = object().find<RigidBody>();
}

void FollowRocketScript::start() {
    InitSpeedForceEtc();
    listenToZones();
}

void FollowRocketScript::InitSpeedForceEtc() {
    rampedForce_ = 0;
    currentSpeed_ = 0;
    previousPosition_ = object().position2D();
    // The direction is taken once and kept, so this mode no longer needs the object afterwards.
    if (followMode == FollowMode::ObjectOnStart && followObject)
        initialDirVec_ = followObject->position2D() - object().position2D();
    initialSpeed_ = drawBetween(Speed, SpeedMax);
    SetCurrentForce();
    currentRotateSpeed_ = drawBetween(RotateSpeed, RotateSpeedMax);
}

void FollowRocketScript::SetCurrentForce() {
    // Leaves the ramp alone, so a force changed in flight is approached from the present value
    // rather than from 0.
    currentForce = drawBetween(Force, ForceMax);
}

void FollowRocketScript::onActivated() {
    rampedForce_ = 0;
    delayLeft_ = delay;
    // Movement made while inactive must not count as the first stride of the gravity line.
    previousPosition_ = object().position2D();
    SetGravityLineRendererActive(true);
    updateGravityLine();
    m_callbackOnTriggerActivate.emit();
}

void FollowRocketScript::onDeactivated() {
    currentSpeed_ = 0;
    SetGravityLineRendererActive(false);
}

void FollowRocketScript::fixedUpdate() {
    // `targetVector` reads its target without a check, so it may be called only once the target is
    // known to exist.
    if (!waitForTrigger && body_ && playerRocket() && !targetIsGone()) {
        // The step that uses up the delay already pursues, and a delay of 0 holds nothing back.
        delayLeft_ = std::max(0.f, delayLeft_ - step);
        if (delayLeft_ > 0)
            return;
        pursue();
        updateGravityLine();
    }
    // Stands outside the branch above, which is skipped when the rocket or the target is gone,
    // just when the line has to go.
    if (LRGrAnim && (!rocketIsWhole() || targetIsGone()))
        hideGravityLine();
}

bool FollowRocketScript::targetIsGone() const {
    if (followMode == FollowMode::ObjectOnStart)
        return false;
    return followMode == FollowMode::Object ? !followObject : !playerRocketBody();
}

Vec2 FollowRocketScript::targetVector() const {
    switch (followMode) {
    case FollowMode::Rocket: return playerRocketBody()->position2D() - object().position2D();
    // The operands are swapped, so the vector points away from the rocket while its length is
    // still the distance.
    case FollowMode::RocketOpposite: return object().position2D() - playerRocketBody()->position2D();
    case FollowMode::Object: return followObject->position2D() - object().position2D();
    case FollowMode::ObjectOnStart: return initialDirVec_;
    }
    fail("Not implemented follow mode: {}", enumName(followMode));
}

void FollowRocketScript::pursue() {
    const Vec2 toTarget = targetVector();
    // Turning applies only to the two modes that head for a live target. The others push straight
    // along their vector.
    if (!RotateTowardsObject || (followMode != FollowMode::Rocket && followMode != FollowMode::Object)) {
        push(normalized(toTarget), glm::length(toTarget));
        return;
    }
    // The push follows the way the object faces, not the target, so it flies a curve while it
    // turns. The distance is still that to the target.
    const Vec2 forward = ForwardDirectionObject->position2D() - object().position2D();
    push(normalized(forward), glm::length(toTarget));
    const float turn = deltaAngle(angleOf(forward), angleOf(toTarget));
    // With steps of 0.02 s, a rotation speed of 1.5 closes 3 % of the remaining angle per step, so
    // the turn slows as it nears the target. The clamp keeps a large speed from turning past it.
    body_->moveRotation(object().angle() + turn * clamp01(currentRotateSpeed_ * step));
}

void FollowRocketScript::push(Vec2 direction, float distance) {
    switch (moveMode) {
    case MoveMode::Speed:
        // Each step builds on the last ramped value, so a fresh ramp needs a reset: speed gets it
        // on deactivation, force on activation.
        currentSpeed_ = rampUp(currentSpeed_, initialSpeed_, TimeToGetFullSpeed, step);
        body_->movePosition(object().position2D() + direction * currentSpeed_ * step);
        return;
    case MoveMode::Force:
        rampedForce_ = rampUp(rampedForce_, currentForce, TimeToGetFullForce, step);
        // The step length is a factor here, so with steps of 0.02 s a full force of 100 adds a
        // force of 2 before any fall-off.
        body_->addForce(direction * rampedForce_ * fallOff(distance) * step);
        return;
    case MoveMode::Impulse:
        body_->addImpulse(direction * currentForce);
        // Another step would push again, so the mover switches itself off. Neither ramp nor
        // fall-off applies to an impulse.
        TriggerDeactivate();
        return;
    }
    fail("Not implemented move mode: {}", enumName(moveMode));
}

float FollowRocketScript::fallOff(float distance) const {
    // The vector of that mode keeps its length from the start, so it says nothing about the
    // present distance.
    if (followMode == FollowMode::ObjectOnStart && forceMode != ForceMode::Constant)
        fail("Follow mode: {} is not compatible with force mode: {}", enumName(followMode), enumName(forceMode));
    // At distance 4 with radius 10 this is 0.4: linear gives 0.6 and squared 0.36, their inverses
    // 0.4 and 0.16. From the radius outwards the plain modes give 0 and the inverse ones 1.
    const float far = clamp01(distance / ForceRadius);
    switch (forceMode) {
    case ForceMode::Constant: return 1;
    case ForceMode::Linear: return 1 - far;
    case ForceMode::InverseLinear: return far;
    case ForceMode::Squared: return (1 - far) * (1 - far);
    case ForceMode::InverseSquared: return far * far;
    }
    fail("Not implemented force mode: {}", enumName(forceMode));
}

void FollowRocketScript::SetGravityLineRendererActive(bool active) {
    if (LRGrAnim)
        LRGrAnim->fade(active);
}

void FollowRocketScript::hideGravityLine() {
    // Called on step after step while the target is gone, so it must not begin a fade that is
    // already running or done.
    if (LRGrAnim->isShown() && !LRGrAnim->FadeInOutCoroutineIsRunning())
        LRGrAnim->fade(false);
}

void FollowRocketScript::updateGravityLine() {
    if (!LRGrAnim || !rocketIsWhole() || targetIsGone() || followMode == FollowMode::ObjectOnStart)
        return;
    const bool followsObject = followMode == FollowMode::Object;
    const Vec3 target = followsObject ? followObject->position() : playerRocketBody()->position();
    // A followed object is treated as standing still, so its end of the line gets no lead.
    const Vec3 targetAhead =
        target + Vec3(followsObject ? Vec2(0) : Vec2(playerRocket()->velocityVec), 0) * lineLeadSteps;
    const Vec3 own = object().position();
    // Reads the last position and stores the new one together, so the stride is the movement since
    // the previous call. A stride of 0.1 puts the control point 1.5 ahead.
    const Vec2 stride = Vec2(own) - std::exchange(previousPosition_, Vec2(own));
    // When fleeing, the line runs from this object to the rocket, with no lead at its own end.
    // Otherwise it runs from the target to this object.
    if (followMode == FollowMode::RocketOpposite)
        LRGrAnim->curve.points = {own, own, targetAhead, target};
    else
        LRGrAnim->curve.points = {target, targetAhead, own + Vec3(stride, 0) * lineLeadSteps, own};
}

}  // namespace tq
