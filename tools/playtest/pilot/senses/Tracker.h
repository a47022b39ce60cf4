#pragma once

#include "platform/base/Math.h"
#include "platform/base/Ref.h"

namespace tq {

class SceneObject;

/// Watches an object and guesses where it is going. Without one it stands for the world; when its object is
/// destroyed, it rests where that was.
class Tracker {
public:
    Tracker() = default;
    explicit Tracker(SceneObject& object);

    /// Once for each decision.
    void observe();

    Vec2 position(float secondsAhead = 0) const;
    float angle(float secondsAhead = 0) const { return angle_ + spin_ * secondsAhead; }

    /// Of the point of the object that is at this place in the world.
    Vec2 velocityAt(Vec2 worldPoint) const;
    Vec2 velocity() const { return velocity_; }
    float spin() const { return spin_; }

private:
    Ref<SceneObject> object_;
    float time_ = 0;
    Vec2 position_;
    Vec2 meanVelocity_;  ///< Between the last two looks.
    Vec2 meanAcceleration_;
    Vec2 velocity_;
    Vec2 acceleration_;
    float angle_ = 0;
    float spin_ = 0;
};

}  // namespace tq
