#pragma once

#include "platform/render/Cover.h"
#include "platform/render/Painter.h"

namespace tq::gl {

/// Sorts a batch of triangles by what they cost a software renderer, which pays for every vertex that it is given and
/// more than twice as much for a blended pixel as for an opaque one.
class Sieve {
public:
    /// Neighbours in `indices()` that go out in one draw call.
    struct Run {
        std::size_t first = 0;
        std::size_t count = 0;
        bool opaque = false;  ///< Every corner has full alpha.
    };

    /// `size` is the target's, in pixels. `cover` may be null.
    void setView(const Mat4& viewProjection, Vec2 size, const Cover* cover);

    /// Keeps the triangles that may be seen, in their order; each has one of the `ranks`. With `findOpaque`, opaque
    /// ones get runs of their own where they cover enough to be worth another draw call.
    void sift(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices, std::span<const int> ranks,
              bool findOpaque);

    std::span<const Vertex> vertices() const { return vertices_; }
    std::span<const std::uint32_t> indices() const { return indices_; }
    std::span<const Run> runs() const { return runs_; }

    /// The part of the view that holds them, in shares of the view.
    Rect area() const;

    /// How many pixels the triangles kept cover, overlaps counted as often as they are drawn.
    double pixels() const { return pixels_; }

private:
    struct Corner {
        Vec2 place;             ///< In shares of the view, and held within it.
        std::uint32_t outside;  ///< One bit for each edge of the view that it lies beyond.
        std::uint32_t kept;     ///< Its index in `vertices_`, once it has one.
    };

    void project(std::span<const Vertex> vertices);
    void keep(const Vertex& vertex, Corner& corner);
    void endRun(std::size_t end, bool opaque);
    void endOpaqueStretch(std::size_t first, float pixels);

    Mat4 viewProjection_;
    Vec2 size_;
    const Cover* cover_ = nullptr;
    std::vector<Corner> corners_;
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<Run> runs_;
    double pixels_ = 0;
};

}  // namespace tq::gl
