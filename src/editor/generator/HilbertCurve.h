#pragma once

#include "editor/generator/Vector4Bool.h"
#include "platform/scene/Component.h"

#include <optional>

namespace tq {

/// The way through a grid of rooms.
struct RoomPath {
    std::vector<IVec2> rooms;        ///< From the start to the landing; each is next to the one before.
    std::vector<Vector4Bool> doors;  ///< For every room of the grid, row by row. Those off the path have none.
};

/// Finds winding paths through a grid of rooms, as stretches of a Hilbert curve laid over it.
class HilbertCurve : public Component {
public:
    // From the last search.
    int Dimension = 4;  ///< The side of the curve's square.
    IVec2 InnerShift;   ///< Where the grid lies on it.
    IVec2 InnerDimensions;

    /// Shifts the grid about on the curve, and keeps the longest path. None if no path takes in the share
    /// `minFillPercent` (0..1) of the rooms, as happens in large grids.
    std::optional<RoomPath> FindCurvePath(int width, int height, float minFillPercent, int minSearchAttempts,
                                          int maxSearchAttempts, int randSeed);

    /// Cell number `d` of the curve in a square whose side `n` is a power of two, and back.
    static IVec2 d2xy(int n, int d);
    static int xy2d(int n, IVec2 cell);

private:
    static IVec2 rot(int n, IVec2 cell, IVec2 quadrant);
};

}  // namespace tq
