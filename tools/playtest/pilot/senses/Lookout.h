#pragma once

#include "playtest/pilot/control/Steering.h"
#include "playtest/pilot/senses/Airframe.h"
#include "playtest/pilot/senses/Tracker.h"

namespace tq {

/// Finds the surfaces beside the way that the rocket is about to take.
class Lookout {
public:
    /// Once for each decision. `expected` is the plan of the one before.
    void findWalls(const Airframe& airframe, const Plan& expected, Outlook& outlook);

private:
    struct Sighting {
        Ref<SceneObject> object;
        Tracker tracker;
        bool seen = true;
    };

    struct Surface {
        Vec2 point;
        Vec2 normal;
        Vec2 velocity;
    };

    void watch(const Airframe& airframe, const Airframe::Spot& spot, const Plan& expected, Outlook& outlook);
    std::optional<Surface> surfaceNear(Vec2 place, float secondsAhead, const QueryFilter& filter);
    Vec2 velocityOf(const ColliderHit& hit);

    std::vector<Sighting> sightings_;
};

}  // namespace tq
