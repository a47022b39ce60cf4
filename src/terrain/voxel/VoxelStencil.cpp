/*
 * Paints a brush into voxels in two steps: Apply writes the brush's state into a voxel it covers,
 * and setCrossing places the point where the outline cuts the edge between two neighbours. The
 * second step reads the states of both voxels, so they have to be painted first. The square and
 * the round brush share this path and differ in covers and rimBetween.
 */
#include "terrain/voxel/VoxelStencil.h"

namespace tq {
namespace {

/// The least change of a crossing that counts.
constexpr float epsilon = 0.0001f;

bool moveCrossing(float& crossing, float target) {
    if (std::abs(target - crossing) <= epsilon)
        return false;
    crossing = target;
    return true;
}

}  // namespace

void VoxelStencil::Initialize(bool fill, float newRadius) {
    fillType = fill;
    radius = newRadius;
}

bool VoxelStencil::Apply(Voxel& voxel) const {
    if (voxel.state == fillType || !covers(voxel.position))
        return false;
    voxel.state = fillType;
    return true;
}

bool VoxelStencil::setCrossing(Voxel& low, const Voxel& high, int axis) const {
    float& crossing = low.edge(axis);
    const float start = low.position[axis];
    const float length = high.position[axis] - start;
    if (low.state == high.state)
        return moveCrossing(crossing, start + length * 0.5f);

    const bool lowIsPainted = low.state == fillType;
    const auto reach =
        lowIsPainted ? rimBetween(low.position, high.position, axis) : rimBetween(high.position, low.position, axis);
    if (!reach)
        return false;

    // With the centre at 3 and a radius of 2, a painted low voxel puts the rim at 5 and a painted
    // high one at 1.
    const float rim = center[axis] + (lowIsPainted ? *reach : -*reach);
    // Paint may spread but not shrink, so a stroke over an older one leaves its outline alone.
    // With the low voxel painted and a crossing at 2.4, a rim at 2.7 moves it and one at 2.2 does
    // not.
    const bool growsPaint = crossing == Voxel::noCrossing || (lowIsPainted ? crossing < rim : crossing > rim);
    return growsPaint && moveCrossing(crossing, start + length * snappedCrossing((rim - start) / length));
}

bool VoxelStencil::covers(Vec2 point) const {
    return bounds().contains(point);
}

std::optional<float> VoxelStencil::rimBetween(Vec2 painted, Vec2 other, int axis) const {
    const int across = 1 - axis;
    const Rect square = bounds();
    if (painted[across] < square.min[across] || painted[across] > square.max[across])
        return std::nullopt;

    // The side that faces the other voxel has to lie between the two, or the outline of this brush
    // does not cut their edge.
    const float side = painted[axis] < other[axis] ? square.max[axis] : square.min[axis];
    const auto [from, to] = std::minmax(painted[axis], other[axis]);
    return side >= from && side <= to ? std::optional(radius) : std::nullopt;
}

bool VoxelStencilCircle::covers(Vec2 point) const {
    return lengthSquared(point - center) <= radius * radius;
}

std::optional<float> VoxelStencilCircle::rimBetween(Vec2 painted, Vec2 /*other*/, int axis) const {
    if (!covers(painted))
        return std::nullopt;
    // The covers test keeps this distance within the radius, so the root below gets no negative
    // number. A radius of 5 and a distance of 3 give 4.
    const float offCenter = painted[1 - axis] - center[1 - axis];
    return std::sqrt(radius * radius - offCenter * offCenter);
}

}  // namespace tq
