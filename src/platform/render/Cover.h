#pragma once

#include "platform/base/Math.h"

#include <span>
#include <vector>

namespace tq {

/// Which tiles of a view will be wholly painted over, and how late. A rank is a place in the drawing order.
/// Rectangles are in shares of the view, 0..1 from the lower left.
class Cover {
public:
    /// Hides what has a lower rank than `rank` inside the rings of an `Occluder`.
    void add(std::span<const std::vector<Vec2>> rings, const Mat4& toClipSpace, int rank);

    bool hides(const Rect& area, int rank) const;

    /// A few rectangles that do not overlap, and hold all of `area` that is not hidden.
    std::vector<Rect> openParts(const Rect& area, int rank) const;

private:
    static constexpr int columns = 96;
    static constexpr int rows = 54;

    /// Both ends are included.
    struct Range {
        IVec2 first{columns, rows};
        IVec2 last{-1, -1};
    };

    static Range tilesOf(const Rect& area);
    int& rankAt(int x, int y) { return ranks_[static_cast<std::size_t>(y * columns + x)]; }
    int rankAt(int x, int y) const { return ranks_[static_cast<std::size_t>(y * columns + x)]; }

    std::vector<int> ranks_ = std::vector<int>(std::size_t{columns} * rows, 0);
};

}  // namespace tq
