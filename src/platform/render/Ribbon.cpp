/*
 * Walks a line once, carrying the last direction that was not zero, and gives each point a
 * sideways offset that joins its two segments.
 */
#include "platform/render/Ribbon.h"

#include "platform/geometry/Polygon.h"

namespace tq {
namespace {

/// Keeps the tip of a sharp corner within two half-widths.
constexpr float flattestMitre = 0.5f;

Vec2 mitre(Vec2 arriving, Vec2 leaving) {
    const Vec2 through = normalized(arriving + leaving);
    if (through == Vec2())
        return leftOf(leaving);
    // At an open end one direction is zero, so the larger product counts. A right-angled turn
    // gives 0.707, hence a length of 1.41.
    const float cosine = std::max(glm::dot(through, arriving), glm::dot(through, leaving));
    return leftOf(through) / std::max(cosine, flattestMitre);
}

}  // namespace

std::vector<Vec2> ribbonOffsets(std::span<const Vec3> points) {
    const std::size_t count = points.size();
    const bool closed = count > 2 && points.front() == points.back();
    const auto direction = [&](std::size_t from) { return normalized(Vec2(points[from + 1] - points[from])); };

    std::vector<Vec2> offsets(count);
    Vec2 arriving = closed ? direction(count - 2) : Vec2();
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 leaving = i + 1 < count ? direction(i) : (closed ? direction(0) : Vec2());
        offsets[i] = mitre(arriving, leaving);
        // A repeated point has no direction, so the one before it still shapes the next corner.
        if (leaving != Vec2())
            arriving = leaving;
    }
    return offsets;
}

}  // namespace tq
