/*
 * Keeps a grid of tiles, each with the highest rank of an occluder known to fill it, or 0. `add`
 * raises ranks, while `hides` and `openParts` compare them with the rank of what is to be drawn.
 * Rounding goes towards drawing too much: areas grow by a margin, and occluders count only in
 * tiles that they fill.
 */
#include "platform/render/Cover.h"

#include "platform/geometry/CellWindings.h"
#include "platform/geometry/Polygon.h"

namespace tq {
namespace {

/// In tiles: more than the rasteriser's rounding can move an edge.
constexpr float margin = 0.05f;

/// The view is cut into bands of this many rows, and each gives one open part.
constexpr int rowsInBand = 9;

/// The tile that holds a coordinate, or the nearest one.
int tileAt(float coordinate, int count) {
    // Anything not above 0, NaN included, gives tile 0. The upper limit is applied before the
    // cast, which could not hold a huge float.
    return coordinate > 0 ? static_cast<int>(std::min(coordinate, static_cast<float>(count - 1))) : 0;
}

}  // namespace

// Widened both ways: an edge at x = 0.5 lies at 48 tiles, so a minimum there gives tile 47 and a
// maximum tile 48.
Cover::Range Cover::tilesOf(const Rect& area) {
    return {{tileAt(area.min.x * columns - margin, columns), tileAt(area.min.y * rows - margin, rows)},
            {tileAt(area.max.x * columns + margin, columns), tileAt(area.max.y * rows + margin, rows)}};
}

void Cover::add(std::span<const std::vector<Vec2>> rings, const Mat4& toClipSpace, int rank) {
    std::vector<Outline> seen;
    Outline extremes;
    for (const Outline& ring : rings) {
        Outline& corners = seen.emplace_back();
        corners.reserve(ring.size());
        for (const Vec2 point : ring) {
            // The rings lie in the object's plane z = 0, so the matrix's third column drops out.
            const Vec4 clip = toClipSpace[0] * point.x + toClipSpace[1] * point.y + toClipSpace[3];
            // One corner outside the near or far plane, or behind the eye, gives up the whole
            // occluder before any rank has changed.
            if (!(std::abs(clip.z) < clip.w))
                return;
            corners.push_back(Vec2(clip) * (0.5f / clip.w) + 0.5f);
        }
        const Rect bounds = boundsOf(corners);
        extremes.insert(extremes.end(), {bounds.min, bounds.max});
    }
    if (seen.empty())
        return;

    const Vec2 size(columns, rows);
    for (Outline& ring : seen)
        for (Vec2& corner : ring)
            corner *= size;
    // `extremes` was gathered before the scaling above, because `tilesOf` expects shares of the
    // view, while the windings are counted in tiles.
    const auto [first, last] = tilesOf(boundsOf(extremes));
    const CellWindings windings(seen, first, last, margin);
    // A mirroring transform turns the rings round, so the direction is taken from the first one as
    // projected. A hole that runs the other way brings the winding back to 0 and stays open.
    const int inside = signedArea(seen.front()) > 0 ? 1 : -1;
    windings.forEachClearCell([&](IVec2 tile, int winding) {
        if (int& held = rankAt(tile.x, tile.y); winding == inside)
            held = std::max(held, rank);
    });
}

bool Cover::hides(const Rect& area, int rank) const {
    const auto [first, last] = tilesOf(area);
    // Rank 5 in a tile hides ranks 0 to 4, but not 5 itself.
    for (int y = first.y; y <= last.y; ++y)
        for (int x = first.x; x <= last.x; ++x)
            if (rankAt(x, y) <= rank)
                return false;
    return true;
}

std::vector<Rect> Cover::openParts(const Rect& area, int rank) const {
    const auto [first, last] = tilesOf(area);
    const Vec2 size(columns, rows);
    std::vector<Rect> parts;
    for (int foot = first.y; foot <= last.y; foot += rowsInBand) {
        Range open;
        for (IVec2 tile(0, foot); tile.y < foot + rowsInBand && tile.y <= last.y; ++tile.y)
            for (tile.x = first.x; tile.x <= last.x; ++tile.x)
                if (rankAt(tile.x, tile.y) <= rank)
                    open = {glm::min(open.first, tile), glm::max(open.last, tile)};
        // A fresh `Range` is inside out, so `last` stays at -1 when no tile of the band is open.
        if (open.last.x < 0)
            continue;

        const Rect part{Vec2(open.first) / size, Vec2(open.last + 1) / size};
        // Joins a band to the one below when both span the same columns. Exact comparison works,
        // as equal tile numbers are divided by the same size.
        if (!parts.empty() && parts.back().max == Vec2(part.max.x, part.min.y) && parts.back().min.x == part.min.x)
            parts.back().max = part.max;
        else
            parts.push_back(part);
    }
    return parts;
}

}  // namespace tq
