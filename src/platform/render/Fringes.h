#pragma once

#include "platform/render/OuterEdges.h"
#include "platform/render/Painter.h"

#include <optional>
#include <vector>

namespace tq {

/// Smooths the outlines of triangles drawn with one sample a pixel, nearly as four samples would: each outer edge moves
/// in by 0.4 of a pixel, and a strip along it fades from 0.9 of the triangles' alpha there to none 0.45 of a pixel
/// outside. A pixel that the edge crosses takes about its share of their colour, and a strut two pixels wide stays two
/// wide. Along a seam between two facets, each facet's strip fades from half of its colour to none 0.45 of a pixel
/// into the other.
///
/// Its shader must make a triangle's alpha that of its vertices times what it works out, and its colour the same
/// whatever their alpha, so that what fades to no alpha fades out under any blending that adds colour.
class Fringes {
public:
    /// `size` is the target's, in pixels.
    void setView(const Mat4& viewProjection, Vec2 size);

    /// Which of the edges move in and have strips.
    enum class Along {
        Every,
        /// Those of the outline and the pieces' sides, not the seams, that are at least `longEdge` pixels long in the
        /// picture and that no later triangle of the set reaches over: a mesh of many small pieces, such as a wall of
        /// plates and bolts, then has few strips, and they go after all of its triangles. The others keep their places.
        LongOnes,
    };

    /// In pixels, for `Along::LongOnes`.
    static constexpr float longEdge = 48;

    /// For the triangles whose vertices, in world space, begin at `firstVertex`, and whose indices are the last in
    /// `indices` from `firstIndex`: moves their `edges` in, and puts the strips along them among the triangles, each
    /// after the one that it is drawn after.
    void add(std::vector<Vertex>& vertices, std::uint32_t firstVertex, const OuterEdges& edges,
             std::vector<std::uint32_t>& indices, std::size_t firstIndex, Along along = Along::Every);

    /// Its vertices, as the mesh numbers them.
    using Triangle = std::array<std::uint32_t, 3>;

private:
    /// A corner of the outline in the picture.
    struct Place {
        Vec4 clip;
        Vec2 pixel;
        Vec2 outwards;              ///< The sum of the normals of its edges that can be seen.
        int edges = 0;              ///< Of those.
        float thinnest = 0;         ///< The least height of their triangles, in pixels.
        std::optional<Vec2> mitre;  ///< Between two edges: the way out, one pixel from each.
        float inset = 0;            ///< How far it moves in, in pixels.
    };

    struct Side {
        Vec2 normal;  ///< Outwards, in the picture.
        bool seen = false;
    };

    /// The strip's vertices at a corner, inner and outer, for the vertex whose copies they are.
    struct Shared {
        std::uint32_t vertex = 0;
        std::optional<std::uint32_t> first;
    };

    /// Whether the strip along an edge holds the middle of any pixel.
    static bool coversAPixel(const Place& from, const Place& to, const Side& side);
    Vec4 clipOf(Vec3 position) const { return viewProjection_ * Vec4(position, 1); }
    Vec2 pixelOf(const Vec4& clip) const { return (Vec2(clip) / clip.w * 0.5f + 0.5f) * size_; }
    Vec3 worldAt(const Vec4& clip, Vec2 pixel) const;
    /// The coordinates at `world`, going from `from` on the plane of a triangle that has it.
    Vec2 uvAt(const Triangle& triangle, const std::vector<Vertex>& vertices, std::uint32_t firstVertex,
              const Vertex& from, Vec3 world) const;

    Mat4 viewProjection_{1};
    Mat4 inverse_{1};
    Vec2 size_{1};
    std::vector<Place> places_;
    std::vector<Side> sides_;
    std::vector<Shared> shared_;
    /// The strips' two triangles, each after the triangle of the set that it is drawn after.
    std::vector<std::pair<std::uint32_t, std::array<std::uint32_t, 6>>> strips_;
    std::vector<std::uint32_t> triangles_;
};

}  // namespace tq
