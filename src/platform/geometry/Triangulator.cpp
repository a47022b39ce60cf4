/*
 * Cuts polygons into triangles by ear clipping. Triangulate walks around the corners that are left
 * and asks Snip whether each is an ear, taking it out if so, until two remain. triangulatePolygon
 * first drops repeated neighbours and then translates the indices back to the caller's outline.
 */
#include "platform/geometry/Triangulator.h"

#include "platform/geometry/Polygon.h"

#include <numeric>

namespace tq {

std::vector<int> Triangulator::Triangulate() const {
    std::vector<int> left(points_.size());
    std::iota(left.begin(), left.end(), 0);
    // The ear test expects counter-clockwise order. Written this way, an area of zero or NaN also
    // takes the reversed order.
    if (!(Area() > 0))
        std::reverse(left.begin(), left.end());

    std::vector<int> triangles;
    int count = static_cast<int>(left.size());
    // Two full rounds without an ear end the search; each ear found starts the count afresh.
    int tries = 2 * count;
    for (int v = count - 1; count > 2;) {
        if (tries-- <= 0)
            return triangles;
        // After a cut, position v holds the next corner, which becomes u. A square yields (3,0,1)
        // and then (1,2,3).
        const int u = v < count ? v : 0;
        v = (u + 1) % count;
        const int w = (v + 1) % count;
        if (Snip(u, v, w, count, left)) {
            triangles.insert(triangles.end(), {left[u], left[v], left[w]});
            left.erase(left.begin() + v);
            tries = 2 * --count;
        }
    }
    // Turns each triangle clockwise and also reverses their order: the square's list becomes 3, 2,
    // 1, 1, 0, 3.
    std::reverse(triangles.begin(), triangles.end());
    return triangles;
}

float Triangulator::Area() const {
    return signedArea(points_);
}

bool Triangulator::Snip(int u, int v, int w, int n, std::span<const int> V) const {
    const Vec2 a = points_[V[u]];
    const Vec2 b = points_[V[v]];
    const Vec2 c = points_[V[w]];
    // A corner that turns right or runs straight is no ear.
    if (!(cross(b - a, c - a) > 0))
        return false;
    for (int p = 0; p < n; ++p)
        if (p != u && p != v && p != w && InsideTriangle(a, b, c, points_[V[p]]))
            return false;
    return true;
}

bool Triangulator::InsideTriangle(Vec2 A, Vec2 B, Vec2 C, Vec2 P) {
    return cross(C - B, P - B) >= 0 && cross(A - C, P - C) >= 0 && cross(B - A, P - A) >= 0;
}

std::vector<int> triangulatePolygon(std::span<const Vec2> outline) {
    Outline distinct;
    std::vector<int> source;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        // Of a run of equal points the last stays, and the wrap compares the end with the start.
        // A, B, B, C keeps A, B, C with the sources 0, 2, 3.
        if (outline[i] != outline[(i + 1) % outline.size()]) {
            distinct.push_back(outline[i]);
            source.push_back(static_cast<int>(i));
        }
    }
    std::vector<int> triangles = Triangulator(distinct).Triangulate();
    for (int& corner : triangles)
        corner = source[corner];
    return triangles;
}

}  // namespace tq
