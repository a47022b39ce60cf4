#pragma once

#include "playtest/pilot/route/Route.h"
#include "playtest/pilot/senses/Lookout.h"
#include "playtest/pilot/senses/Watch.h"

namespace tq {

/// Follows a route by choosing, ten times a second, which engines fire. It only looks at the game.
class Pilot {
public:
    Pilot(const Route& route, RocketScript& rocket);

    /// `delay` is the simulated time that passes before the choice takes effect. Throws when the route cannot be flown.
    Engines decide(float levelTime, float delay);

    /// The route's line that is being flown.
    int line() const;

    /// Where the middle of the rocket should be now.
    Vec2 aim() const { return aimAt(0); }
    const Airframe& airframe() const { return airframe_; }

private:
    /// The last stretch of a landing.
    struct Descent {
        float height = 0;  ///< Wanted, of the feet above the ground.
        float speed = 0;
        float heldFor = 0;
    };

    void feel();
    void advanceRoute();
    void advanceClock();
    Outlook lookAhead(float delay) const;

    // Each kind of step begins once, and then is asked at each decision whether it is done.
    void begin(const Route::Travel& travel);
    void begin(const Route::Wait& wait);
    void begin(const Route::Follow& follow);
    void begin(const Route::Land& land);
    void begin(const Route::Care& care) { avoids_ = care.avoids; }
    bool isDone(const Route::Travel& travel);
    bool isDone(const Route::Wait& wait);
    bool isDone(const Route::Land& land);
    static bool isDone(const auto&) { return true; }

    void setOff(std::span<const Waypoint> waypoints);
    void holdStill();
    bool isOverdue() const;
    bool hasArrived() const;
    float groundLevel() const;
    void descend();

    Vec2 toWorld(Vec2 place, float secondsAhead) const;
    Vec2 toFrame(Vec2 worldPoint, float secondsAhead = 0) const;
    Vec2 aimAt(float secondsAhead) const;
    float error() const { return glm::distance(airframe_.center(), aim()); }

    const Route& route_;
    Airframe airframe_;
    FlightModel model_;
    Watch watch_;
    Lookout lookout_;
    Tracker deck_;

    std::size_t step_ = 0;
    bool stepBegun_ = false;
    float levelTime_ = 0;
    float stepStart_ = 0;

    const Tracker* frame_ = nullptr;  ///< What places are measured from; null for the world.
    bool frameTurns_ = false;
    Trajectory trajectory_;
    float setOffTime_ = 0;
    float clock_ = 0;  ///< Along the trajectory. It slows down while the rocket lags.
    float clockRate_ = 1;
    std::optional<Descent> descent_;
    float landingHeight_ = 0;  ///< Of the rocket's middle on the ground, in the frame.

    bool avoids_ = true;
    bool resting_ = true;  ///< On the ground, or falling on purpose: the engines stay off.
    float restingSince_ = 0;
    std::optional<float> liftOff_;  ///< When it last left the ground.
    bool teleported_ = false;
    bool inFreeFlight_ = false;
    Motion motion_;
    std::optional<Motion> expected_;
    Plan plan_;
};

}  // namespace tq
