#pragma once

#include "platform/base/Math.h"

#include <cstdint>
#include <vector>

namespace tq {

/// A rectangle of cells, both corners included.
struct CellBox {
    IVec2 min;
    IVec2 max;

    bool contains(IVec2 cell) const { return cell.x >= min.x && cell.x <= max.x && cell.y >= min.y && cell.y <= max.y; }
    int area() const { return (max.x - min.x + 1) * (max.y - min.y + 1); }
    CellBox shifted(IVec2 offset) const { return {min + offset, max + offset}; }
    bool operator==(const CellBox&) const = default;
};

/// The cells of one room while it is carved, each wall or open. (0, 0) is the lower left one.
class CaveGrid {
public:
    explicit CaveGrid(IVec2 size) : size_(size), walls_(std::size_t(size.x) * size.y) {}

    IVec2 size() const { return size_; }
    int cellCount() const { return int(walls_.size()); }
    int indexOf(IVec2 cell) const { return cell.x + cell.y * size_.x; }
    IVec2 cellAt(int index) const { return {index % size_.x, index / size_.x}; }

    /// All cells but a ring of this width.
    CellBox interior(int border = 0) const { return {IVec2(border), size_ - 1 - border}; }
    bool contains(IVec2 cell) const { return interior().contains(cell); }

    /// All around the grid is wall.
    bool isWall(IVec2 cell) const { return !contains(cell) || walls_[indexOf(cell)]; }
    bool isOpen(IVec2 cell) const { return !isWall(cell); }
    void set(IVec2 cell, bool wall) { walls_[indexOf(cell)] = wall; }

    /// Sets what lies inside the grid.
    void SetNeighbourNodes(const CellBox& box, bool wall) {
        for (int y = std::max(box.min.y, 0); y <= std::min(box.max.y, size_.y - 1); ++y)
            for (int x = std::max(box.min.x, 0); x <= std::min(box.max.x, size_.x - 1); ++x)
                set({x, y}, wall);
    }

    /// The walls, or the open cells, in a box that is given relative to `center`; `center` itself is not counted.
    int CalcNeighbourNodes(IVec2 center, const CellBox& box, bool wall) const {
        int count = 0;
        for (int y = box.min.y; y <= box.max.y; ++y)
            for (int x = box.min.x; x <= box.max.x; ++x)
                count += (x != 0 || y != 0) && isWall(center + IVec2(x, y)) == wall;
        return count;
    }

    bool operator==(const CaveGrid&) const = default;

private:
    IVec2 size_;
    std::vector<std::uint8_t> walls_;
};

}  // namespace tq
