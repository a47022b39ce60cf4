#include "playtest/pilot/Pilot.h"

#include "core/GameController.h"
#include "core/rocket/RocketScript.h"
#include "platform/physics/Collider.h"

namespace tq {
namespace {

// Heights are those of the feet above the ground.
constexpr float approachHeight = 1.6f;
constexpr float holdingHeight = 0.7f;

constexpr float approachSpeed = 8;
constexpr float sinkingSpeed = 1;

/// The engines are cut as soon as the fall that is left would end no faster than this.
constexpr float touchdownSpeed = 1.7f;

/// Further to the side than this, it goes round again.
constexpr float largestMiss = 2.5f;

constexpr float longestHold = 4;
constexpr float longestLanding = 40;
constexpr float settlingTime = 0.5f;

}  // namespace

void Pilot::begin(const Route::Land& land) {
    Vec2 place = land.place;
    if (land.onDeck) {
        frame_ = &deck_;
        frameTurns_ = false;
        // The site of an editor level is the platform itself, not a zone on top of it.
        const Rect site = game().LandingSite->get<Collider>().bounds();
        place += toFrame(site.center()) + Vec2(0, std::max(1.f, site.size().y / 2 + 0.5f));
    }
    constexpr float deepest = 30;
    const Vec2 above = toWorld(place, 0);
    const auto ground = raycast(above, above - Vec2(0, deepest), airframe_.obstacles());
    if (!ground)
        fail("there is nothing to land on below {:.1f} {:.1f}", above.x, above.y);

    landingHeight_ = toFrame(ground->point).y + airframe_.halfHeight();
    const Vec2 approach(place.x, landingHeight_ + approachHeight);
    // From the side, it comes in level and then sinks, so as not to graze the edge.
    const Vec2 here = toFrame(airframe_.center());
    const float sideways = std::abs(here.x - approach.x);
    const Vec2 overhead(approach.x, clampTo(here.y, approach.y, approach.y + sideways / 3));
    setOff(std::array{Waypoint{overhead, approachSpeed}, Waypoint{approach, approachSpeed}});
}

bool Pilot::isDone(const Route::Land& land) {
    if (levelTime_ - stepStart_ > longestLanding)
        fail("could not set down");
    if (!descent_ && hasArrived())
        descent_ = Descent{.height = approachHeight};
    if (!descent_)
        return false;

    if (inFreeFlight_ && std::abs(airframe_.center().x - aim().x) > largestMiss) {
        begin(land);
        return false;
    }
    descend();
    if (!resting_ || inFreeFlight_ || game().rocket->standingOnLandSite)
        restingSince_ = levelTime_;
    const float rested = levelTime_ - restingSince_;
    if (land.onDeck && rested > longestHold)
        fail("stands outside the landing zone");
    return !land.onDeck && rested > settlingTime;
}

/// The highest ground under the feet, which on a rocking deck changes all the time.
float Pilot::groundLevel() const {
    constexpr float deepest = 6;
    std::optional<float> highest;
    for (const Airframe::Spot& spot : airframe_.outline()) {
        const Vec2 above(motion_.position.x + spot.place.x, motion_.position.y);
        if (const auto hit = raycast(above, above - Vec2(0, deepest), airframe_.obstacles()); hit && spot.underneath)
            highest = std::max(highest.value_or(hit->point.y), hit->point.y);
    }
    return highest ? toFrame({motion_.position.x, *highest}).y : landingHeight_ - airframe_.halfHeight();
}

void Pilot::descend() {
    landingHeight_ = groundLevel() + airframe_.halfHeight();
    const Vec2 drift = motion_.velocity - (frame_ ? frame_->velocityAt(motion_.position) : Vec2());
    const float offCenter = airframe_.center().x - aim().x;
    const bool steady = std::abs(offCenter) < 0.7f && std::abs(drift.x) < 0.8f && std::abs(motion_.tilt) < 8 * degToRad;

    Descent& descent = *descent_;
    descent.height = std::max(descent.height - descent.speed * decisionInterval, -holdingHeight);
    const bool holds = !steady && descent.height <= holdingHeight && descent.heldFor < longestHold;
    descent.heldFor += holds ? decisionInterval : 0;
    descent.speed = holds ? 0 : sinkingSpeed;

    const float gap = std::max(0.f, toFrame(airframe_.center()).y - landingHeight_);
    const float impactSquared = drift.y * drift.y + 2 * glm::length(model_.pull) * gap;
    if (resting_)
        resting_ = gap < approachHeight;
    else
        resting_ = !holds && (impactSquared < touchdownSpeed * touchdownSpeed || gap < 0.05f);
}

}  // namespace tq
