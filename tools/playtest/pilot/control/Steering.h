#pragma once

#include "playtest/pilot/control/FlightModel.h"

#include <array>
#include <vector>

namespace tq {

/// How many decisions the pilot thinks ahead.
constexpr int horizon = 12;

/// Where the centre of mass should be at one moment.
struct Goal {
    Vec2 position;
    Vec2 velocity;
    Vec2 acceleration;
};

/// A flat surface that one spot of the rocket must keep away from.
struct Wall {
    Vec2 spot;  ///< On the upright rocket, from its centre of mass.
    Vec2 point;
    Vec2 normal;
};

/// What lies ahead, at the end of each coming decision.
struct Outlook {
    std::array<Goal, horizon> goals;
    std::array<std::vector<Wall>, horizon> walls;
    bool touchingDown = false;  ///< Then an even speed matters more than the exact place.
    bool liftingOff = false;
};

struct Plan {
    Engines engines;  ///< Until the next decision.
    std::array<Motion, horizon> motions;
};

/// Searches the sequences of engine states for the one that follows the goals best.
Plan steer(const FlightModel& model, const Motion& now, const Outlook& outlook);

}  // namespace tq
