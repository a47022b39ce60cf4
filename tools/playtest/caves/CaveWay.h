#pragma once

#include "platform/base/Math.h"

#include <vector>

namespace tq {

class VoxelMapData;

/// A way for the upright rocket from the start to just above the landing platform, in node coordinates, that keeps to
/// the middle of passages. Empty when the rocket fits through none. It takes every crossing to lie midway, as in caves.
std::vector<Vec2> findCaveWay(const VoxelMapData& level);

}  // namespace tq
