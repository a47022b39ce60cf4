/*
 * Stores a chunk's voxels and keeps them consistent with the chunks next to it. A block's surface
 * reaches into the first column and row of its right and upper neighbours, which `sample` supplies
 * as shifted copies. Painting therefore changes states first, then crossings, and flags the left
 * and lower blocks that show the changed voxels.
 */
#include "terrain/voxel/VoxelBlock.h"

#include "terrain/voxel/VoxelStencil.h"

namespace tq {

// The voxel size comes from the width alone, so `size` must have the same proportions as the
// resolution. For 8 voxels over 4 units it is 0.5, and the first centre lies at 0.25.
void VoxelBlock::allocate(IVec2 voxelsPerSide, Vec2 size) {
    resolution = voxelsPerSide;
    gridSize = size;
    voxelSize = size.x / float(resolution.x);
    voxels.clear();
    voxels.reserve(std::size_t(resolution.x) * resolution.y);
    for (int y = 0; y < resolution.y; ++y)
        for (int x = 0; x < resolution.x; ++x)
            voxels.emplace_back(x, y, voxelSize);
}

// The diagonal block is found through `left`, which must already be linked to the one below it.
void VoxelBlock::linkTo(VoxelBlock* left, VoxelBlock* below) {
    xNeighbourLeft = left;
    yNeighbourDown = below;
    xyNeighbourLeftDown = left ? left->yNeighbourDown : nullptr;
    if (left)
        left->xNeighbor = this;
    if (below)
        below->yNeighbor = this;
    if (xyNeighbourLeftDown)
        xyNeighbourLeftDown->xyNeighbor = this;
}

Voxel VoxelBlock::sample(int x, int y) const {
    if (x < resolution.x && y < resolution.y)
        return at(x, y);

    // The neighbours are used unchecked, so x and y must stay below `reach`.
    Voxel dummy;
    if (y < resolution.y)
        dummy.BecomeXDummyOf(xNeighbor->at(0, y), gridSize.x);
    else if (x < resolution.x)
        dummy.BecomeYDummyOf(yNeighbor->at(x, 0), gridSize.y);
    else
        dummy.BecomeXYDummyOf(xyNeighbor->at(0, 0), gridSize.x, gridSize.y);
    return dummy;
}

void VoxelBlock::snapCrossings() {
    const IVec2 limit = reach();
    const auto snap = [&](Voxel& voxel, int axis, IVec2 next) {
        // Voxels that agree have no crossing between them, so theirs is parked midway. Otherwise,
        // with a centre at 0.25, size 0.5 and a crossing at 0.4, the share 0.3 becomes 0.5 and the
        // crossing moves to 0.5.
        const bool agree = next[axis] < limit[axis] && sample(next.x, next.y).state == voxel.state;
        const float share = agree ? 0.5f : snappedCrossing((voxel.edge(axis) - voxel.position[axis]) / voxelSize);
        voxel.edge(axis) = voxel.position[axis] + share * voxelSize;
    };
    for (int y = 0; y < resolution.y; ++y) {
        for (int x = 0; x < resolution.x; ++x) {
            snap(at(x, y), 0, {x + 1, y});
            snap(at(x, y), 1, {x, y + 1});
        }
    }
}

void VoxelBlock::Apply(const VoxelStencil& stencil) {
    const Rect bounds = stencil.bounds();
    const IVec2 first = glm::max(IVec2(bounds.min / voxelSize), 0);
    const IVec2 last = glm::min(IVec2(bounds.max / voxelSize), resolution - 1);
    for (int y = first.y; y <= last.y; ++y)
        for (int x = first.x; x <= last.x; ++x)
            if (stencil.Apply(at(x, y)))
                flagChange(x == 0, y == 0);

    // A crossing belongs to the voxel on its left or lower side, which the brush may have missed.
    SetCrossings(stencil, glm::max(first - 1, 0), last);
}

void VoxelBlock::SetCrossings(const VoxelStencil& stencil, IVec2 first, IVec2 last) {
    const IVec2 limit = reach();
    for (int y = first.y; y <= last.y; ++y) {
        // The column after `last.x` is visited for its vertical crossings only.
        for (int x = first.x; x <= std::min(last.x + 1, resolution.x - 1); ++x) {
            if (x <= last.x && x + 1 < limit.x && stencil.SetHorizontalCrossing(at(x, y), sample(x + 1, y)))
                flagChange(false, y == 0);
            if (y + 1 < limit.y && stencil.SetVerticalCrossing(at(x, y), sample(x, y + 1)))
                flagChange(x == 0, false);
        }
    }
}

// Only blocks to the left and below can show this one's voxels; the diagonal one shows just the
// voxel at the lower left corner.
void VoxelBlock::flagChange(bool showsLeft, bool showsBelow) {
    refresh = true;
    if (showsLeft && xNeighbourLeft)
        xNeighbourLeft->refresh = true;
    if (showsBelow && yNeighbourDown)
        yNeighbourDown->refresh = true;
    if (showsLeft && showsBelow && xyNeighbourLeftDown)
        xyNeighbourLeftDown->refresh = true;
}

}  // namespace tq
