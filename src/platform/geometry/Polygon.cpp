/*
 * Measures, tests and reshapes polygons given as lists of corners. Most loops over edges carry the
 * index of the previous corner, starting from the last one, so that the closing edge is included.
 * For an empty outline that start wraps around, but the loop then never runs. pointInside is the
 * one that relies on the triangulator, which in turn uses signedArea from here.
 */
#include "platform/geometry/Polygon.h"

#include "platform/geometry/Triangulator.h"

#include <limits>

namespace tq {

// Sums the cross products of neighbouring corners in double, so that large terms cancel with
// little loss. The unit square from (0,0) counter-clockwise gives 0 + 0 + 1 + 1 = 2, halved to 1.
float signedArea(std::span<const Vec2> outline) {
    double twice = 0;
    for (std::size_t i = 0, previous = outline.size() - 1; i < outline.size(); previous = i++)
        twice += double(outline[previous].x) * outline[i].y - double(outline[i].x) * outline[previous].y;
    return static_cast<float>(twice / 2);
}

bool passesRightOf(Vec2 a, Vec2 b, Vec2 point) {
    // An end level with the point counts as not below it, so a corner on the ray is not counted
    // twice where the outline passes through. Level edges fail the first test, which keeps the
    // divisor from being zero.
    return (a.y < point.y) != (b.y < point.y) && point.x <= a.x + (point.y - a.y) * (b.x - a.x) / (b.y - a.y);
}

bool contains(std::span<const Vec2> outline, Vec2 point) {
    bool inside = false;
    for (std::size_t i = 0, previous = outline.size() - 1; i < outline.size(); previous = i++)
        inside = inside != passesRightOf(outline[i], outline[previous], point);
    return inside;
}

Rect boundsOf(std::span<const Vec2> points) {
    if (points.empty())
        return {};
    // Starts from a real point; starting from zero would pull the origin into the bounds.
    Rect bounds{points.front(), points.front()};
    for (const Vec2& point : points)
        bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    return bounds;
}

Vec2 averageOf(std::span<const Vec2> points) {
    Vec2 sum;
    for (const Vec2& point : points)
        sum += point;
    return points.empty() ? sum : sum / float(points.size());
}

Vec2 pointInside(std::span<const Vec2> outline) {
    Vec2 best = averageOf(outline);
    if (contains(outline, best))
        return best;

    // The average of a concave outline's corners can fall outside. The average of a triangle's
    // corners lies within it, and taking the largest triangle avoids slivers, where rounding could
    // push it over an edge. Without any triangle the first average is returned.
    const std::vector<int> corners = triangulatePolygon(outline);
    float largest = 0;
    for (std::size_t i = 0; i < corners.size(); i += 3) {
        const Vec2 triangle[] = {outline[corners[i]], outline[corners[i + 1]], outline[corners[i + 2]]};
        if (const float area = std::abs(signedArea(triangle)); area > largest) {
            largest = area;
            best = averageOf(triangle);
        }
    }
    return best;
}

Outline arcPoints(Vec2 center, Vec2 radius, float from, float to, int steps) {
    Outline points;
    // Both ends are included: 0 to 90 degrees in 2 steps gives 0, 45 and 90. `steps` must be
    // positive, since it divides.
    for (int i = 0; i <= steps; ++i)
        points.push_back(center + radius * directionOf(lerpClamped(from, to, float(i) / float(steps))));
    return points;
}

Vec2 nearestOnSegment(Vec2 from, Vec2 to, Vec2 point) {
    const float span = lengthSquared(to - from);
    // The share along the segment is clamped to its ends: for (0,0)-(4,0) and the point (6,3) it
    // is 24 / 16 = 1.5, which gives (4,0). A segment without length would divide by zero, so its
    // start is the answer.
    return span > 0 ? lerpClamped(from, to, glm::dot(point - from, to - from) / span) : from;
}

float distanceToOutline(std::span<const Vec2> outline, Vec2 point) {
    float nearest = std::numeric_limits<float>::infinity();
    // Compares squared lengths, so one root at the end is enough.
    for (std::size_t i = 0, previous = outline.size() - 1; i < outline.size(); previous = i++)
        nearest = std::min(nearest, lengthSquared(nearestOnSegment(outline[previous], outline[i], point) - point));
    return std::sqrt(nearest);
}

Outline counterClockwise(Outline outline) {
    if (signedArea(outline) < 0)
        std::reverse(outline.begin(), outline.end());
    return outline;
}

// `keptSide` points into the half that stays. It need not have unit length, as only the signs and
// the ratio of the depths count.
Outline clipped(std::span<const Vec2> outline, Vec2 onLine, Vec2 keptSide) {
    Outline kept;
    // Cutting a convex outline adds at most one corner to its count.
    kept.reserve(outline.size() + 1);
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 from = outline[i];
        const Vec2 to = outline[(i + 1) % outline.size()];
        const float fromDepth = glm::dot(from - onLine, keptSide);
        const float toDepth = glm::dot(to - onLine, keptSide);
        if (fromDepth >= 0)
            kept.push_back(from);
        // Only a true change of side adds a corner. One exactly on the line has depth 0 and was
        // kept above, so it is not doubled. Depths of 3 and -1 put the cut at 3 / 4 of the edge.
        if (fromDepth * toDepth < 0)
            kept.push_back(glm::mix(from, to, fromDepth / (fromDepth - toDepth)));
    }
    return kept;
}

Outline clipped(std::span<const Vec2> outline, const Rect& box) {
    // Each of the four cuts works on the result of the one before; once nothing is left, the
    // others return an empty outline too.
    const Outline band = clipped(clipped(outline, box.min, {0, 1}), box.max, {0, -1});
    return clipped(clipped(band, box.min, {1, 0}), box.max, {-1, 0});
}

}  // namespace tq
