/*
 * Brings the spin speed up towards `rotationSpeed` once the delay is used up, and has the
 * controller turn the platform by the resulting angle.
 */
#include "objects/platforms/RotatingPlatformScript.h"

#include "objects/Ramp.h"
#include "platform/scene/Fields.h"

namespace tq {

REGISTER_COMPONENT(RotatingPlatformScript);

void RotatingPlatformScript::fields(Fields& f) {
    MotionScript::fields(f);
    FIELDS(f, rotationSpeed, TimeToGetFullRotation, DeactivateTriggerList, DisableWaitingForTriggerOnStart);
}

Vec3 RotatingPlatformScript::RotatePointAroundPivot(Vec3 point, Vec3 pivot, Vec3 angles) {
    // The offset from the pivot is turned, then added back: (3, 1) about (1, 1) by 90 degrees
    // around z becomes (1, 3).
    return pivot + rotationFromEuler(angles) * (point - pivot);
}

void RotatingPlatformScript::step(float deltaTime) {
    if (consumeDelay(deltaTime))
        Rotate(deltaTime);
}

void RotatingPlatformScript::Rotate(float deltaTime) {
    currentRotation = rampUp(currentRotation, rotationSpeed, TimeToGetFullRotation, Time::fixedDeltaTime);
    controller().turnBy(currentRotation * deltaTime);
}

}  // namespace tq
