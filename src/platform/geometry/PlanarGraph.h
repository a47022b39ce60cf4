#pragma once

#include "platform/geometry/Delaunay.h"

#include <utility>

namespace tq {

/// Points and edges in which no two points coincide, no edge passes through a point, and no two edges cross.
struct PlanarGraph {
    using Edge = std::pair<int, int>;  ///< Indices into `points`, the smaller first.

    std::vector<Vec2> points;
    std::vector<Edge> edges;
};

/// Welds the points, and cuts the segments wherever they meet a point or each other.
PlanarGraph untangle(const InputGeometry& input);

}  // namespace tq
