#pragma once

#include "editor/generator/CaveGrid.h"

namespace tq {

/// Connected cells of one kind, in the order in which a flood reaches them.
using Region = std::vector<IVec2>;

/// Walls connect by their sides only; open cells by their corners too.
std::vector<Region> GetRegions(const CaveGrid& grid, bool wall);

/// Opens the islands of fewer than `wallThreshold` cells, then closes the pockets of fewer than `roomThreshold`.
void removeSmallRegions(CaveGrid& grid, int wallThreshold, int roomThreshold);

/// Digs passages until all open regions are one: first from each to its nearest, then from the rest to the largest.
void ConnectClosestRooms(CaveGrid& grid, int border, int passageRadius);

/// From `from` up to, but without, `to`.
std::vector<IVec2> GetLine(IVec2 from, IVec2 to);

/// Opens a disc, but never the border ring.
void DrawCircle(CaveGrid& grid, IVec2 center, int radius, int border);

}  // namespace tq
