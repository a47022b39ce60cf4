#pragma once

#include "platform/base/Math.h"

#include <span>
#include <vector>

namespace tq {

/// The corners of a polygon, in either direction. The last joins the first.
using Outline = std::vector<Vec2>;

/// Positive when the points run counter-clockwise.
float signedArea(std::span<const Vec2> outline);

/// The even-odd rule. Of an upright square, the top and right edges are inside and the other two are not.
bool contains(std::span<const Vec2> outline, Vec2 point);

/// Whether the edge crosses the level ray from `point` to the right. An odd number of an outline's do if it is inside.
bool passesRightOf(Vec2 a, Vec2 b, Vec2 point);

/// All zero without points.
Rect boundsOf(std::span<const Vec2> points);

/// Zero without points.
Vec2 averageOf(std::span<const Vec2> points);

/// The average of the corners where that lies inside, and another inner point where it does not.
Vec2 pointInside(std::span<const Vec2> outline);

/// A quarter turn counter-clockwise.
inline Vec2 leftOf(Vec2 direction) {
    return {-direction.y, direction.x};
}

/// `steps` + 1 points along an ellipse, between two angles in degrees.
Outline arcPoints(Vec2 center, Vec2 radius, float from, float to, int steps);

Vec2 nearestOnSegment(Vec2 from, Vec2 to, Vec2 point);

/// The distance to the nearest edge, from inside or outside; infinite without points.
float distanceToOutline(std::span<const Vec2> outline, Vec2 point);

/// The same outline, running counter-clockwise.
Outline counterClockwise(Outline outline);

/// The part of a polygon on one side of a line, or inside a box. Where a concave one falls into pieces, edges along
/// the cut join them.
Outline clipped(std::span<const Vec2> outline, Vec2 onLine, Vec2 keptSide);
Outline clipped(std::span<const Vec2> outline, const Rect& box);

}  // namespace tq
