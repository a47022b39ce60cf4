#pragma once

#include "terrain/voxel/MarchingSquares.h"

namespace tq {

class Random;

/// Vertex indices around a piece of ground or a hole in it; the last one repeats the first.
using VertexLoop = std::vector<std::uint32_t>;

/// The loops of edges that belong to one triangle only, with the ground on their right. Where ground runs on into
/// the next chunk, the seam is part of the outline.
std::vector<VertexLoop> CalculateMeshOutlines(const ChunkSurface& surface);

/// The outline's points, without those between two equal steps.
std::vector<Vec2> OptimizeOutlineForCollider(const ChunkSurface& surface, const VertexLoop& outline);

/// Scatters the vertices that share no triangle with an outline, by up to `maxOffset` on each axis.
void RandomOffsetForNotEdgeVertices(ChunkSurface& surface, const std::vector<VertexLoop>& outlines, float maxOffset,
                                    Random& random);

}  // namespace tq
