/*
 * Swings the marker centerObject around pivotObject and puts the platform's pivot point where the
 * marker is, optionally turning the platform as well. Each step computes the next angle within the
 * limits and applies just the difference from the last one. Zones can start and stop the swing or,
 * with ReverseOnTriggerDeactivate, send it back and forth at different speeds.
 */
#include "objects/platforms/MoveRotatePlatformScript.h"

#include "objects/platforms/RotatingPlatformScript.h"
#include "platform/scene/Fields.h"

namespace tq {

REGISTER_COMPONENT(MoveRotatePlatformScript);

void MoveRotatePlatformScript::fields(Fields& f) {
    MotionScript::fields(f);
    FIELDS(f, centerObject, pivotObject, rotation, rotateAngle, rotationSpeed, isSelfRotate, selfRotateAngleRatio,
           RotateOnStartAngle, RotateOnStartSelfAngle, currentAngleRotated, isRotatingTowardsTargetAngle,
           DeactivateTriggerList, ReverseOnTriggerDeactivate, ReverseOnTriggerDeactivateSpeedMultiplier);
    if (!centerObject || !pivotObject)
        fail("{} needs a centerObject and a pivotObject", object().path());
    if (ReverseOnTriggerDeactivateSpeedMultiplier == 0)
        fail("{} cannot reverse with a speed multiplier of 0", object().path());
}

void MoveRotatePlatformScript::prepare() {
    // Taken before anything moves, as the first step measures the pivot's own movement from here.
    pivotPrevPos_ = pivotObject->position();
    if (RotateOnStartAngle == 0 && RotateOnStartSelfAngle == 0)
        return;
    // currentAngleRotated does not include this turn, so the limits are counted on top of it.
    swingMarker(RotateOnStartAngle);
    controller().turnBy(RotateOnStartSelfAngle * selfRotateAngleRatio);
    controller().movePivotTo(centerObject->position2D());
    controller().jumpToPose();
}

void MoveRotatePlatformScript::step(float deltaTime) {
    if (consumeDelay(deltaTime))
        MoveRotate(deltaTime);
}

void MoveRotatePlatformScript::MoveRotate(float deltaTime) {
    if (finishedLimitedAngleRotation || !centerObject || !pivotObject)
        return;
    // The sign of rotationSpeed is dropped; the direction comes from isRotatingTowardsTargetAngle
    // and the sign of rotateAngle.
    const float angle = nextAngle(std::abs(rotationSpeed * deltaTime));
    const float turn = angle - std::exchange(currentAngleRotated, angle);

    // The pivot may itself be moving. The marker is carried along before it is swung, or its
    // distance from the pivot would change.
    centerObject->setPosition(centerObject->position() + pivotObject->position() - pivotPrevPos_);
    pivotPrevPos_ = pivotObject->position();
    swingMarker(turn);
    if (isSelfRotate)
        controller().turnBy(turn * selfRotateAngleRatio);
    controller().movePivotTo(centerObject->position2D());
}

/// At a limit the swing finishes, or spends the rest of the stride on the way back.
float MoveRotatePlatformScript::nextAngle(float stride) {
    float angle = currentAngleRotated;
    const float limit = isRotatingTowardsTargetAngle ? rotateAngle : 0;
    const float room = std::abs(limit - angle);
    // A full circle has no limits, and its angle simply goes on growing. A stride that lands
    // exactly on a limit stays there, and the next step finishes or turns round.
    if (rotation != Rotation::FullCircleLooping && stride > room) {
        if (rotation == Rotation::LimitedAngleNonLooping) {
            finishedLimitedAngleRotation = true;
            return limit;
        }
        // With a rotateAngle of 90, a stride of 8 from 85 uses 5 to reach the limit and the other
        // 3 on the way back, ending at 87.
        angle = limit;
        stride -= room;
        isRotatingTowardsTargetAngle = !isRotatingTowardsTargetAngle;
    }
    // A negative rotateAngle mirrors the swing: at -10, a stride of 4 leads to -14 on the way out
    // and to -6 on the way back.
    return angle + (isRotatingTowardsTargetAngle ? stride : -stride) * signOf(rotateAngle);
}

void MoveRotatePlatformScript::swingMarker(float degrees) const {
    centerObject->setPosition(RotatingPlatformScript::RotatePointAroundPivot(
        centerObject->position(), pivotObject->position(), Vec3(0, 0, degrees)));
    centerObject->setAngle(centerObject->angle() + degrees);
}

void MoveRotatePlatformScript::TriggerActivate() {
    MotionScript::TriggerActivate();
    if (!ReverseOnTriggerDeactivate)
        return;
    finishedLimitedAngleRotation = false;
    // Only a swing that a deactivation sent back is turned round, so a first activation changes
    // neither direction nor speed. A speed of 30 with a multiplier of 2 goes back at 60 and
    // returns to 30 here.
    if (std::exchange(reversed_, false)) {
        reverse();
        rotationSpeed /= ReverseOnTriggerDeactivateSpeedMultiplier;
    }
}

void MoveRotatePlatformScript::TriggerDeactivate() {
    if (!ReverseOnTriggerDeactivate) {
        MotionScript::TriggerDeactivate();
        return;
    }
    // The base method is not called in this mode, so the script keeps being stepped. A swing that
    // had finished at its limit needs the flag cleared to be able to move back.
    finishedLimitedAngleRotation = false;
    reversed_ = true;
    reverse();
    rotationSpeed *= ReverseOnTriggerDeactivateSpeedMultiplier;
}

void MoveRotatePlatformScript::reverse() {
    isRotatingTowardsTargetAngle = !isRotatingTowardsTargetAngle;
}

}  // namespace tq
