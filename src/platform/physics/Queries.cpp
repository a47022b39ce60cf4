/*
 * Answers overlap, ray and distance questions from the colliders that the world holds. Each
 * question becomes an upright area, `forShapesIn` narrows the colliders down to those that pass
 * the filter and reach into it, and a visitor then does the exact Box2D test on each shape. Points
 * and boxes share one path, as a point is a box of size 0.
 */
#include "platform/physics/Queries.h"

#include "platform/physics/simulation/Numbers.h"
#include "platform/physics/simulation/World.h"

#include <box2d/b2_distance.h>

namespace tq {
namespace {

// The shapes are already in world coordinates, so Box2D must not move them again.
const b2Transform unmoved(b2Vec2(0, 0), b2Rot(0));

bool touchOrOverlap(const Rect& a, const Rect& b) {
    // Touching edges count, which lets an area without any size find something.
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

bool passes(const Collider& collider, const QueryFilter& filter) {
    return collider.object().inLayers(filter.layers.bits) && (filter.triggers || !collider.isTrigger);
}

/// Calls `visit(collider, shape)` for the shapes of every chosen collider that reaches into `area`.
template <class Visit>
void forShapesIn(const Rect& area, const QueryFilter& filter, Visit visit) {
    if (!isInWorld(area.min) || !isInWorld(area.max))
        return;
    for (SimulatedCollider& entry : service<World>().colliders().present()) {
        Collider& collider = entry.collider();
        if (!passes(collider, filter) || !touchOrOverlap(area, entry.shapes().worldBounds()))
            continue;
        // The caller's own test comes last, after the cheaper ones, and runs once for a collider
        // however many shapes it has.
        if (!filter.accept || filter.accept(collider))
            for (const SolidShape& shape : entry.shapes().inWorld())
                visit(collider, baseOf(shape));
    }
}

/// Between a shape and the hull of some points, leaving out the shape's skin.
b2DistanceOutput gapBetween(const b2Shape& shape, std::span<const b2Vec2> points) {
    // The last value tells Box2D to include the radius. For a circle that is its real size, for
    // other shapes only the skin.
    b2DistanceInput input{{}, {}, unmoved, unmoved, shape.GetType() == b2Shape::e_circle};
    input.proxyA.Set(&shape, 0);
    input.proxyB.Set(points.data(), static_cast<int>(points.size()), 0);
    b2SimplexCache cache{};
    b2DistanceOutput gap{};
    b2Distance(&gap, &cache, &input);
    return gap;
}

}  // namespace

std::vector<Collider*> overlapPoint(Vec2 point, const QueryFilter& filter) {
    return overlapBox(point, {}, filter);
}

std::vector<Collider*> overlapBox(Vec2 center, Vec2 size, const QueryFilter& filter) {
    constexpr float rounding = 1e-4f;
    const Rect box{center - glm::abs(size) / 2.f, center + glm::abs(size) / 2.f};
    const std::array corners{toBox2D(box.min), b2Vec2(box.max.x, box.min.y), toBox2D(box.max),
                             b2Vec2(box.min.x, box.max.y)};
    std::vector<Collider*> found;
    forShapesIn(box, filter, [&](Collider& collider, const b2Shape& shape) {
        // The shapes of one collider come one after another, so comparing with the last find is
        // enough to list it once.
        if ((found.empty() || found.back() != &collider) && gapBetween(shape, corners).distance < rounding)
            found.push_back(&collider);
    });
    return found;
}

std::optional<ColliderHit> raycast(Vec2 from, Vec2 to, const QueryFilter& filter) {
    if (!isInWorld(from) || !isInWorld(to))
        return std::nullopt;
    std::optional<ColliderHit> hit;
    b2RayCastInput ray{toBox2D(from), toBox2D(to), 1};
    forShapesIn({glm::min(from, to), glm::max(from, to)}, filter, [&](Collider& collider, const b2Shape& shape) {
        if (b2RayCastOutput out{}; shape.RayCast(&out, ray, unmoved, 0)) {
            // Shortens the ray to this hit, so that a later shape counts only if it is no farther
            // away. On a ray of length 10, a fraction of 0.4 gives a distance of 4.
            ray.maxFraction = out.fraction;
            const Vec2 way = (to - from) * out.fraction;
            hit = ColliderHit{&collider, from + way, toVec2(out.normal), glm::length(way)};
        }
    });
    return hit;
}

std::optional<ColliderHit> nearestSurface(Vec2 point, float reach, const QueryFilter& filter) {
    // Keeps the search area to a bounded size; a negative reach becomes 0.
    reach = limited(reach, 0, worldExtent / 2);
    const std::array probe{toBox2D(point)};
    std::optional<ColliderHit> hit;
    forShapesIn({point - reach, point + reach}, filter, [&](Collider& collider, const b2Shape& shape) {
        const b2DistanceOutput gap = gapBetween(shape, probe);
        // Until something is found the limit is `reach` itself, and a surface exactly that far
        // away still counts.
        if (gap.distance <= (hit ? hit->distance : reach))
            hit = ColliderHit{&collider, toVec2(gap.pointA), normalized(point - toVec2(gap.pointA)), gap.distance};
    });
    return hit;
}

}  // namespace tq
