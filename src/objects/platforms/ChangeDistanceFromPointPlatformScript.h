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

    /// The unit vector along the ray, inwards or outwards, that leads to the distance being approached.
    Vec2 CalculateDirectionVector(Vec2 from) const;

    void fields(Fields& f) override;

private:
    void prepare() override;
    Vec2 placeFor(const SceneObject& waypoint) const override;

    /// How much further from `Pivot` the waypoint being approached lies than `from`.
    float gapToTarget(Vec2 from) const;
};

}  // namespace tq
