#pragma once

#include "objects/platforms/WaypointScript.h"

namespace tq {

/// Carries the platform's pivot point from waypoint to waypoint, passing at most one in a step.
class MovingPlatformScript : public WaypointScript {
public:
    MotionKind kind() const override { return MotionKind::Moving; }
    void Move(float deltaTime) override;

    /// The unit vector to the waypoint being approached; zero on it.
    Vec2 CalculateDirectionVector(Vec2 from) const;

private:
    Vec2 placeFor(const SceneObject& waypoint) const override { return waypoint.position2D(); }
};

}  // namespace tq
