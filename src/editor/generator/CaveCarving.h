#pragma once

#include "editor/generator/RoomHoles.h"

#include <span>

namespace tq {

/// Noise with `fillPercent` of wall, inside a solid ring that only the holes break.
CaveGrid RandomCreateMap(IVec2 size, int fillPercent, int borderWidth, int seed, std::span<const RoomHole> holes);

/// Of the eight neighbours.
int GetSurroundingWallCount(const CaveGrid& grid, IVec2 cell);

/// One step of the cellular automaton: a cell with `limitFull` walls around it or more closes, else one with
/// `limitEmpty` or fewer opens. The border and the holes stay.
void SmoothMap(CaveGrid& grid, int limitEmpty, int limitFull, int border, std::span<const RoomHole> holes);

/// Removes walls that touch others only at a corner, and those within `minPassageWidth` of a separate wall.
void WidenNarrowPassages(CaveGrid& grid, int border, int minPassageWidth);

}  // namespace tq
