#pragma once

#include "platform/base/Math.h"

#include <vector>

namespace tq {

constexpr std::size_t mostCornersOfPiece = 8;

/// Cuts the area that closed paths enclose by the even-odd rule into convex pieces, each counter-clockwise.
/// Any finite points will do: paths may touch, cross, and run back along themselves.
std::vector<std::vector<Vec2>> convexPieces(const std::vector<std::vector<Vec2>>& paths);

}  // namespace tq
