#pragma once

#include "platform/base/Color.h"
#include "platform/base/Math.h"

#include <cstdint>
#include <span>
#include <vector>

// Triangles for smooth shapes without multisampling: each edge has a fringe, one `pixel` wide, that fades out.

namespace tq {

/// A colour, or a blend of two between two points.
struct Shade {
    Color from;
    Color to;
    Vec2 start;
    Vec2 end;

    Shade(Color color) : from(color), to(color) {}
    Shade(Color from, Color to, Vec2 start, Vec2 end) : from(from), to(to), start(start), end(end) {}

    Color at(Vec2 point) const;
};

struct RoundedBox {
    Rect rect;
    float radius = 0;
};

struct Tessellation {
    struct Point {
        Vec2 position;
        Color color;
    };

    std::vector<Point> points;
    std::vector<std::uint32_t> indices;
    float pixel = 1;  ///< In the shapes' own units.

    /// `softness` widens the fringe.
    void fillBox(const RoundedBox& box, const Shade& shade, float softness = 0);

    /// A line of this width along the inside of the box's edge.
    void outlineBox(const RoundedBox& box, float width, Color color);

    /// The corners run counter-clockwise. With `seamless` the fringe lies outside, so that neighbours leave no crack.
    void fillPolygon(std::span<const Vec2> corners, std::span<const std::uint32_t> triangles, const Shade& shade,
                     bool seamless);

    /// With round joints and ends.
    void stroke(std::span<const Vec2> path, bool closed, float width, const Shade& shade);

    /// Cuts off whatever lies outside the box.
    void cropTo(const RoundedBox& box);

private:
    std::uint32_t nextIndex() const { return std::uint32_t(points.size()); }
    void add(Vec2 position, const Shade& shade, float opacity);
    void addFan(std::uint32_t first, std::uint32_t count);

    /// Quads between the last two runs of `count` points.
    void joinLastRuns(std::uint32_t count, bool closed);
};

}  // namespace tq
