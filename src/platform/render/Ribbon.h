#pragma once

#include "platform/base/Math.h"

#include <span>
#include <vector>

namespace tq {

/// For each point of a line, the way to the left edge of a band of half-width 1 around it. Corners are mitred, and a
/// line whose last point is its first is closed.
std::vector<Vec2> ribbonOffsets(std::span<const Vec3> points);

}  // namespace tq
