/*
 * Derives speed, acceleration and spin from where an object was at successive looks, without
 * asking the physics for them. Each look replaces the values of the last, and the guesses about
 * later positions extend the newest ones.
 */
#include "playtest/pilot/senses/Tracker.h"

#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"

#include <utility>

namespace tq {
namespace {

/// As much as both agree on, so that one jolt is not taken for a trend.
float agreed(float a, float b) {
    // For 3 and 5 this is 3, for -2 and -6 it is -2, and for 3 and -5 it is 0.
    return a * b <= 0 ? 0 : (std::abs(a) < std::abs(b) ? a : b);
}

}  // namespace

Tracker::Tracker(SceneObject& object)
    : object_(object), time_(Time::time()), position_(object.position2D()), angle_(object.angle()) {}

void Tracker::observe() {
    const float elapsed = Time::time() - std::exchange(time_, Time::time());
    // A second look at the same time would divide by zero, so it keeps the earlier estimates.
    if (elapsed <= 0)
        return;
    const Vec2 position = object_ ? object_->position2D() : position_;
    const float angle = object_ ? object_->angle() : angle_;

    const Vec2 velocity = (position - std::exchange(position_, position)) / elapsed;
    const Vec2 change = (velocity - std::exchange(meanVelocity_, velocity)) / elapsed;
    const Vec2 lastChange = std::exchange(meanAcceleration_, change);
    acceleration_ = {agreed(change.x, lastChange.x), agreed(change.y, lastChange.y)};
    // The mean velocity belongs to the middle of the interval; half an interval of acceleration
    // brings it up to now. A mean of 4 with an acceleration of 2 over 0.1 seconds gives 4.1.
    velocity_ = velocity + acceleration_ * (elapsed / 2);
    spin_ = deltaAngle(std::exchange(angle_, angle), angle) / elapsed;
}

Vec2 Tracker::position(float secondsAhead) const {
    return position_ + (velocity_ + acceleration_ * (secondsAhead / 2)) * secondsAhead;
}

Vec2 Tracker::velocityAt(Vec2 worldPoint) const {
    // The offset turned by 90 degrees is the direction in which spinning carries the point, and
    // its length scales the speed.
    return velocity_ + rotated(worldPoint - position_, 90) * (spin_ * degToRad);
}

}  // namespace tq
