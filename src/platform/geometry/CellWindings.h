#pragma once

#include "platform/geometry/Polygon.h"

#include <concepts>
#include <cstdint>
#include <span>
#include <vector>

namespace tq {

/// How many times rings wind around the middles of the cells of a grid. Coordinates are in cells: cell (x, y) spans
/// x to x + 1 and y to y + 1. Only the cells from `first` to `last`, both included, are counted; edges to their left
/// still wind around them.
class CellWindings {
public:
    CellWindings(std::span<const Outline> rings, IVec2 first, IVec2 last, float margin);

    /// Calls `visit(cell, winding)` for each cell that no edge passes through or within the margin of, row by row.
    /// Counter-clockwise rings count up.
    template <std::invocable<IVec2, int> Visit>
    void forEachClearCell(Visit visit) const {
        for (std::size_t i = 0, y = 0; y < static_cast<std::size_t>(size_.y); ++y)
            for (int x = 0, winding = 0; x < size_.x; ++x, ++i) {
                winding += steps_[i];
                if (passed_[i] == 0)
                    visit(first_ + IVec2(x, y), winding);
            }
    }

private:
    std::size_t indexOf(IVec2 cell) const {
        return static_cast<std::size_t>(cell.y - first_.y) * static_cast<std::size_t>(size_.x) +
               static_cast<std::size_t>(cell.x - first_.x);
    }
    /// Marks the cells it passes, and counts it where it crosses the middle of a row of cells.
    void trace(Vec2 from, Vec2 to, float margin);

    IVec2 first_;
    IVec2 size_;
    std::vector<std::int16_t> steps_;  ///< How the winding changes from the middle of the left neighbour.
    std::vector<std::uint8_t> passed_;
};

}  // namespace tq
