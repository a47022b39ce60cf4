/*
 * Copies the shared settings into the piston, move-rotate and rotating scripts that it finds,
 * either on waking or when `SetValues` is called. Speeds and times are copied only if their
 * switches are on.
 */
#include "objects/platforms/TrapElementScript.h"

#include "objects/platforms/ChangeDistanceFromPointPlatformScript.h"
#include "objects/platforms/MoveRotatePlatformScript.h"
#include "objects/platforms/RotatingPlatformScript.h"
#include "platform/scene/Fields.h"

namespace tq {

REGISTER_COMPONENT(TrapElementScript);

void TrapElementScript::fields(Fields& f) {
    FIELDS(f, SetInAwake, SetRotationSpeed, RotationSpeed, SetTimeToCalcSpeedForChangeDistance,
           TimeToCalcSpeedForChangeDistance);
}

void TrapElementScript::awake() {
    if (SetInAwake)
        SetValues();
}

void TrapElementScript::SetValues() {
    for (auto* piston : object().findAllInChildren<ChangeDistanceFromPointPlatformScript>()) {
        if (SetTimeToCalcSpeedForChangeDistance)
            piston->TimeToCalcSpeed = TimeToCalcSpeedForChangeDistance;
        // Set whether or not the time is.
        piston->InitStepIndex = 1;
    }
    if (!SetRotationSpeed)
        return;
    for (auto* swing : object().findAllInChildren<MoveRotatePlatformScript>()) {
        swing->rotationSpeed = RotationSpeed;
        // The move-rotate script takes its direction from the sign of the angle, not of the speed:
        // a `RotationSpeed` of -90 needs an angle of -1 as well.
        swing->rotateAngle = signOf(RotationSpeed);
    }
    for (auto* spin : object().findAllInChildren<RotatingPlatformScript>())
        spin->rotationSpeed = RotationSpeed;
}

}  // namespace tq
