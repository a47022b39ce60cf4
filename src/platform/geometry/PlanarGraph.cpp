/*
 * Turns loose points and segments into a graph whose edges meet only at shared points. untangle
 * checks the input, welds near points and queues the segments by their welded ends, then finish
 * takes queued edges one at a time. An edge that runs through a point or across a placed edge is
 * cut there, and the pieces go back into the queue to be tested again. The points must all be in
 * before the first edge is placed, because an edge is tested only against the points known by
 * then.
 */
#include "platform/geometry/PlanarGraph.h"

#include "platform/base/Error.h"

#include <map>
#include <optional>

namespace tq {
namespace {

using Edge = PlanarGraph::Edge;
using Exact = glm::dvec2;

/// Points closer than this share of the largest coordinate are one: a few steps of a float.
constexpr double relativeTolerance = 1e-6;

// Twice the signed area of the triangle a, b, c: positive when c lies left of the way from a to b,
// zero when the three are in line. For (0,0), (4,0), (1,2) it is 4 * 2 - 0 * 1 = 8.
double turn(Exact a, Exact b, Exact c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

class Untangler {
public:
    explicit Untangler(double tolerance) : tolerance_(tolerance) {}

    // Gives the index of a known point within the tolerance on both axes, or adds a new one. The
    // first of a welded group keeps its position, so indices handed out earlier stay true.
    int addPoint(Vec2 point) {
        for (auto near = byX_.lower_bound(point.x - tolerance_);
             near != byX_.end() && near->first <= point.x + tolerance_; ++near)
            if (std::abs(at(near->second).y - point.y) <= tolerance_)
                return near->second;
        const int index = static_cast<int>(graph_.points.size());
        graph_.points.push_back(point);
        byX_.emplace(point.x, index);
        return index;
    }

    void addEdge(int from, int to) {
        // Both ends may have welded into one point, which leaves no edge. Sorting the ends lets
        // place recognise a duplicate by plain comparison, whichever way it ran.
        if (from != to)
            waiting_.emplace_back(std::minmax(from, to));
    }

    PlanarGraph finish() {
        // Rounding can make cuts near one spot undo each other; what still waits after this many is left out.
        std::size_t budget = 1000 + 8 * waiting_.size() * waiting_.size() + 8 * graph_.points.size();
        // With 10 waiting edges and 20 points the budget is 1000 + 800 + 160 = 1960 rounds.
        while (!waiting_.empty() && budget-- > 0) {
            // A copy, since place may push to waiting_ and move its elements.
            const Edge edge = waiting_.back();
            waiting_.pop_back();
            place(edge);
        }
        // Moves the graph out, so finish can be called only once.
        return std::move(graph_);
    }

private:
    Exact at(int index) const { return graph_.points[index]; }

    void place(Edge edge) {
        // Points come before crossings: an edge that touches a placed one at a known point is cut
        // at that point and needs no new one.
        if (const std::optional<int> point = pointOn(edge))
            return cut(edge, *point);

        // An edge equal to a placed one is found here too, and then dropped, as neither branch
        // below takes it.
        const auto other = std::ranges::find_if(graph_.edges, [&](Edge e) { return e == edge || cross(e, edge); });
        if (other == graph_.edges.end())
            graph_.edges.push_back(edge);
        else if (*other != edge)
            cutAtCrossing(edge, *other);
    }

    void cut(Edge edge, int point) {
        addEdge(edge.first, point);
        addEdge(point, edge.second);
    }

    // Takes `placed` by value, because erase_if below shifts the elements of graph_.edges. The
    // caller has found that the two cross, so `before` and `after` have opposite signs and their
    // difference is not zero.
    void cutAtCrossing(Edge edge, Edge placed) {
        const double before = turn(at(placed.first), at(placed.second), at(edge.first));
        const double after = turn(at(placed.first), at(placed.second), at(edge.second));
        // The share of the way along the edge. From (1,2) to (1,-2) across (0,0)-(4,0), the turns
        // are 8 and -8, so the share is 8 / 16 = 0.5 and the crossing (1,0). addPoint may return
        // an existing point instead of a new one.
        const int crossing = addPoint(glm::mix(at(edge.first), at(edge.second), before / (before - after)));
        cut(edge, crossing);
        // The crossing may also lie on other placed edges, which have to be cut as well. `placed`
        // is named apart, since rounding may put the crossing off its line. Cutting inside the
        // predicate works because cut touches only waiting_.
        std::erase_if(graph_.edges, [&](Edge e) {
            const bool met = e == placed || passesThrough(e, crossing);
            if (met)
                cut(e, crossing);
            return met;
        });
    }

    std::optional<int> pointOn(Edge edge) const {
        // The box around the edge, widened by the tolerance, limits the search to a range of byX_
        // before the costlier test.
        const Exact low = glm::min(at(edge.first), at(edge.second)) - tolerance_;
        const Exact high = glm::max(at(edge.first), at(edge.second)) + tolerance_;
        for (auto near = byX_.lower_bound(low.x); near != byX_.end() && near->first <= high.x; ++near)
            if (const double y = at(near->second).y; y >= low.y && y <= high.y && passesThrough(edge, near->second))
                return near->second;
        return std::nullopt;
    }

    /// Only where both halves would be shorter than the whole, so that cutting comes to an end.
    bool passesThrough(Edge edge, int point) const {
        const Exact a = at(edge.first);
        const Exact b = at(edge.second);
        const Exact p = at(point);
        const double length = glm::distance(a, b);
        // The turn is the length times the distance from the line, so this compares distances
        // without dividing. The two length tests exclude the ends: at a, the distance to b equals
        // the length and is not below it.
        return std::abs(turn(a, b, p)) <= tolerance_ * length && glm::distance(a, p) < length &&
               glm::distance(b, p) < length;
    }

    bool cross(Edge one, Edge other) const {
        const auto parts = [&](Edge line, Edge ends) {
            const Exact a = at(line.first);
            const Exact b = at(line.second);
            // Strictly below zero, so edges that share an end or merely touch do not cross;
            // pointOn handles those.
            return turn(a, b, at(ends.first)) * turn(a, b, at(ends.second)) < 0;
        };
        // Both ways are needed. The line through (0,0)-(1,0) parts the ends of (5,1)-(5,-1), yet
        // the edges do not meet, and the second test shows it.
        return parts(one, other) && parts(other, one);
    }

    double tolerance_;
    PlanarGraph graph_;
    // Indices of graph_.points by x, added to together with them in addPoint.
    std::multimap<double, int> byX_;
    std::vector<Edge> waiting_;
};

}  // namespace

PlanarGraph untangle(const InputGeometry& input) {
    float reach = 0;
    for (const InputGeometry::Point& point : input.points) {
        // Checked before std::max, whose result with a NaN would depend on the order of its
        // arguments.
        if (!isFinite(point.position))
            fail("a point to triangulate is not finite");
        reach = std::max({reach, std::abs(point.position.x), std::abs(point.position.y)});
    }

    // Coordinates up to 100 give a tolerance of 0.0001. If all are zero it is 0, and only equal
    // points weld.
    Untangler untangler(reach * relativeTolerance);
    // From the index of an input point to its index in the graph; several may share one.
    std::vector<int> welded;
    welded.reserve(input.points.size());
    for (const InputGeometry::Point& point : input.points)
        welded.push_back(untangler.addPoint(point.position));
    for (const InputGeometry::Segment& segment : input.segments) {
        if (std::min(segment.from, segment.to) < 0 || std::max(segment.from, segment.to) >= std::ssize(welded))
            fail("segment {}-{} does not join two of the {} points", segment.from, segment.to, welded.size());
        untangler.addEdge(welded[segment.from], welded[segment.to]);
    }
    return untangler.finish();
}

}  // namespace tq
