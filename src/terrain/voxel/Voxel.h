#pragma once

#include "platform/base/Math.h"

#include <limits>

namespace tq {

/// One sample of the terrain. Its coordinates are measured from the lower left corner of its chunk.
struct Voxel {
    static constexpr float noCrossing = std::numeric_limits<float>::lowest();

    bool state = false;  ///< True for solid ground.
    Vec2 position;

    // Where the surface crosses the lines to the right and the upper neighbour, if their state differs from this one's.
    float xEdge = 0;
    float yEdge = 0;

    Voxel() = default;
    Voxel(int x, int y, float size) : position((Vec2(x, y) + 0.5f) * size), xEdge(noCrossing), yEdge(noCrossing) {}

    /// `xEdge` for axis 0, `yEdge` for axis 1.
    float& edge(int axis) { return axis == 0 ? xEdge : yEdge; }
    float edge(int axis) const { return axis == 0 ? xEdge : yEdge; }

    // A dummy stands in for a voxel of the next chunk, whose corner lies `offset` beyond this chunk's.
    void BecomeXDummyOf(const Voxel& voxel, float offset) { BecomeXYDummyOf(voxel, offset, 0); }
    void BecomeYDummyOf(const Voxel& voxel, float offset) { BecomeXYDummyOf(voxel, 0, offset); }
    void BecomeXYDummyOf(const Voxel& voxel, float offsetX, float offsetY) {
        *this = voxel;
        position += Vec2(offsetX, offsetY);
        xEdge += offsetX;
        yEdge += offsetY;
    }
};

/// The three places that a crossing settles on, as a share of the way to the neighbour: 0, 0.5 or 1.
constexpr float snappedCrossing(float share) {
    if (share > 0.75f)
        return 1;
    return share > 0.25f && share < 0.75f ? 0.5f : 0;
}

}  // namespace tq
