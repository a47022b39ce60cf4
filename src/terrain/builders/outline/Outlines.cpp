/*
 * Computes the corner points of simple shapes from their measures, without touching any scene
 * object. Round shapes are put together from `addArc`, which appends points to an outline and
 * returns the angle at which the next arc can begin. The straight ones list their corners directly
 * or adjust those of `rectangleOutline`.
 */
#include "terrain/builders/outline/Outlines.h"

#include "platform/scene/Fields.h"

namespace tq {
namespace {

constexpr float slitWidth = 0.001f;

void requirePoints(int points, int least, std::string_view shape) {
    if (points < least)
        fail("a {} needs at least {} points, not {}", shape, least, points);
}

/// Returns the angle at which the arc ends; a single point sweeps nothing.
float addArc(Outline& outline, float radius, float from, float sweep, int points) {
    // Both ends count as points, so 5 points over 180 degrees lie 45 apart. With a single point
    // the loop does not run, and nothing is divided by zero.
    outline.push_back(rim(radius, from));
    for (int k = 1; k < points; ++k)
        outline.push_back(rotated(outline.back(), sweep / float(points - 1)));
    return points > 1 ? wrap(from + sweep, 360) : from;
}

}  // namespace

void CircleMazeAData::Ring::fields(Fields& f) {
    FIELDS(f, Radius, Angle, Points, additionalAngle);
}

void CircleMazeAData::fields(Fields& f) {
    FIELDS(f, rings, ringWidth, initialAngle);
}

Vec2 rim(float radius, float degrees) {
    // 0 degrees gives (0, radius), and 90 gives (-radius, 0).
    return rotated({0, radius}, degrees);
}

Outline rectangleOutline(Vec2 size, Vec2 centre) {
    const Vec2 low = centre - size / 2.f;
    const Vec2 high = centre + size / 2.f;
    return {{low.x, high.y}, high, {high.x, low.y}, low};
}

Outline circleOutline(float radius, int points) {
    requirePoints(points, 1, "circle");
    Outline outline;
    // Stops one step short of the full turn, as the last point would otherwise repeat the first: 4
    // points sweep 270 degrees.
    addArc(outline, radius, 0, 360 - 360.f / float(points), points);
    return outline;
}

Outline sectorOutline(float radius, float initialAngle, float angle, int points) {
    requirePoints(points, 2, "sector");
    Outline outline{Vec2()};
    // The centre is one of the points, so the arc gets one fewer.
    addArc(outline, radius, initialAngle, angle, points - 1);
    return outline;
}

Outline trapezoidOutline(float base, float height, float leftInset, float rightInset) {
    Outline outline = rectangleOutline({base, height});
    // Relies on `rectangleOutline` listing the top left corner first and the top right one second.
    outline[0].x += leftInset;
    outline[1].x -= rightInset;
    return outline;
}

Outline cornerOutline(Vec2 corner, float topLength, float topDepth, float leftLength, float leftDepth) {
    Outline outline{
        {0, 0},          {topLength, 0}, {topLength, -topDepth}, {leftDepth, -topDepth}, {leftDepth, -leftLength},
        {0, -leftLength}};
    for (Vec2& point : outline)
        point += corner;
    return outline;
}

Outline frameOutline(Vec2 outer, Vec2 inner) {
    const Vec2 o = outer / 2.f;
    const Vec2 i = inner / 2.f;
    // Runs clockwise around the outside from the slit, crosses to the inside at its left edge and
    // returns counter-clockwise to the slit's other side.
    return {{slitWidth - i.x, o.y}, o, {o.x, -o.y}, -o, {-o.x, o.y}, {-i.x, o.y}, -i, {i.x, -i.y}, i,
            {slitWidth - i.x, i.y}};
}

Outline mazeOutline(const CircleMazeAData& maze) {
    Outline outline;
    float angle = maze.initialAngle;
    for (const CircleMazeAData::Ring& ring : maze.rings) {
        requirePoints(ring.Points, 1, "maze ring");
        angle = addArc(outline, ring.Radius, angle, ring.Angle, ring.Points);
    }
    // The way back follows the inner edges from the last ring to the first. `covered` is how far
    // the ring just finished has already reached into the next one.
    float covered = 0;
    for (auto ring = maze.rings.rbegin(); ring != maze.rings.rend(); ++ring) {
        // Two rings of 330 degrees with 5 additional go out from 0 to 330 and on to 300. The way
        // back sweeps 335 to 325, then 330 to 355, so each inner edge ends 5 degrees before its
        // ring began.
        const float sweep = ring->Angle + ring->additionalAngle - covered;
        angle = addArc(outline, ring->Radius - maze.ringWidth, angle, -sweep, ring->Points);
        covered = ring->additionalAngle;
    }
    return outline;
}

Outline gearOutline(int teeth, const std::array<Vec2, 4>& tooth) {
    Outline outline;
    for (int i = 0; i < teeth; ++i)
        for (const Vec2& corner : tooth)
            outline.push_back(rim(corner[0], 360.f * float(i) / float(teeth) + corner[1]));
    return outline;
}

}  // namespace tq
