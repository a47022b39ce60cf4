/*
 * Shapes a room as a CaveGrid: seeded noise, smoothing by neighbour counts, then the opening of
 * walls that leave too narrow a gap. The noise step returns a new grid with the holes already
 * open; the later steps edit a grid in place. Widening moves one window from wall to wall and
 * reuses its buffer of marks.
 */
#include "editor/generator/CaveCarving.h"

#include "platform/base/Random.h"

namespace tq {
namespace {

// One such corner is enough, whatever the cell's other sides hold. With walls at (4, 4) and (5, 5)
// and open cells at (5, 4) and (4, 5), both walls qualify.
bool touchesOnlyAtACorner(const CaveGrid& grid, IVec2 cell) {
    const auto touches = [&](int dx, int dy) {
        return grid.isOpen(cell + IVec2(dx, 0)) && grid.isOpen(cell + IVec2(0, dy)) &&
               grid.isWall(cell + IVec2(dx, dy));
    };
    return touches(1, 1) || touches(-1, -1) || touches(-1, 1) || touches(1, -1);
}

/// The square around a wall cell in which other walls must be joined to it, or go.
class WideningWindow {
public:
    // For a passage width of 2 the reach is 3, the window 7 by 7 and the marks 9 by 9 with their
    // ring.
    WideningWindow(CaveGrid& grid, int border, int passageWidth)
        : grid_(grid), interior_(grid.interior(border)), reach_(passageWidth + 1), side_(2 * reach_ + 1),
          stride_(side_ + 2), marks_(std::size_t(stride_) * stride_, Mark::Open) {}

    void clearLooseWallsAround(IVec2 center) {
        const IVec2 corner = center - reach_;
        if (!classify(corner))
            return;
        mark(reach_, reach_) = Mark::Reached;
        // A mark can run far forwards in one sweep, but only one cell against the scan order;
        // reach_ + 1 sweeps cover a straight way to the window's edge.
        for (int sweep = 0; sweep <= reach_ && spread(); ++sweep) {
        }
        // The outermost cells only help to show what is joined: they lie passageWidth + 1 away,
        // far enough to stay.
        for (int x = 1; x + 1 < side_; ++x)
            for (int y = 1; y + 1 < side_; ++y)
                if (mark(x, y) == Mark::Loose)
                    grid_.set(corner + IVec2(x, y), false);
    }

private:
    enum class Mark : std::uint8_t { Open, Loose, Reached, Spread };

    /// A ring of open marks lies around the window, so that neighbours need no test.
    Mark& mark(int x, int y) { return marks_[(x + 1) * stride_ + y + 1]; }

    /// False when it is all wall, and so all joined.
    bool classify(IVec2 corner) {
        bool anyOpen = false;
        for (int x = 0; x < side_; ++x) {
            for (int y = 0; y < side_; ++y) {
                const IVec2 cell = corner + IVec2(x, y);
                // Border cells count as open here, so they neither join walls nor get cleared.
                const bool wall = interior_.contains(cell) && grid_.isWall(cell);
                mark(x, y) = wall ? Mark::Loose : Mark::Open;
                anyOpen |= !wall;
            }
        }
        return anyOpen;
    }

    /// False when there was nothing left to spread from.
    bool spread() {
        bool any = false;
        for (int x = 0; x < side_; ++x) {
            for (int y = 0; y < side_; ++y) {
                if (mark(x, y) == Mark::Reached) {
                    spreadFrom(x, y);
                    any = true;
                }
            }
        }
        return any;
    }

    void spreadFrom(int x, int y) {
        for (int nextX = x - 1; nextX <= x + 1; ++nextX)
            for (int nextY = y - 1; nextY <= y + 1; ++nextY)
                if (mark(nextX, nextY) == Mark::Loose)
                    mark(nextX, nextY) = Mark::Reached;
        // spread() looks for Reached only, so a cell spreads once and the sweeps can end early.
        mark(x, y) = Mark::Spread;
    }

    CaveGrid& grid_;
    CellBox interior_;
    int reach_;
    int side_;
    int stride_;
    std::vector<Mark> marks_;
};

}  // namespace

CaveGrid RandomCreateMap(IVec2 size, int fillPercent, int borderWidth, int seed, std::span<const RoomHole> holes) {
    CaveGrid grid(size);
    const CellBox interior = grid.interior(borderWidth);
    Random random(seed);
    // The draw stands before the border test, so border cells use one up too and a seed's noise
    // does not depend on borderWidth.
    for (int x = 0; x < size.x; ++x)
        for (int y = 0; y < size.y; ++y)
            grid.set({x, y}, random.Next(0, 100) < fillPercent || !interior.contains({x, y}));
    for (const RoomHole& hole : holes)
        grid.SetNeighbourNodes(hole.cells, false);
    return grid;
}

// Cells outside the grid count as wall, so a corner cell has at least 5.
int GetSurroundingWallCount(const CaveGrid& grid, IVec2 cell) {
    return grid.CalcNeighbourNodes(cell, {{-1, -1}, {1, 1}}, true);
}

void SmoothMap(CaveGrid& grid, int limitEmpty, int limitFull, int border, std::span<const RoomHole> holes) {
    // Counts come from a copy, or cells changed early would alter the counts of their neighbours.
    const CaveGrid before = grid;
    const CellBox interior = grid.interior(border);
    for (int y = interior.min.y; y <= interior.max.y; ++y) {
        for (int x = interior.min.x; x <= interior.max.x; ++x) {
            if (std::ranges::any_of(holes, [&](const RoomHole& hole) { return hole.cells.contains({x, y}); }))
                continue;
            const int walls = GetSurroundingWallCount(before, {x, y});
            // With limits 3 and 5, a cell with 4 walls stays as it is. If both limits are met,
            // closing wins.
            if (walls >= limitFull || walls <= limitEmpty)
                grid.set({x, y}, walls >= limitFull);
        }
    }
}

void WidenNarrowPassages(CaveGrid& grid, int border, int minPassageWidth) {
    WideningWindow window(grid, border, minPassageWidth);
    const CellBox interior = grid.interior(border);
    // Cells opened here are already open to later tests, so the scan order shapes the result.
    for (int y = interior.min.y; y <= interior.max.y; ++y) {
        for (int x = interior.min.x; x <= interior.max.x; ++x) {
            if (grid.isOpen({x, y}))
                continue;
            if (touchesOnlyAtACorner(grid, {x, y}))
                grid.set({x, y}, false);
            else if (minPassageWidth >= 2)
                window.clearLooseWallsAround({x, y});
        }
    }
}

}  // namespace tq
