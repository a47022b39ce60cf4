#pragma once

#include "terrain/voxel/Voxel.h"

#include <vector>

namespace tq {

class VoxelStencil;

/// The voxels of one chunk, and its links to the chunks around it. All chunks of a map are made and dropped together.
class VoxelBlock {
public:
    IVec2 resolution;  ///< Voxels along each side.
    float voxelSize = 1;
    Vec2 gridSize;              ///< In world units.
    std::vector<Voxel> voxels;  ///< Row by row from the bottom.
    bool refresh = false;       ///< The chunk's meshes no longer match the voxels.

    VoxelBlock* xNeighbor = nullptr;
    VoxelBlock* yNeighbor = nullptr;
    VoxelBlock* xyNeighbor = nullptr;
    VoxelBlock* xNeighbourLeft = nullptr;
    VoxelBlock* yNeighbourDown = nullptr;
    VoxelBlock* xyNeighbourLeftDown = nullptr;

    /// Makes the voxels, all empty.
    void allocate(IVec2 voxelsPerSide, Vec2 size);

    /// Links this block to those made before it; null at the map's edge.
    void linkTo(VoxelBlock* left, VoxelBlock* below);

    Voxel& at(int x, int y) { return voxels[x + y * resolution.x]; }
    const Voxel& at(int x, int y) const { return voxels[x + y * resolution.x]; }

    /// The resolution, and one more on each axis that has a neighbour: the surface closes the gap up to its first
    /// voxels.
    IVec2 reach() const { return resolution + IVec2(xNeighbor != nullptr, yNeighbor != nullptr); }

    /// Any voxel within `reach`, in this block's coordinates.
    Voxel sample(int x, int y) const;

    /// Settles every crossing on a voxel's centre or midway between two.
    void snapCrossings();

    /// Paints, and flags every block whose surface changes by it. Paint the right and upper neighbours first.
    void Apply(const VoxelStencil& stencil);

private:
    void SetCrossings(const VoxelStencil& stencil, IVec2 first, IVec2 last);
    void flagChange(bool showsLeft, bool showsBelow);
};

}  // namespace tq
