#include "platform/geometry/Delaunay.h"

#include "platform/base/Error.h"
#include "platform/geometry/PlanarGraph.h"
#include "platform/geometry/Polygon.h"

#include <gts.h>

#include <deque>
#include <utility>

namespace tq {
namespace {

using Corners = std::array<int, 3>;
using Ends = std::pair<int, int>;  ///< Of an edge, in either order.

/// How much larger than the input the triangle is that everything starts in.
constexpr double frameScale = 16;
constexpr int none = -1;

constexpr int next(int corner) {
    return (corner + 1) % 3;
}

constexpr int previous(int corner) {
    return (corner + 2) % 3;
}

/// Edge `i` runs from corner `i` to the next, counter-clockwise, and `across[i]` is the face on its other side.
struct Face {
    Corners corners;
    Corners across{none, none, none};
    bool carved = false;
};

/// Where an edge is found: its face, and which of that face's edges it is.
struct Side {
    int face = none;
    int edge = 0;

    explicit operator bool() const { return face != none; }
};

/// A triangulation kept in plain arrays. The exact tests of orientation and of circles come from GTS, which makes
/// the result the same on every machine however close the points lie.
class Triangles {
public:
    explicit Triangles(const PlanarGraph& graph) : inputCount_(static_cast<int>(graph.points.size())) {
        walls_ = graph.edges;
        std::ranges::sort(walls_);
        points_.reserve(graph.points.size() + 3);
        for (const Vec2& point : graph.points)
            points_.push_back(GtsPoint{.x = point.x, .y = point.y});
        faces_.reserve(2 * points_.size() + 1);
        addFrame(boundsOf(graph.points));

        int last = inputCount_;
        for (int point = 0; point < inputCount_; ++point)
            insert(point, std::exchange(last, point));
        for (const auto& [from, to] : walls_)
            join(from, to);
    }

    /// The faces that cannot be reached from outside or from a hole without crossing a wall.
    std::vector<Corners> enclosedFaces(std::span<const Vec2> holes) {
        carve(faceAt_[inputCount_]);
        for (const Vec2& hole : holes)
            carve(faceAround(hole));

        std::vector<Corners> kept;
        for (const Face& face : faces_)
            if (!face.carved)
                kept.push_back(labelled(face.corners));
        std::ranges::sort(kept);
        return kept;
    }

private:
    double orientation(int a, int b, int c) { return gts_point_orientation(&points_[a], &points_[b], &points_[c]); }

    /// Positive when `point` lies inside the circle through the face's corners.
    double inCircle(int point, const Face& face) {
        const auto& [a, b, c] = face.corners;
        return gts_point_in_circle(&points_[point], &points_[a], &points_[b], &points_[c]);
    }

    /// Touching does not count.
    bool cross(Ends one, Ends other) {
        const auto parts = [&](Ends line, Ends ends) {
            return orientation(line.first, line.second, ends.first) *
                       orientation(line.first, line.second, ends.second) <
                   0;
        };
        return parts(one, other) && parts(other, one);
    }

    /// The frame's corners count as -1, so that ties are settled by the input's own order.
    Corners labelled(Corners corners) const {
        for (int& corner : corners)
            corner = corner < inputCount_ ? corner : -1;
        std::ranges::rotate(corners, std::ranges::min_element(corners));
        return corners;
    }

    void addFrame(const Rect& bounds) {
        const glm::dvec2 centre = (glm::dvec2(bounds.min) + glm::dvec2(bounds.max)) / 2.0;
        const double reach = frameScale * glm::distance(glm::dvec2(bounds.min), glm::dvec2(bounds.max));
        for (const glm::dvec2& corner :
             {centre + glm::dvec2(-reach, -reach), centre + glm::dvec2(reach, -reach), centre + glm::dvec2(0, reach)})
            points_.push_back(GtsPoint{.x = corner.x, .y = corner.y});
        faceAt_.assign(points_.size(), 0);
        faces_.push_back({.corners = {inputCount_, inputCount_ + 1, inputCount_ + 2}});
    }

    /// Gives the face its corners and neighbours, and tells the neighbours.
    void setFace(int index, Corners corners, Corners across) {
        faces_[index].corners = corners;
        faces_[index].across = across;
        for (int edge = 0; edge < 3; ++edge) {
            faceAt_[corners[edge]] = index;
            if (across[edge] != none) {
                Face& neighbour = faces_[across[edge]];
                for (int back = 0; back < 3; ++back)
                    if (neighbour.corners[back] == corners[next(edge)] &&
                        neighbour.corners[next(back)] == corners[edge])
                        neighbour.across[back] = index;
            }
        }
    }

    int newFace() {
        faces_.emplace_back();
        return static_cast<int>(faces_.size()) - 1;
    }

    /// Walks from a face around `near` to the face that holds the point. Such a walk always arrives while there are
    /// no walls.
    Side locate(int point, int near) {
        int face = faceAt_[near];
        for (int edge = 0; edge < 3;) {
            const Corners& corners = faces_[face].corners;
            if (orientation(corners[edge], corners[next(edge)], point) < 0) {
                face = faces_[face].across[edge];
                edge = 0;
            } else {
                ++edge;
            }
        }
        const Corners& corners = faces_[face].corners;
        for (int edge = 0; edge < 3; ++edge)
            if (orientation(corners[edge], corners[next(edge)], point) == 0)
                return {face, edge};
        return {face, none};
    }

    void insert(int point, int near) {
        const Side found = locate(point, near);
        std::vector<Side> suspects;
        if (found.edge == none)
            splitFace(found.face, point, suspects);
        else
            splitEdge(found, point, suspects);
        while (!suspects.empty()) {
            const Side side = suspects.back();
            suspects.pop_back();
            const int other = faces_[side.face].across[side.edge];
            if (other != none && inCircle(opposite(other, side.face), faces_[side.face]) > 0) {
                const auto [first, second] = flip(side);
                suspects.push_back({first, 1});
                suspects.push_back({second, 1});
            }
        }
    }

    /// Three faces around the point. Each suspect edge is the one facing the point, and each face starts at it.
    void splitFace(int face, int point, std::vector<Side>& suspects) {
        const auto [a, b, c] = faces_[face].corners;
        const auto [ab, bc, ca] = faces_[face].across;
        const int second = newFace();
        const int third = newFace();
        setFace(face, {point, a, b}, {third, ab, second});
        setFace(second, {point, b, c}, {face, bc, third});
        setFace(third, {point, c, a}, {second, ca, face});
        for (const int each : {face, second, third})
            suspects.push_back({each, 1});
    }

    /// Four faces around a point on the edge between two.
    void splitEdge(Side side, int point, std::vector<Side>& suspects) {
        const Quad q = quadAround(side);
        const int second = newFace();
        const int fourth = newFace();
        setFace(q.face, {point, q.b, q.c}, {fourth, q.bc, second});
        setFace(second, {point, q.c, q.a}, {q.face, q.ca, q.other});
        setFace(q.other, {point, q.a, q.d}, {second, q.ad, fourth});
        setFace(fourth, {point, q.d, q.b}, {q.other, q.db, q.face});
        for (const int each : {q.face, second, q.other, fourth})
            suspects.push_back({each, 1});
    }

    /// The two faces on either side of an edge from `a` to `b`: `face` holds `c` and `other` holds `d`, and the
    /// outer edges lead to the faces named after their ends.
    struct Quad {
        int face, other;
        int a, b, c, d;
        int bc, ca, ad, db;
    };

    Quad quadAround(Side side) const {
        const Face& face = faces_[side.face];
        const int other = face.across[side.edge];
        const int a = face.corners[side.edge];
        const int b = face.corners[next(side.edge)];
        const int otherEdge = edgeIndex(other, b, a);
        const Face& beyond = faces_[other];
        return {.face = side.face,
                .other = other,
                .a = a,
                .b = b,
                .c = face.corners[previous(side.edge)],
                .d = beyond.corners[previous(otherEdge)],
                .bc = face.across[next(side.edge)],
                .ca = face.across[previous(side.edge)],
                .ad = beyond.across[next(otherEdge)],
                .db = beyond.across[previous(otherEdge)]};
    }

    int edgeIndex(int face, int from, int to) const {
        const Corners& corners = faces_[face].corners;
        for (int edge = 0; edge < 3; ++edge)
            if (corners[edge] == from && corners[next(edge)] == to)
                return edge;
        fail("a triangulation lost an edge");
    }

    /// The corner of `face` that is not on the edge it shares with `neighbour`.
    int opposite(int face, int neighbour) const {
        for (int edge = 0; edge < 3; ++edge)
            if (faces_[face].across[edge] == neighbour)
                return faces_[face].corners[previous(edge)];
        fail("a triangulation lost a neighbour");
    }

    /// Turns the edge into the other diagonal of its two faces. Both start at the corner that `side`'s face had alone,
    /// so that their edge 1 faces it.
    std::pair<int, int> flip(Side side) {
        const Quad q = quadAround(side);
        setFace(q.face, {q.c, q.a, q.d}, {q.ca, q.ad, q.other});
        setFace(q.other, {q.c, q.d, q.b}, {q.face, q.db, q.bc});
        return {q.face, q.other};
    }

    /// Null when the two are not joined.
    Side find(Ends ends) const {
        const auto [from, to] = ends;
        const int start = faceAt_[from];
        // Turns counter-clockwise around `from`, and clockwise should an edge of the frame be in the way.
        for (const bool forwards : {true, false}) {
            for (int face = start; face != none;) {
                const Corners& corners = faces_[face].corners;
                const int at = static_cast<int>(std::ranges::find(corners, from) - corners.begin());
                if (corners[next(at)] == to)
                    return {face, at};
                if (corners[previous(at)] == to)
                    return {face, previous(at)};
                face = faces_[face].across[forwards ? previous(at) : at];
                if (face == start)
                    return {};
            }
        }
        return {};
    }

    Ends endsOf(Side side) const {
        const Corners& corners = faces_[side.face].corners;
        return {corners[side.edge], corners[next(side.edge)]};
    }

    /// Of the two faces that share the edge.
    Ends otherDiagonal(Side side) const {
        const int other = faces_[side.face].across[side.edge];
        return {faces_[side.face].corners[previous(side.edge)], opposite(other, side.face)};
    }

    bool isWall(Ends ends) const {
        return std::ranges::binary_search(walls_, PlanarGraph::Edge(std::minmax(ends.first, ends.second)));
    }

    /// The edges that a straight line between the two crosses, in order.
    std::vector<Ends> edgesBetween(int from, int to) {
        std::vector<Ends> crossed;
        int face = faceAt_[from];
        for (int turned = 0;; ++turned) {
            const Corners& corners = faces_[face].corners;
            const int at = static_cast<int>(std::ranges::find(corners, from) - corners.begin());
            if (cross({corners[next(at)], corners[previous(at)]}, {from, to}))
                break;
            face = faces_[face].across[previous(at)];
            if (face == none || turned == std::ssize(faces_))
                fail("a wall leads nowhere");
        }
        for (Ends last{from, from}; face != none;) {
            int onward = none;
            for (int edge = 0; edge < 3 && onward == none; ++edge) {
                const Ends ends = endsOf({face, edge});
                if (ends != last && ends != Ends(last.second, last.first) && cross(ends, {from, to})) {
                    crossed.push_back(last = ends);
                    onward = faces_[face].across[edge];
                }
            }
            face = onward;
        }
        return crossed;
    }

    /// Turns the edges in the way until the two are joined.
    void join(int from, int to) {
        if (find({from, to}))
            return;
        std::vector<Ends> changed;
        std::deque<Ends> inTheWay;
        std::ranges::copy(edgesBetween(from, to), std::back_inserter(inTheWay));
        for (; !inTheWay.empty(); inTheWay.pop_front()) {
            Ends edge = inTheWay.front();
            const Side side = find(edge);
            if (!side)
                fail("a triangulation lost an edge");
            if (const Ends other = otherDiagonal(side); cross(edge, other))
                edge = turn(side, changed);
            if (cross(edge, {from, to}))
                inTheWay.push_back(edge);
        }
        restoreDelaunay(std::move(changed));
    }

    /// Returns the new diagonal, and notes it and the sides around it in `changed`.
    Ends turn(Side side, std::vector<Ends>& changed) {
        const auto [a, b] = endsOf(side);
        const auto [c, d] = otherDiagonal(side);
        flip(side);
        changed.insert(changed.end(), {{a, c}, {c, b}, {b, d}, {d, a}, {c, d}});
        return {c, d};
    }

    void restoreDelaunay(std::vector<Ends> changed) {
        while (!changed.empty()) {
            const Ends edge = changed.back();
            changed.pop_back();
            const Side side = find(edge);
            if (!side || faces_[side.face].across[side.edge] == none || isWall(edge))
                continue;
            if (inCircle(otherDiagonal(side).second, faces_[side.face]) > 0)
                turn(side, changed);
        }
    }

    void carve(int first) {
        std::vector<int> open{first};
        while (!open.empty()) {
            const int face = open.back();
            open.pop_back();
            if (face == none || faces_[face].carved)
                continue;
            faces_[face].carved = true;
            for (int edge = 0; edge < 3; ++edge)
                if (!isWall(endsOf({face, edge})))
                    open.push_back(faces_[face].across[edge]);
        }
    }

    /// On an edge several faces qualify; the choice must not depend on the order in which they were made.
    int faceAround(Vec2 position) {
        const int point = static_cast<int>(points_.size());
        points_.push_back(GtsPoint{.x = position.x, .y = position.y});
        int found = none;
        for (int face = 0; face < std::ssize(faces_); ++face) {
            const Corners& corners = faces_[face].corners;
            const bool holds = std::ranges::none_of(std::array{0, 1, 2}, [&](int edge) {
                return orientation(corners[edge], corners[next(edge)], point) < 0;
            });
            if (holds && (found == none || labelled(corners) < labelled(faces_[found].corners)))
                found = face;
        }
        points_.pop_back();
        return found;
    }

    const int inputCount_;  ///< The frame's three corners follow the input's points.
    std::vector<GtsPoint> points_;
    std::vector<int> faceAt_;  ///< For each point, a face that has it as a corner.
    std::vector<Face> faces_;
    std::vector<PlanarGraph::Edge> walls_;  ///< Sorted.
};

}  // namespace

Triangulation triangulate(const InputGeometry& input) {
    PlanarGraph graph = untangle(input);
    if (!std::ranges::all_of(input.holes, [](Vec2 hole) { return isFinite(hole); }))
        fail("a hole to triangulate is not finite");

    Triangulation result;
    if (graph.edges.size() >= 3)
        result.triangles = Triangles(graph).enclosedFaces(input.holes);
    result.points = std::move(graph.points);
    return result;
}

}  // namespace tq
