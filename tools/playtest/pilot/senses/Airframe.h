#pragma once

#include "platform/base/Ref.h"
#include "platform/physics/Queries.h"
#include "playtest/pilot/control/FlightModel.h"

#include <array>

namespace tq {

class RigidBody;
class RocketScript;

/// The rocket as the pilot feels it, as of the last physics step. It only reads.
class Airframe {
public:
    /// A round part of the outline, on the upright rocket, from its centre of mass.
    struct Spot {
        Vec2 place;
        float radius = 0;
        bool underneath = false;
    };

    static constexpr std::size_t spotCount = 7;

    /// Measures the rocket, which must stand upright.
    explicit Airframe(RocketScript& rocket);

    Motion motion() const;
    FlightModel model(bool hardcore) const;

    /// With the legs out, since they swing out near anything solid.
    const std::array<Spot, spotCount>& outline() const { return outline_; }

    /// From the centre of mass up to the middle between nose and feet, which is the point that follows a route.
    float centerHeight() const { return centerHeight_; }

    /// From that middle down to the feet.
    float halfHeight() const { return halfHeight_; }
    Vec2 center() const { return motion().position + Vec2(0, centerHeight_); }

    /// How far the outline is from the nearest solid thing; `reach` at most.
    float clearance(float reach) const;

    /// The solid colliders that are not the rocket's own.
    const QueryFilter& obstacles() const { return obstacles_; }

    static Vec2 placeOf(const Spot& spot, const Motion& motion);

private:
    /// Those that have not broken off.
    std::vector<const RigidBody*> parts() const;

    Ref<RocketScript> rocket_;
    QueryFilter obstacles_;
    std::array<Spot, spotCount> outline_;
    Vec2 centerOfMass_;  ///< In the body, with the legs out.
    float centerHeight_ = 0;
    float halfHeight_ = 0;
};

}  // namespace tq
