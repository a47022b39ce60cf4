#pragma once

#include "platform/geometry/Delaunay.h"

#include <span>

namespace tq::InputGeometryExtensions {

/// Adds the points, and segments with this mark that join them in a closed ring.
void AddRing(InputGeometry& input, std::span<const InputGeometry::Point> points, int mark = 0);
void AddRing(InputGeometry& input, std::span<const Vec2> points, int mark = 0);

/// The ring may be concave.
void AddRingAsHole(InputGeometry& input, std::span<const Vec2> points, int mark = 0);

}  // namespace tq::InputGeometryExtensions
