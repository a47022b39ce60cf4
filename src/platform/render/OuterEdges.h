#pragma once

#include "platform/base/Math.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace tq {

/// The edges of a set of triangles that only one of them has: its outline and the rims of its holes. Vertices at the
/// same place count as one, so that facets with vertices of their own make one whole.
///
/// In a flat set, triangles may lie over one another, such as a trim over a fill: an edge that several have is outer
/// if they all lie on one side of it, and an edge that later opaque triangles cover along all of its length is not,
/// for they would paint over what is drawn along it.
struct OuterEdges {
    /// Where outer edges meet, such as a corner of the outline.
    struct Corner {
        std::uint32_t vertex = 0;     ///< One of the vertices at its place.
        std::uint32_t firstCopy = 0;  ///< Its vertices are `copies[firstCopy]` to `copies[endCopy - 1]`.
        std::uint32_t endCopy = 0;
        std::uint32_t edgeCount = 0;  ///< Two along a plain outline; more where parts touch at a point.
    };

    static constexpr std::uint32_t afterAll = ~std::uint32_t{0};

    struct Edge {
        std::uint32_t from = 0;  ///< Vertices of the triangle that has it.
        std::uint32_t to = 0;
        std::uint32_t across = 0;  ///< That triangle's third vertex, which lies on its inner side.
        std::uint32_t fromCorner = 0;
        std::uint32_t toCorner = 0;
        /// Between two triangles of other colours, which have an edge each, so that each blends into the other.
        bool seam = false;
        /// The triangle after which its strip is drawn, as numbered in the set: where a later triangle reaches over
        /// it, its own, so that the later one paints over it as over the triangle, or along a seam the later of the
        /// two, into which it blends; otherwise `afterAll`.
        std::uint32_t drawnAfter = afterAll;
    };

    std::vector<Edge> edges;
    std::size_t seams = 0;  ///< Of the edges.
    std::vector<Corner> corners;
    std::vector<std::uint32_t> copies;  ///< Every vertex at the place of a corner, grouped by corner.
    /// For each of the `copies`, the vertices of a triangle that has it, which give the coordinates around it.
    std::vector<std::array<std::uint32_t, 3>> trianglesOfCopies;

    /// Triangles with two corners at one place have no edges. `colors`, as `Color::packed` gives them, may be empty;
    /// where two triangles of other colours meet, each one's side counts as outer too, so that its strip blends it into
    /// the other.
    static OuterEdges of(std::span<const Vec3> positions, std::span<const std::uint32_t> colors,
                         std::span<const std::uint32_t> indices);
};

}  // namespace tq
