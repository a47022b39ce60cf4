#pragma once

#include "objects/platforms/MotionScript.h"

namespace tq {

/// Swings the platform's pivot point around another object, which may move: a gondola, an arm, a hinged door.
class MoveRotatePlatformScript : public MotionScript {
public:
    enum class Rotation { FullCircleLooping, LimitedAngleLooping, LimitedAngleNonLooping };

    Ref<SceneObject> centerObject;  ///< A marker at the pivot point, and no child of the platform. It is what swings.
    Ref<SceneObject> pivotObject;
    Rotation rotation = Rotation::FullCircleLooping;
    float rotateAngle = 0;    ///< The limit; its sign is the direction, also of a full circle.
    float rotationSpeed = 0;  ///< Degrees per second; the sign is ignored.
    bool isSelfRotate = false;
    float selfRotateAngleRatio = 1;  ///< The platform's own turn for each degree of swing.
    float RotateOnStartAngle = 0;
    float RotateOnStartSelfAngle = 0;
    float currentAngleRotated = 0;
    bool isRotatingTowardsTargetAngle = true;
    bool ReverseOnTriggerDeactivate = false;  ///< A deactivation turns it back instead of stopping it.
    float ReverseOnTriggerDeactivateSpeedMultiplier = 1;
    bool finishedLimitedAngleRotation = false;

    MotionKind kind() const override { return MotionKind::MoveRotate; }
    void MoveRotate(float deltaTime);
    void TriggerActivate() override;
    void TriggerDeactivate() override;

    void fields(Fields& f) override;

private:
    void prepare() override;
    void step(float deltaTime) override;
    float nextAngle(float stride);
    void swingMarker(float degrees) const;
    void reverse();

    Vec3 pivotPrevPos_;
    bool reversed_ = false;
};

}  // namespace tq
