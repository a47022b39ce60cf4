/*
 * Begins and ends the travel, wait and follow steps of a route. Movement goes through setOff,
 * which lays a trajectory from the rocket's present place and velocity and restarts the clock that
 * hasArrived and isOverdue read. Steps that take too long end by throwing.
 */
#include "playtest/pilot/Pilot.h"

#include "platform/base/Error.h"

namespace tq {
namespace {

constexpr float arrivalDistance = 1.2f;

/// Seconds that a stretch may take longer than planned.
constexpr float patience = 12;
constexpr float longestWait = 120;

}  // namespace

void Pilot::setOff(std::span<const Waypoint> waypoints) {
    const Vec2 center = airframe_.center();
    const Vec2 place = toFrame(center);
    // Comparing places in the frame now and one interval later leaves out the frame's own motion:
    // a rocket that drifts along with its frame sets off at speed 0.
    const Vec2 velocity =
        (toFrame(center + motion_.velocity * decisionInterval, decisionInterval) - place) / decisionInterval;
    trajectory_ = Trajectory(place, velocity, waypoints);
    setOffTime_ = levelTime_;
    clock_ = 0;
    clockRate_ = 1;
    // A rocket that was falling with its engines off is resting too, but it does not lift off.
    if (std::exchange(resting_, false) && !inFreeFlight_)
        liftOff_ = levelTime_;
    descent_.reset();
}

void Pilot::holdStill() {
    // Must be read before setOff, which clears `resting_`. On the ground the engines then stay
    // off, while in the air they come back on.
    const bool onGround = resting_ && !inFreeFlight_;
    setOff(std::array{Waypoint{.position = toFrame(airframe_.center()), .speed = 4}});
    resting_ = onGround;
}

bool Pilot::isOverdue() const {
    return levelTime_ - setOffTime_ > trajectory_.duration() + patience;
}

bool Pilot::hasArrived() const {
    // The blend at the end of a trajectory creeps over its last few hundredths of a unit.
    constexpr float creep = 0.5f;
    if (clock_ >= trajectory_.duration() - creep && error() < arrivalDistance)
        return true;
    if (isOverdue())
        fail("stuck {:.1f} units from where it should be", error());
    return false;
}

void Pilot::begin(const Route::Travel& travel) {
    setOff(travel.waypoints);
}

bool Pilot::isDone(const Route::Travel& travel) {
    if (!travel.intoTeleport)
        return hasArrived();
    // Clearing the flag tells advanceRoute that this teleport was expected. Holding still replaces
    // the trajectory, which would lead back to the entrance.
    if (std::exchange(teleported_, false)) {
        holdStill();
        return true;
    }
    if (isOverdue())
        fail("no teleport took the rocket");
    return false;
}

void Pilot::begin(const Route::Wait& wait) {
    resting_ |= wait.enginesOff;
}

bool Pilot::isDone(const Route::Wait& wait) {
    const float waited = levelTime_ - stepStart_;
    const auto holds = [this](const Condition& test) { return watch_.holds(test, levelTime_, airframe_.center()); };
    // Half an interval of slack keeps rounding from costing a whole extra decision.
    if (waited + decisionInterval / 2 < wait.seconds || !std::ranges::all_of(wait.conditions, holds)) {
        if (waited > wait.seconds + longestWait)
            fail("waited {} s in vain", longestWait);
        return false;
    }
    if (wait.enginesOff)
        holdStill();
    return true;
}

void Pilot::begin(const Route::Follow& follow) {
    frame_ = follow.object.empty() ? nullptr : &watch_.tracker(follow.object);
    frameTurns_ = follow.turning;
    // The frame has to be in place first, since the new trajectory is laid in its coordinates.
    holdStill();
}

}  // namespace tq
