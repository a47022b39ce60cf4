/*
 * Foretells, for each round spot of the rocket's outline and each step of the horizon, which
 * surface the steering has to respect. A round first updates the trackers of the objects met so
 * far, then follows each spot along the expected plan with rays and nearest-surface queries.
 * Asking for an object's velocity also marks it as seen, and what went unseen for a whole round is
 * forgotten at the start of the next.
 */
#include "playtest/pilot/senses/Lookout.h"

#include "platform/physics/Collider.h"

namespace tq {
namespace {

constexpr float reach = 3;

/// One look serves this many decisions.
constexpr std::size_t stride = 2;

// Compares squares, so the limit is a speed of 0.5.
bool isMoving(Vec2 velocity) {
    return lengthSquared(velocity) > 0.25f;
}

}  // namespace

void Lookout::findWalls(const Airframe& airframe, const Plan& expected, Outlook& outlook) {
    // This has to come before the loop, which clears the marks of the last round.
    std::erase_if(sightings_, [](const Sighting& sighting) { return !sighting.seen || !sighting.object; });
    for (Sighting& sighting : sightings_) {
        sighting.tracker.observe();
        sighting.seen = false;
    }
    for (const Airframe::Spot& spot : airframe.outline())
        watch(airframe, spot, expected, outlook);
}

void Lookout::watch(const Airframe& airframe, const Airframe::Spot& spot, const Plan& expected, Outlook& outlook) {
    constexpr float steepestGround = 0.6f;
    const bool needsGround = outlook.touchingDown || outlook.liftingOff;
    Vec2 from = Airframe::placeOf(spot, airframe.motion());
    std::optional<Surface> surface;
    bool blocked = false;
    for (std::size_t k = 0; k < horizon; ++k) {
        const float ahead = float(k + 1) * decisionInterval;
        if (k % stride == 0 && !blocked) {
            // The plan is one decision old, so step k takes its entry k + 1, capped at the last
            // one. With a stride of 2, step 0 looks from entry 1, step 1 reuses that surface, and
            // step 2 looks from entry 3.
            const Vec2 place = Airframe::placeOf(spot, expected.motions[std::min<std::size_t>(k + 1, horizon - 1)]);
            // Beyond a wall, the nearest surface would be its far side.
            const auto hit = raycast(std::exchange(from, place), place, airframe.obstacles());
            // Something moving does not block, as it may be gone by then. Once blocked, a spot
            // keeps the same wall for the rest of the horizon.
            blocked = hit && !isMoving(velocityOf(*hit));
            surface = blocked ? Surface{hit->point, hit->normal, {}} : surfaceNear(place, ahead, airframe.obstacles());
        }
        // Ground flatter than about 53 degrees is no wall for the feet during a landing or a
        // start.
        if (!surface || (needsGround && spot.underneath && surface->normal.y > steepestGround))
            continue;
        // Gives where the spot's centre would be when its rim touches. A floor at height 2 that
        // rises by 1 per second, 0.5 seconds ahead, with a radius of 0.3, gives 2 + 0.5 + 0.3 =
        // 2.8.
        const Vec2 point = surface->point + surface->velocity * ahead + surface->normal * spot.radius;
        outlook.walls[k].push_back({spot.place, point, surface->normal});
    }
}

std::optional<Lookout::Surface> Lookout::surfaceNear(Vec2 place, float secondsAhead, const QueryFilter& filter) {
    std::optional<ColliderHit> hit = nearestSurface(place, reach, filter);
    if (!hit)
        return std::nullopt;
    const Vec2 velocity = velocityOf(*hit);
    if (isMoving(velocity)) {
        // By then it will have moved on, which is the same as looking from further back.
        const auto isTheSame = [mover = hit->collider](const Collider& other) { return &other == mover; };
        // For a mover going right at 2 per second, 0.5 seconds ahead, this looks from 1 further
        // left. The point found is where the surface is now; the caller adds the movement.
        hit = nearestSurface(place - velocity * secondsAhead, reach, {.accept = isTheSame});
    }
    if (!hit || hit->normal == Vec2())
        return std::nullopt;
    return Surface{hit->point, hit->normal, velocity};
}

Vec2 Lookout::velocityOf(const ColliderHit& hit) {
    SceneObject& object = hit.collider->object();
    auto known = std::ranges::find(sightings_, Ref(object), &Sighting::object);
    // A new tracker has measured no speed yet, so an object counts as still in the round that
    // first meets it.
    if (known == sightings_.end())
        known = sightings_.insert(known, {object, Tracker(object)});
    known->seen = true;
    return known->tracker.velocityAt(hit.point);
}

}  // namespace tq
