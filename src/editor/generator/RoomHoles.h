#pragma once

#include "editor/generator/CaveGrid.h"
#include "editor/generator/Vector4Bool.h"

namespace tq {

class Random;

enum class HolePosition { center, random };

/// An opening in a room's wall.
struct RoomHole {
    RoomSide roomSide{};
    CellBox cells;
};

/// An opening `holeWidth` cells along the wall and `holeHeight` deep. A random one keeps `border` cells from the
/// corners.
RoomHole GenerateHoleLimits(IVec2 roomSize, RoomSide side, HolePosition holePosition, int holeWidth, int holeHeight,
                            int border, Random& pseudoRandom);

/// The opening that meets `hole` from the next room.
RoomHole GenerateHoleLimitsFromOpposite(IVec2 roomSize, const RoomHole& hole);

}  // namespace tq
