#pragma once

#include "platform/base/Math.h"

#include <array>
#include <vector>

namespace tq {

/// What `triangulate` works on. Points may coincide, and segments may touch, overlap or cross.
struct InputGeometry {
    struct Point {
        Vec2 position;
        int mark = 0;  ///< The caller's own.
    };

    /// An edge that the triangles must have.
    struct Segment {
        int from = 0;  ///< Indices into `points`.
        int to = 0;
        int mark = 0;
    };

    std::vector<Point> points;
    std::vector<Segment> segments;
    std::vector<Vec2> holes;  ///< Each empties the region around it, as far as the nearest segments.
};

struct Triangulation {
    std::vector<Vec2> points;                   ///< Those of the input that differ, and where segments cross.
    std::vector<std::array<int, 3>> triangles;  ///< Counter-clockwise.
};

/// The constrained Delaunay triangulation of all that the segments enclose, less the holes. The same input always
/// gives the same result. A point that is not finite, or a segment without its points, is an error.
Triangulation triangulate(const InputGeometry& input);

}  // namespace tq
