#pragma once

#include "terrain/voxel/Voxel.h"

#include <optional>

namespace tq {

/// The square brush. Its centre is given in the coordinates of the chunk that is being painted.
class VoxelStencil {
public:
    bool fillType = false;  ///< The state that it writes.
    Vec2 center;
    float radius = 0;

    virtual ~VoxelStencil() = default;

    void Initialize(bool fill, float newRadius);
    void SetCenter(float x, float y) { center = {x, y}; }

    float XStart() const { return center.x - radius; }
    float XEnd() const { return center.x + radius; }
    float YStart() const { return center.y - radius; }
    float YEnd() const { return center.y + radius; }
    Rect bounds() const { return {{XStart(), YStart()}, {XEnd(), YEnd()}}; }

    /// True when the voxel's state changed.
    bool Apply(Voxel& voxel) const;

    /// Each moves the crossing between two neighbours out to the brush's rim, or back to the middle where the two
    /// agree. True when it moved.
    bool SetHorizontalCrossing(Voxel& xMin, const Voxel& xMax) const { return setCrossing(xMin, xMax, 0); }
    bool SetVerticalCrossing(Voxel& yMin, const Voxel& yMax) const { return setCrossing(yMin, yMax, 1); }

private:
    bool setCrossing(Voxel& low, const Voxel& high, int axis) const;
    virtual bool covers(Vec2 point) const;

    /// How far the rim lies from the centre along the axis, on the line from a voxel of the brush's state to one of
    /// the other; nothing where the brush has no say in that crossing.
    virtual std::optional<float> rimBetween(Vec2 painted, Vec2 other, int axis) const;
};

/// The round brush.
class VoxelStencilCircle : public VoxelStencil {
    bool covers(Vec2 point) const override;
    std::optional<float> rimBetween(Vec2 painted, Vec2 other, int axis) const override;
};

}  // namespace tq
