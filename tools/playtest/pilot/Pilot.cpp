/*
 * Turns a route into a choice of engines, one decision at a time. decide works in a fixed order:
 * it measures the motion and corrects the flight model, moves the clock along the trajectory,
 * begins and ends route steps, and then has steer search for engines that meet the goals ahead.
 * The prediction it stores last is what the next call measures against, so calls must come one
 * decisionInterval apart. Trajectories are kept in the coordinates of `frame_`, and toWorld and
 * toFrame convert between these and the world.
 */
#include "playtest/pilot/Pilot.h"

#include "core/GameController.h"

namespace tq {
namespace {

/// Further than any flight comes in one decision.
constexpr float teleportJump = 4;

constexpr float touchingDistance = 0.25f;
constexpr float liftOffTime = 1.2f;

}  // namespace

Pilot::Pilot(const Route& route, RocketScript& rocket)
    : route_(route), airframe_(rocket), model_(airframe_.model(game().global.hardcore)), deck_(*game().LandingSite),
      trajectory_(airframe_.center()), motion_(airframe_.motion()) {
    plan_.motions.fill(motion_);
    // Objects named anywhere in the route are prepared now, so watch_.observe covers them from the
    // first decision and not just from the step that needs them.
    for (const Route::Step& step : route.steps) {
        if (const auto* follow = std::get_if<Route::Follow>(&step.action))
            watch_.prepare(follow->object);
        if (const auto* wait = std::get_if<Route::Wait>(&step.action))
            for (const Condition& condition : wait->conditions)
                watch_.prepare(condition.object);
    }
}

Engines Pilot::decide(float levelTime, float delay) {
    levelTime_ = levelTime;
    feel();
    advanceClock();
    advanceRoute();

    // The previous engines go on working during the delay, so the search starts from where they
    // will have brought the rocket. With a delay of 0.02, `expected_` is made of 0.02 s with the
    // old choice and 0.08 s with the new one.
    const Motion start = model_.after(motion_, plan_.engines, delay);
    if (resting_) {
        plan_.engines = {};
        plan_.motions.fill(motion_);
    } else {
        Outlook outlook = lookAhead(delay);
        // `plan_` still holds the previous decision's motions here.
        if (avoids_)
            lookout_.findWalls(airframe_, plan_, outlook);
        plan_ = steer(model_, start, outlook);
    }
    expected_ = model_.after(start, plan_.engines, decisionInterval - delay);
    return plan_.engines;
}

int Pilot::line() const {
    const Route::Step& step = route_.steps[step_];
    // Until a step has begun, the trajectory belongs to an earlier one and its lines would
    // mislead.
    return stepBegun_ && std::holds_alternative<Route::Travel>(step.action) ? trajectory_.lineAt(clock_) : step.line;
}

void Pilot::feel() {
    watch_.observe();
    deck_.observe();
    motion_ = airframe_.motion();
    // There is no expectation at the first decision, and so no teleport either.
    teleported_ = expected_ && glm::distance(motion_.position, expected_->position) > teleportJump;
    if (teleported_)
        plan_.motions.fill(motion_);

    // What the ground does to the rocket says nothing about the air.
    const bool free = airframe_.clearance(1) > touchingDistance;
    // Learning needs free flight at both ends of the interval. As `inFreeFlight_` starts out
    // false, `expected_` has been set by the time it is read.
    if (std::exchange(inFreeFlight_, free) && free && !teleported_)
        model_.learn(*expected_, motion_, plan_.engines);
}

void Pilot::advanceClock() {
    constexpr float lagBegins = 1.5f;
    constexpr float lagStops = 5;
    constexpr float rateStep = 0.06f;
    clock_ += clockRate_ * decisionInterval;

    // A rocket that has been carried ahead goes on from where it is.
    constexpr float leastGain = 0.1f;
    const auto errorAt = [this](float time) {
        return glm::distance(airframe_.center(), toWorld(trajectory_.at(time), 0));
    };
    // Each pass must bring the error down by more than 0.1, so the loop comes to an end.
    while (errorAt(clock_) > lagBegins && errorAt(clock_ + decisionInterval) < errorAt(clock_) - leastGain)
        clock_ += decisionInterval;

    // An error of 1.5 asks for full speed, 3.25 for half and 5 for a standstill. The rate moves by
    // at most 0.06 per decision, so the aim does not jerk.
    clockRate_ = moveTowards(clockRate_, 1 - inverseLerp(lagBegins, lagStops, error()), rateStep);
}

void Pilot::advanceRoute() {
    // Steps that are done at once, such as a change of care, pass within a single decision.
    while (true) {
        const auto& action = route_.steps[step_].action;
        if (!stepBegun_) {
            stepStart_ = levelTime_;
            std::visit([this](const auto& kind) { begin(kind); }, action);
            stepBegun_ = true;
        }
        if (!std::visit([this](const auto& kind) { return this->isDone(kind); }, action))
            break;
        ++step_;
        stepBegun_ = false;
    }
    // A travel step that expects the teleport has cleared the flag by now.
    if (teleported_)
        fail("teleported where the route does not say \"teleport\"");
}

Outlook Pilot::lookAhead(float delay) const {
    constexpr float dt = decisionInterval;
    Outlook outlook{.touchingDown = descent_.has_value(),
                    .liftingOff = liftOff_ && levelTime_ < *liftOff_ + liftOffTime};
    for (std::size_t k = 0; k < horizon; ++k) {
        const float ahead = delay + float(k + 1) * dt;
        const Vec2 here = aimAt(ahead);
        const Vec2 back = aimAt(ahead - dt) - here;
        const Vec2 onward = aimAt(ahead + dt) - here;
        // Velocity and acceleration are central differences of three aims. If x is 0.1 less one
        // interval before and 0.3 more one after, the velocity is 0.4 / 0.2 = 2 and the
        // acceleration 0.2 / 0.01 = 20. Sampling aimAt brings in the movement of the frame and the
        // descent as well.
        outlook.goals[k] = {here - Vec2(0, airframe_.centerHeight()), (onward - back) / (2 * dt),
                            (onward + back) / (dt * dt)};
    }
    return outlook;
}

Vec2 Pilot::aimAt(float secondsAhead) const {
    Vec2 place = trajectory_.at(clock_ + clockRate_ * secondsAhead);
    // A descent overrides the trajectory's height: from 1.6 at speed 1, the aim half a second
    // ahead is 1.1 above the landing height.
    if (descent_)
        place.y = landingHeight_ + descent_->height - descent_->speed * secondsAhead;
    return toWorld(place, secondsAhead);
}

Vec2 Pilot::toWorld(Vec2 place, float secondsAhead) const {
    if (!frame_)
        return place;
    return frame_->position(secondsAhead) + (frameTurns_ ? rotated(place, frame_->angle(secondsAhead)) : place);
}

Vec2 Pilot::toFrame(Vec2 worldPoint, float secondsAhead) const {
    if (!frame_)
        return worldPoint;
    // Undoes toWorld for the same moment, so the offset is taken first and turned back second.
    const Vec2 offset = worldPoint - frame_->position(secondsAhead);
    return frameTurns_ ? rotated(offset, -frame_->angle(secondsAhead)) : offset;
}

}  // namespace tq
