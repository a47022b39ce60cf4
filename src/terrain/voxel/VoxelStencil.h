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
    Rect bounds() const { return {center - radius, center + radius}; }

    /// True when the voxel's state changed.
    bool Apply(Voxel& voxel) const;

    /// Moves the crossing between `low` and its next neighbour along an axis (0 for x, 1 for y) out to the brush's
    /// rim, or back to the middle where the two agree. True when it moved.
    bool SetCrossing(Voxel& low, const Voxel& high, int axis) const;

private:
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
