/*
 * Adds the hinge's limits and motor settings to the fields that joints share.
 */
#include "platform/physics/HingeJoint.h"

#include "platform/scene/Fields.h"

namespace tq {

REGISTER_COMPONENT(HingeJoint);

void HingeJoint::fields(Fields& f) {
    Joint::fields(f);
    FIELDS(f, useLimits, lowerAngle, upperAngle, useMotor, motorSpeed, maxMotorTorque);
}

}  // namespace tq
