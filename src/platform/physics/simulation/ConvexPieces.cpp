/*
 * Sweeps over closed paths from left to right, in double precision, and returns the enclosed area
 * as convex outlines. The paths become edges, and the ends and crossings of the edges become
 * sorted cuts. Between two neighbouring cuts the edges no longer cross, so sorting them by height
 * pairs them up as floors and ceilings. The main loop keeps only the pieces that reach the current
 * cut; those that nothing extends are written out.
 */
#include "platform/physics/simulation/ConvexPieces.h"

// Upright cuts through every corner and crossing leave trapezoids, whatever the paths are like. Going from left to
// right, each trapezoid then joins the piece before it, for as long as that piece stays convex.

namespace tq {
namespace {

using Point = glm::dvec2;

constexpr double tolerance = 1e-7;

// Never upright, since `slantedEdges` leaves those out; `slope` would divide by zero otherwise.
struct Edge {
    Point left;
    Point right;

    double slope() const { return (right.y - left.y) / (right.x - left.x); }
    // The right end is returned as it is, not computed, so that edges which share a corner agree
    // on it without rounding.
    Point at(double x) const { return {x, x == right.x ? right.y : left.y + (x - left.x) * slope()}; }
};

/// The floor or the ceiling of a piece, from left to right.
struct Side {
    std::vector<Point> corners;
    double slope = 0;  ///< Of its last stretch.

    Side(const Edge& edge, double from, double to) : corners{edge.at(from), edge.at(to)}, slope(edge.slope()) {}

    bool meets(const Side& next) const { return glm::distance(corners.back(), next.corners.front()) < tolerance; }
    bool bendsInto(const Side& next) const { return std::abs(next.slope - slope) > tolerance; }

    void extend(const Side& next) {
        // Without a bend the last corner lies inside a straight stretch and goes: (0, 0), (1, 0)
        // extended to (2, 0) becomes (0, 0), (2, 0). The first corner of `next` is never added,
        // because `meets` has found it to be the same as our last.
        if (!bendsInto(next))
            corners.pop_back();
        corners.push_back(next.corners.back());
        slope = next.slope;
    }
};

struct Piece {
    Side floor;
    Side ceiling;

    bool canTake(const Piece& next) const {
        // Going right, a convex piece has a floor that only bends upwards and a ceiling that only
        // bends downwards.
        const bool isConvex =
            next.floor.slope > floor.slope - tolerance && next.ceiling.slope < ceiling.slope + tolerance;
        // Each bend costs a corner. A trapezoid starts with 4; if floor and ceiling both bend at
        // every join, it has 6, then 8, and the next join is refused.
        const std::size_t cornerCount = floor.corners.size() + floor.bendsInto(next.floor) + ceiling.corners.size() +
                                        ceiling.bendsInto(next.ceiling);
        return floor.meets(next.floor) && ceiling.meets(next.ceiling) && isConvex && cornerCount <= mostCornersOfPiece;
    }

    std::vector<Vec2> outline() const {
        // The floor from left to right and then the ceiling from right to left run
        // counter-clockwise. Where the two meet in a tip, that corner appears twice.
        std::vector<Vec2> corners(floor.corners.begin(), floor.corners.end());
        corners.insert(corners.end(), ceiling.corners.rbegin(), ceiling.corners.rend());
        return corners;
    }
};

/// Sorted by their left ends.
std::vector<Edge> slantedEdges(const std::vector<std::vector<Vec2>>& paths) {
    std::vector<Edge> edges;
    for (const auto& path : paths) {
        for (std::size_t i = 0; i < path.size(); ++i) {
            const Point a = path[i];
            const Point b = path[(i + 1) % path.size()];
            // An upright edge bounds no slab from above or below; the ends of the slanted edges
            // beside it already put a cut at its x.
            if (a.x != b.x)
                edges.push_back(a.x < b.x ? Edge{a, b} : Edge{b, a});
        }
    }
    // The order by left ends lets `cutsThrough` stop at the first edge that begins beyond the
    // current one.
    std::ranges::stable_sort(edges, {}, [](const Edge& edge) { return edge.left.x; });
    return edges;
}

std::vector<double> cutsThrough(const std::vector<Edge>& edges) {
    std::vector<double> cuts;
    for (auto a = edges.begin(); a != edges.end(); ++a) {
        cuts.insert(cuts.end(), {a->left.x, a->right.x});
        for (auto b = a + 1; b != edges.end() && b->left.x < a->right.x; ++b) {
            const double from = b->left.x;
            const double to = std::min(a->right.x, b->right.x);
            const double gapBefore = a->at(from).y - b->at(from).y;
            const double gapAfter = a->at(to).y - b->at(to).y;
            // Only a change of sign is a crossing inside the shared stretch. Edges that merely
            // touch at one end of it have a gap of 0 there, and that end is a cut already.
            if (gapBefore * gapAfter < 0)
                cuts.push_back(from + (to - from) * gapBefore / (gapBefore - gapAfter));
        }
    }
    std::ranges::sort(cuts);
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
    return cuts;
}

std::vector<Piece> trapezoidsBetween(std::vector<Edge> edges, double from, double to) {
    const double middle = (from + to) / 2;
    // Every end of an edge is a cut, so an edge either spans the whole slab or has no part in it.
    std::erase_if(edges, [=](const Edge& edge) { return edge.left.x > from || edge.right.x < to; });
    std::ranges::stable_sort(edges, {}, [=](const Edge& edge) { return edge.at(middle).y; });
    std::vector<Piece> trapezoids;
    // By the even-odd rule the area lies between edges 0 and 1, 2 and 3, and so on. Paths that run
    // back along themselves give pairs without height, which are skipped.
    for (std::size_t i = 0; i + 1 < edges.size(); i += 2)
        if (edges[i + 1].at(middle).y - edges[i].at(middle).y > tolerance)
            trapezoids.push_back({{edges[i], from, to}, {edges[i + 1], from, to}});
    return trapezoids;
}

}  // namespace

std::vector<std::vector<Vec2>> convexPieces(const std::vector<std::vector<Vec2>>& paths) {
    const std::vector<Edge> edges = slantedEdges(paths);
    const std::vector<double> cuts = cutsThrough(edges);
    std::vector<std::vector<Vec2>> finished;
    std::vector<Piece> growing;
    const auto finishGrowing = [&] {
        for (const Piece& piece : growing)
            finished.push_back(piece.outline());
    };

    for (std::size_t i = 1; i < cuts.size(); ++i) {
        std::vector<Piece> slab = trapezoidsBetween(edges, cuts[i - 1], cuts[i]);
        for (Piece& trapezoid : slab) {
            const auto before = std::ranges::find_if(growing, [&](const Piece& p) { return p.canTake(trapezoid); });
            if (before == growing.end())
                continue;
            before->floor.extend(trapezoid.floor);
            before->ceiling.extend(trapezoid.ceiling);
            // The grown piece takes the trapezoid's place in the slab and leaves `growing`, so
            // that no second trapezoid can join it and `finishGrowing` does not write it out too
            // early.
            trapezoid = std::move(*before);
            growing.erase(before);
        }
        finishGrowing();
        growing = std::move(slab);
    }
    finishGrowing();
    return finished;
}

}  // namespace tq
