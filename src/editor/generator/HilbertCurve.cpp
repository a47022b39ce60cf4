/*
 * Converts between positions along a Hilbert curve and cells of its square, and uses the curve to
 * lay a path through a smaller grid of rooms. A search lists the whole curve once, then tries
 * random placements of the grid on it, keeps the longest run of rooms found and finally derives
 * the doors from that run. The public fields describe the last search, and the same arguments give
 * the same path.
 */
#include "editor/generator/HilbertCurve.h"

#include "core/helpers/CustomDebug.h"
#include "editor/generator/CaveGrid.h"
#include "platform/base/Random.h"
#include "platform/scene/Fields.h"

#include <bit>

namespace tq {
namespace {

/// The least number of places that the grid can take on the curve, along each axis.
constexpr int leastShifts = 3;

bool areNeighbours(IVec2 a, IVec2 b) {
    return std::abs(a.x - b.x) + std::abs(a.y - b.y) == 1;
}

/// The curve's first run inside the grid, continued wherever it comes back next to where it left.
std::vector<IVec2> runInside(const std::vector<IVec2>& curve, IVec2 gridSize, IVec2 shift) {
    const CellBox grid{{}, gridSize - 1};
    std::vector<IVec2> rooms;
    // The curve visits each cell once, so no room is listed twice. A cell inside the grid that
    // does not touch the last room is skipped, but a later one may still carry the run on.
    for (const IVec2 cell : curve)
        if (const IVec2 room = cell - shift;
            grid.contains(room) && (rooms.empty() || areNeighbours(room, rooms.back())))
            rooms.push_back(room);
    return rooms;
}

std::vector<Vector4Bool> doorsAlong(const std::vector<IVec2>& rooms, IVec2 gridSize) {
    std::vector<Vector4Bool> doors(std::size_t(gridSize.x) * gridSize.y);
    const auto doorsOf = [&](IVec2 room) -> Vector4Bool& { return doors[room.x + room.y * gridSize.x]; };
    // Each step opens two doors. Going from (1, 0) to (1, 1) sets `up` in the first room and
    // `down` in the second.
    for (std::size_t i = 1; i < rooms.size(); ++i)
        for (const RoomSide side : roomSides)
            if (rooms[i - 1] + stepTowards(side) == rooms[i])
                doorsOf(rooms[i - 1])[side] = doorsOf(rooms[i])[facing(side)] = true;
    return doors;
}

}  // namespace

REGISTER_COMPONENT(HilbertCurve);

std::optional<RoomPath> HilbertCurve::FindCurvePath(int width, int height, float minFillPercent, int minSearchAttempts,
                                                    int maxSearchAttempts, int randSeed) {
    if (width <= 0 || height <= 0) {
        CustomDebug::Log("Size can not be zero");
        return std::nullopt;
    }
    InnerDimensions = {width, height};
    InnerShift = {};
    // A width of 5 and a height of 4 give 5 + 3 = 8, already a power of two; a width of 6 would
    // need 16.
    Dimension = int(std::bit_ceil(unsigned(std::max(width, height) + leastShifts)));
    std::vector<IVec2> curve;
    curve.reserve(std::size_t(Dimension) * std::size_t(Dimension));
    for (int d = 0; d < Dimension * Dimension; ++d)
        curve.push_back(d2xy(Dimension, d));

    Random random(randSeed);
    const int roomCount = width * height;
    std::vector<IVec2> best;
    for (int attempt = 0; attempt < maxSearchAttempts; ++attempt) {
        // Until something is found, the search goes on to the maximum. After that it stops once
        // the minimum is spent, or sooner if the path fills the grid, which cannot be bettered.
        if (!best.empty() && (attempt >= minSearchAttempts || std::ssize(best) == roomCount))
            break;
        const IVec2 shift{random.Next(0, Dimension - width), random.Next(0, Dimension - height)};
        std::vector<IVec2> rooms = runInside(curve, InnerDimensions, shift);
        if (rooms.size() > best.size() && float(rooms.size()) / float(roomCount) >= minFillPercent) {
            best = std::move(rooms);
            InnerShift = shift;
        }
    }
    if (best.empty())
        return std::nullopt;
    return RoomPath{best, doorsAlong(best, InnerDimensions)};
}

IVec2 HilbertCurve::d2xy(int n, int d) {
    IVec2 cell;
    // Takes two bits of `d` at a time, lowest first, and doubles the square built so far. With `n`
    // = 2, numbers 0 to 3 give (0, 0), (0, 1), (1, 1) and (1, 0).
    for (int side = 1; side < n; side *= 2, d /= 4) {
        const int right = d / 2 % 2;
        const IVec2 quadrant(right, (d ^ right) % 2);
        cell = rot(side, cell, quadrant) + side * quadrant;
    }
    return cell;
}

int HilbertCurve::xy2d(int n, IVec2 cell) {
    int d = 0;
    // Undoes `d2xy` from the largest quadrant down. The cell must lie within the square, so that
    // `quadrant` holds only zeros and ones.
    for (int side = n / 2; side > 0; side /= 2) {
        const IVec2 quadrant = cell / side;
        d += side * side * (3 * quadrant.x ^ quadrant.y);
        cell = rot(side, cell % side, quadrant);
    }
    return d;
}

// Mirrors the cell within a square of side `n`, for the two lower quadrants only. It is its own
// inverse, so both conversions can use it: with `n` = 4 in quadrant (1, 0), (1, 0) becomes (3, 2),
// and (3, 2) becomes (1, 0).
IVec2 HilbertCurve::rot(int n, IVec2 cell, IVec2 quadrant) {
    if (quadrant.y != 0)
        return cell;
    const IVec2 swapped(cell.y, cell.x);
    return quadrant.x == 1 ? n - 1 - swapped : swapped;
}

}  // namespace tq
