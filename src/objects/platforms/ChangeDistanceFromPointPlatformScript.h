#pragma once

#include "objects/platforms/WaypointScript.h"

namespace tq {

/// Slides the platform's pivot point along the ray from `Pivot`. Only the waypoints' distances from `Pivot` matter.
class ChangeDistanceFromPointPlatformScript : public WaypointScript {
public:
    Ref<SceneObject> Pivot;
    float TimeToCalcSpeed = 0;  ///< For the whole chain of waypoints.
    bool SetTimeToCalcSpeedOnStart = false;

    MotionKind kind() const override { return MotionKind::ChangeDistance; }
    void CalculateSpeedFromTime();
    void Move(float deltaTime) override;

    void fields(Fields& f) override;

private:
    void prepare() override;
    Vec2 placeFor(const SceneObject& waypoint) const override;
};

}  // namespace tq
