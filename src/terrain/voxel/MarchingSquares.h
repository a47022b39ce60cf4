#pragma once

#include "platform/base/Math.h"

#include <cstdint>
#include <vector>

namespace tq {

class VoxelBlock;

/// The solid ground of one chunk, in its own coordinates. Triangles run clockwise and share their vertices.
struct ChunkSurface {
    std::vector<Vec2> vertices;
    std::vector<std::uint32_t> triangles;
};

/// Covers the cells between the block's voxel centres, and those that close the gap to its right and upper neighbours.
/// Two voxels that touch only at a corner stay apart.
ChunkSurface marchSquares(const VoxelBlock& block);

}  // namespace tq
