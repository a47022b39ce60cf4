#pragma once

#include "platform/physics/Joint.h"

namespace tq {

/// A pin through both bodies. Its angle is how far the connected body has turned against this one since they were
/// tied, in degrees counter-clockwise; when tied to the world, how far this body has turned.
class HingeJoint : public Joint {
public:
    /// New limits that leave out the present angle swing the bodies there in about half a second, if the motor's
    /// torque is enough. They never slip back on the way.
    bool useLimits = false;
    float lowerAngle = 0;
    float upperAngle = 0;

    bool useMotor = false;
    float motorSpeed = 0;  ///< Degrees per second.
    float maxMotorTorque = 10000;

    void fields(Fields& f) override;
};

}  // namespace tq
