#pragma once

#include "platform/base/Color.h"
#include "platform/base/Math.h"
#include "platform/render/OuterEdges.h"

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

namespace tq {

/// An upright box. It starts empty, and grows to hold what it is given.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    bool empty() const { return !(min.x <= max.x); }
    Vec3 center() const { return (min + max) * 0.5f; }
    Vec3 size() const { return max - min; }

    void include(Vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }

    Bounds grown(Vec3 margin) const { return empty() ? *this : Bounds{min - margin, max + margin}; }
    Bounds transformed(const Mat4& matrix) const;
};

/// Triangles as plain data. Every list but `positions` and `indices` may be empty; otherwise it has one item for each
/// position. Both sides of a triangle show, unless its material culls: then the side on which it runs clockwise does.
struct Mesh {
    std::vector<Vec3> positions;
    std::vector<Color> colors;  ///< White when empty.
    std::vector<Vec2> uvs;      ///< (0, 0) is a texture's lower left corner.
    std::vector<std::uint32_t> indices;

    /// Further data, which only the shaders of `objectSpace` materials get.
    std::array<std::vector<Vec3>, 2> channels;

    std::uint32_t vertexCount() const { return static_cast<std::uint32_t>(positions.size()); }
    std::size_t triangleCount() const { return indices.size() / 3; }
    Bounds bounds() const;

    /// Appends a position with its colour, and returns its index.
    std::uint32_t addVertex(Vec3 position, Color color);
    void addTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        keptEdges = {};
        indices.insert(indices.end(), {a, b, c});
    }

    /// The corners in order around the quad.
    void addQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        keptEdges = {};
        indices.insert(indices.end(), {a, b, c, a, c, d});
    }

    /// Merges another mesh in. Where only one of the two has colours or uvs, the other's are white or zero.
    void append(const Mesh& other, const Mat4& transform = Mat4(1));

    /// Keeps the memory.
    void clear();

    /// Throws for an index out of range or a list of the wrong length.
    void check() const;

    /// Found at the first call and kept, for a mesh that no longer changes.
    const OuterEdges& outerEdges() const;

    /// What `outerEdges` keeps. A copy of the mesh, and a mesh that grows, find them anew.
    struct KeptEdges {
        std::shared_ptr<const OuterEdges> edges;

        KeptEdges() = default;
        KeptEdges(const KeptEdges&) {}
        KeptEdges& operator=(const KeptEdges&) {
            edges.reset();
            return *this;
        }
    };
    mutable KeptEdges keptEdges;
};

/// A finished mesh, which many renderers may share.
using MeshPtr = std::shared_ptr<const Mesh>;

}  // namespace tq
