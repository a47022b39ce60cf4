/*
 * Appends closed rings to a triangulation's input, and for a hole also a point that lies within
 * it.
 */
#include "terrain/builders/InputGeometryExtensions.h"

#include "platform/geometry/Polygon.h"

namespace tq::InputGeometryExtensions {

void AddRing(InputGeometry& input, std::span<const InputGeometry::Point> points, int mark) {
    // Segments refer to points by index in the whole input, so a ring starts after those already
    // there. Three points added to five give the segments 5-6, 6-7 and 7-5.
    const int first = static_cast<int>(input.points.size());
    const int count = static_cast<int>(points.size());
    input.points.insert(input.points.end(), points.begin(), points.end());
    for (int k = 0; k < count; ++k)
        input.segments.push_back({first + k, first + (k + 1) % count, mark});
}

void AddRing(InputGeometry& input, std::span<const Vec2> points, int mark) {
    std::vector<InputGeometry::Point> marked;
    for (const Vec2& point : points)
        marked.push_back({point, mark});
    AddRing(input, marked, mark);
}

void AddRingAsHole(InputGeometry& input, std::span<const Vec2> points, int mark) {
    AddRing(input, points, mark);
    // A ring without area has no inside to point at; its segments are added all the same.
    if (signedArea(points) != 0)
        input.holes.push_back(pointInside(points));
}

}  // namespace tq::InputGeometryExtensions
