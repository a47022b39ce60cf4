#pragma once

#include "platform/render/Mesh.h"
#include "terrain/voxel/SurfaceOutlines.h"

namespace tq {

class VoxelBlock;

/// A ragged band under every edge of the outlines that faces up, in shades of white, for a renderer to tint.
Mesh turfMesh(const VoxelBlock& block, const ChunkSurface& surface, const std::vector<VertexLoop>& outlines,
              Random& random);

}  // namespace tq
