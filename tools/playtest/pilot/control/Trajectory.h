#pragma once

#include "platform/base/Math.h"

#include <span>
#include <vector>

namespace tq {

struct Waypoint {
    Vec2 position;
    float speed = 10;   ///< The limit on the way here.
    float radius = 6;   ///< The turn begins this far before it, and ends as far after it.
    float agility = 1;  ///< Scales how hard the rocket speeds up, brakes and turns on the way here.
    int line = 0;       ///< Of the route.
};

/// A timed way through waypoints that the rocket can fly: corners are rounded, speed changes are within its means,
/// and it ends at rest on the last waypoint.
class Trajectory {
public:
    /// Stays at one place.
    explicit Trajectory(Vec2 place = {}) : samples_{{place}} {}
    Trajectory(Vec2 start, Vec2 velocity, std::span<const Waypoint> waypoints);

    float duration() const;
    Vec2 at(float time) const;

    /// Of the waypoint that is being flown to.
    int lineAt(float time) const;

private:
    struct Sample {
        Vec2 position;
        int line = 0;
    };

    std::vector<Sample> samples_;
};

}  // namespace tq
