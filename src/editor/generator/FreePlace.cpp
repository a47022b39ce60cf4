/*
 * Searches a cave grid, cell by cell, for the place that suits an object best. The search from a
 * point measures its distances once, up front, then scores each candidate that has the required
 * room by its free surroundings, its nearness or remoteness and, if asked, the solid cells beside
 * it. It changes the grid at most once, after the loop. The simpler search only compares counts of
 * open cells.
 */
#include "editor/generator/FreePlace.h"

#include "platform/base/EnumNames.h"
#include "platform/base/Error.h"

#include <array>

namespace tq {
namespace {

constexpr int unreached = -1;

/// Each cell's distance from a point, and the distance that counts as the full way.
class Distances {
public:
    Distances(const CaveGrid& grid, IVec2 origin, Distance2DGrid rule) : grid_(grid), origin_(origin), rule_(rule) {
        // A value outside the enum fails here. Manhattan passes, and fails only when `share` is
        // first asked for a distance.
        if (!isNamedValue(rule))
            failUnknownRule();
        if (rule == Distance2DGrid::Wave)
            flood();
        else
            scale_ = std::max(grid.size().x, grid.size().y);
    }

    bool reaches(int index) const { return rule_ != Distance2DGrid::Wave || wave_[index] != unreached; }

    float share(int index) const {
        if (rule_ == Distance2DGrid::Manhattan)
            failUnknownRule();
        // In king's moves the longer axis decides: an offset of (3, -5) is 5 moves, which on a
        // grid of 40 by 20 gives 5 / 40 = 0.125.
        const IVec2 offset = glm::abs(grid_.cellAt(index) - origin_);
        return float(rule_ == Distance2DGrid::Wave ? wave_[index] : std::max(offset.x, offset.y)) / float(scale_);
    }

private:
    [[noreturn]] void failUnknownRule() const { fail("distance2DGrid: {}", enumName(rule_)); }

    /// Walls get a distance but do not pass it on. It steps by index, and so from one row's end to the next one's
    /// start.
    void flood() {
        const int row = grid_.size().x;
        // The eight neighbours as index offsets. With rows of 10 cells they are 10, 11, 1, -9,
        // -10, -11, -1 and 9.
        const std::array steps{row, row + 1, 1, 1 - row, -row, -1 - row, -1, row - 1};
        wave_.assign(grid_.cellCount(), unreached);
        // The origin is not tested for being open, so the flood spreads from it even if it is a
        // wall.
        std::vector<int> front{grid_.indexOf(origin_)};
        wave_.at(front.back()) = 0;
        while (!front.empty()) {
            // One pass is one ring: `front` holds the cells at distance `scale_` - 1, and what
            // they reach gets `scale_`. The exchange empties `front` for the next ring while the
            // old one is walked.
            ++scale_;
            for (const int index : std::exchange(front, {}))
                for (const int step : steps)
                    reach(index + step, front);
        }
    }

    void reach(int index, std::vector<int>& nextFront) {
        if (index < 0 || index >= grid_.cellCount() || wave_[index] != unreached)
            return;
        // Rings are worked in order, so the first visit gives the shortest distance, and no cell
        // is queued twice.
        wave_[index] = scale_;
        if (grid_.isOpen(grid_.cellAt(index)))
            nextFront.push_back(index);
    }

    const CaveGrid& grid_;
    IVec2 origin_;
    Distance2DGrid rule_;
    std::vector<int> wave_;
    // Must start at 0, as the flood counts its rings here. It ends at 1 or more and no less than
    // any distance handed out.
    int scale_ = 0;
};

int fittingCells(const CaveGrid& grid, IVec2 place, const PlaceNeeds::Space& space, bool wall) {
    return grid.CalcNeighbourNodes(place + space.shift, space.box, wall) + 1;
}

float fittingShare(const CaveGrid& grid, IVec2 place, const PlaceNeeds::Space& space, bool wall) {
    return float(fittingCells(grid, place, space, wall)) / float(space.box.area());
}

}  // namespace

IVec2 FindBestFreePlaceForObjectFromPoint(CaveGrid& grid, const PlaceNeeds& needs, IVec2 relativePoint,
                                          bool toBeFarFromRelativePoint, Distance2DGrid distance2DGrid) {
    const Distances distances(grid, relativePoint, distance2DGrid);
    IVec2 bestPlace;
    float bestScore = 0;
    int roomiestMisfit = 0;
    for (int i = 0; i < grid.cellCount(); ++i) {
        const IVec2 place = grid.cellAt(i);
        if (!(needs.targetCoordPointShouldBeFree ? grid.isOpen(place) : distances.reaches(i)))
            continue;

        if (const int room = fittingCells(grid, place, needs.required, false); room < needs.required.box.area()) {
            if (room > roomiestMisfit) {
                roomiestMisfit = room;
                bestPlace = place;
                bestScore = float(room) / float(needs.preferred.box.area());
            }
            continue;
        }
        const float remoteness = distances.share(i);
        // Each part is about 1 at best. With 20 of 25 preferred cells open, a remoteness of 0.25,
        // nearness wanted and half the walls solid, the score is 0.8 + 0.75 + 0.5 = 2.05.
        const float score = fittingShare(grid, place, needs.preferred, false) +
                            (toBeFarFromRelativePoint ? remoteness : 1 - remoteness) +
                            (needs.walls ? fittingShare(grid, place, *needs.walls, true) : 0);
        if (score > bestScore) {
            bestPlace = place;
            bestScore = score;
        }
    }
    // Cutting waits until the loop is done, so that every score comes from the unchanged grid.
    if (needs.cutOutRequiredSpace)
        grid.SetNeighbourNodes(needs.required.box.shifted(bestPlace + needs.required.shift.x), false);
    return bestPlace;
}

IVec2 FindBestFreePlaceForObject(const CaveGrid& grid, const CellBox& box) {
    IVec2 bestPlace;
    int mostRoom = 0;
    for (int i = 0; i < grid.cellCount(); ++i) {
        const IVec2 place = grid.cellAt(i);
        if (const int room = fittingCells(grid, place, {box}, false); grid.isOpen(place) && room > mostRoom) {
            bestPlace = place;
            mostRoom = room;
        }
    }
    return bestPlace;
}

}  // namespace tq
