#pragma once

#include "objects/platforms/MotionScript.h"

namespace tq {

/// Spins the platform about its pivot point. After a stop it resumes at the speed that it had reached.
class RotatingPlatformScript : public MotionScript {
public:
    float rotationSpeed = 0;  ///< Degrees per second, counter-clockwise.
    float TimeToGetFullRotation = 0;
    bool DisableWaitingForTriggerOnStart = false;
    float currentRotation = 0;  ///< The speed reached.

    static Vec3 RotatePointAroundPivot(Vec3 point, Vec3 pivot, Vec3 angles);

    MotionKind kind() const override { return MotionKind::Rotating; }
    void Rotate(float deltaTime);

    void fields(Fields& f) override;

private:
    void step(float deltaTime) override;
    bool startsUnasked() const override { return DisableWaitingForTriggerOnStart; }
};

}  // namespace tq
