#pragma once

#include "platform/base/Math.h"

namespace tq {

/// Seconds between the pilot's decisions: it works the keys no faster than a person could.
constexpr float decisionInterval = 0.1f;

struct Engines {
    bool left = false;
    bool right = false;

    int count() const { return int{left} + int{right}; }

    /// 1 when they turn the rocket counter-clockwise, -1 for clockwise.
    int turn() const { return int{right} - int{left}; }
    bool operator==(const Engines&) const = default;
};

/// Of the rocket's centre of mass.
struct Motion {
    Vec2 position;
    Vec2 velocity;
    float tilt = 0;  ///< Radians from upright, counter-clockwise.
    float spin = 0;
};

/// The rocket as one rigid body: what the pilot expects of it.
struct FlightModel {
    float thrust = 11.8f;  ///< Acceleration from one engine.
    float torque = 2.5f;   ///< Angular acceleration from one engine, in radians.
    float drag = 0.1f;
    float spinDrag = 0.8f;
    Vec2 pull{0, -9.81f};  ///< Gravity, and whatever else has been felt to push.

    Motion after(const Motion& now, Engines engines, float seconds) const {
        const float spinChange = (torque * float(engines.turn()) - spinDrag * now.spin) * seconds;
        const float turn = (now.spin + spinChange / 2) * seconds;
        const float meanTilt = now.tilt + turn / 2;
        const Vec2 nose(-std::sin(meanTilt), std::cos(meanTilt));
        const Vec2 speedChange = (nose * (thrust * float(engines.count())) + pull - drag * now.velocity) * seconds;
        return {now.position + (now.velocity + speedChange / 2.f) * seconds, now.velocity + speedChange,
                now.tilt + turn, now.spin + spinChange};
    }

    /// Corrects `pull` and `torque` by how one decision's free flight differed from what was expected.
    void learn(const Motion& expected, const Motion& actual, Engines engines) {
        constexpr float pullRate = 0.6f;
        constexpr float torqueRate = 0.15f;
        constexpr float largestSurprise = 10;  // More than this was a blow, which will not last.
        const Vec2 surprise = (actual.velocity - expected.velocity) / decisionInterval;
        pull += pullRate * normalized(surprise) * std::min(glm::length(surprise), largestSurprise);
        const float spinSurprise = (actual.spin - expected.spin) / decisionInterval * float(engines.turn());
        torque = clampTo(torque + torqueRate * clampTo(spinSurprise, -1.f, 1.f), 1.f, 8.f);
    }
};

}  // namespace tq
