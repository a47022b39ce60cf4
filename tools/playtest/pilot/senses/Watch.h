#pragma once

#include "playtest/pilot/route/Condition.h"
#include "playtest/pilot/senses/Tracker.h"

#include <map>

namespace tq {

/// The level's objects that a route names, tracked from the first time they are asked for.
class Watch {
public:
    /// Once for each decision.
    void observe();

    /// `path` is a name, or several such as "Door/Hinge". Throws when the level has no such object.
    const Tracker& tracker(const std::string& path);

    /// Starts tracking, so that the object's speed is known by the time it matters. It need not exist yet.
    void prepare(const std::string& path);

    bool holds(const Condition& condition, float levelTime, Vec2 rocket);

private:
    float measure(const Condition& condition, Vec2 rocket);

    std::map<std::string, Tracker> trackers_;
};

}  // namespace tq
