#pragma once

#include "platform/base/Math.h"

#include <span>
#include <vector>

namespace tq {

/// Cuts a simple polygon, listed in either direction, into triangles by clipping its ears.
class Triangulator {
public:
    explicit Triangulator(std::span<const Vec2> points) : points_(points.begin(), points.end()) {}

    /// Three indices for each clockwise triangle. An outline that crosses or touches itself gives only the triangles
    /// found before it ran out of ears, and those run counter-clockwise.
    std::vector<int> Triangulate() const;

    /// Positive when the points run counter-clockwise.
    float Area() const;

    /// Whether the corners at the positions u, v and w of `V`, of which the first `n` are left, form an ear.
    bool Snip(int u, int v, int w, int n, std::span<const int> V) const;

    /// For a counter-clockwise triangle, edges included.
    static bool InsideTriangle(Vec2 A, Vec2 B, Vec2 C, Vec2 P);

private:
    std::vector<Vec2> points_;
};

/// `Triangulator::Triangulate` for outlines that may repeat a point, which would block the ears around it.
std::vector<int> triangulatePolygon(std::span<const Vec2> outline);

}  // namespace tq
