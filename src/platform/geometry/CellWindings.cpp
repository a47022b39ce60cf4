/*
 * Turns ring edges into two per-cell arrays: a flag for cells that an edge comes near, and a
 * change in winding that `forEachClearCell` sums from left to right, restarting at 0 in each row.
 */
#include "platform/geometry/CellWindings.h"

#include <algorithm>
#include <cmath>

namespace tq {
namespace {

int floorOf(float coordinate) {
    return static_cast<int>(std::floor(coordinate));
}

}  // namespace

CellWindings::CellWindings(std::span<const Outline> rings, IVec2 first, IVec2 last, float margin)
    : first_(first), size_(glm::max(last - first + 1, 0)),
      steps_(static_cast<std::size_t>(size_.x) * static_cast<std::size_t>(size_.y), 0), passed_(steps_.size(), 0) {
    if (steps_.empty())
        return;
    for (const Outline& ring : rings)
        for (std::size_t i = 0, previous = ring.size() - 1; i < ring.size(); previous = i++)
            trace(ring[previous], ring[i], margin);
}

void CellWindings::trace(Vec2 from, Vec2 to, float margin) {
    const bool rises = from.y < to.y;
    const Vec2 low = rises ? from : to;
    const Vec2 high = rises ? to : from;
    const auto xAt = [&](float y) {
        // Testing the ends first also keeps a level edge from dividing by zero.
        return y <= low.y ? low.x : (y >= high.y ? high.x : low.x + (high.x - low.x) * (y - low.y) / (high.y - low.y));
    };
    const IVec2 last = first_ + size_ - 1;
    for (int y = std::max(first_.y, floorOf(low.y - margin)); y <= std::min(last.y, floorOf(high.y + margin)); ++y) {
        const auto foot = static_cast<float>(y);
        const auto [left, right] = std::minmax({xAt(foot - margin), xAt(foot + 1 + margin)});
        for (int x = std::max(first_.x, floorOf(left - margin)); x <= std::min(last.x, floorOf(right + margin)); ++x)
            passed_[indexOf({x, y})] = 1;
        // Half-open, so that a corner exactly at middle height, where one edge continues another,
        // counts once and level edges never count.
        if (const float middle = foot + 0.5f; low.y <= middle && middle < high.y)
            // The first middle to its right.
            if (const int crossed = floorOf(xAt(middle) - 0.5f) + 1; crossed <= last.x)
                steps_[indexOf({std::max(crossed, first_.x), y})] += static_cast<std::int16_t>(rises ? -1 : 1);
    }
}

}  // namespace tq
