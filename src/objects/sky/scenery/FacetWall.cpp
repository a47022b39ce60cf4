#include "objects/sky/scenery/FacetWall.h"

#include "platform/animation/Noise.h"
#include "platform/base/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/gl/Program.h"
#include "platform/scene/Fields.h"

namespace tq {
namespace {

/// A view that would hold more facets than this across gets larger ones.
constexpr float mostFacetsAcross = 32;

/// Beyond this, a cell's number no longer fits an int.
constexpr float farthestCell = 1e6f;

/// The same for the same cell, wherever the camera has been.
Random randomOf(IVec2 cell) {
    return Random(std::int64_t{cell.x} * 0x3779B97F + std::int64_t{cell.y} * 0x5EBCA77);
}

Vec2 cornerOf(IVec2 cell) {
    return Vec2(cell) + randomOf(cell).insideUnitCircle() * 0.35f;
}

/// 0..1: broad veins of rock, broken up facet by facet.
float toneAt(Vec2 place, Random& random) {
    return perlinNoise(place.x * 0.13f + place.y * 0.1f, place.y * 0.33f) * 1.3f - 0.15f + random.range(-0.22f, 0.22f);
}

}  // namespace

REGISTER_COMPONENT(FacetWall);

void FacetWall::fields(Fields& f) {
    Renderer::fields(f);
    FIELDS(f, facetSize, parallax, colors);
    if (facetSize <= 0)
        fail("facetSize must be above 0");
}

Bounds FacetWall::worldBounds() const {
    const Camera* camera = Camera::main();
    if (!camera)
        return {};
    const Rect view = camera->visibleRect();
    return {Vec3(view.min, 0), Vec3(view.max, 0)};
}

bool FacetWall::fillsView(const Camera& camera) const {
    const bool opaqueColors =
        std::ranges::all_of(colors.stops, [](const Gradient::Stop& stop) { return stop.color.a >= 1; });
    const bool opaqueMaterial = !material || material->blend == Blend::Opaque ||
                                (material->blend == Blend::Alpha && material->tint().a >= 1 && !material->texture() &&
                                 gl::shaderSays(material->shader, "KEEPS_ALPHA"));
    return &camera == Camera::main() && color.a >= 1 && opaqueColors && opaqueMaterial;
}

void FacetWall::draw(Painter& painter) {
    const Rect view = Camera::main()->visibleRect();
    const float size = std::max({facetSize, view.size().x / mostFacetsAcross, view.size().y / mostFacetsAcross});
    const Vec2 origin = view.center() * (1 - parallax);
    const auto cellAt = [&](Vec2 point) {
        return IVec2(glm::floor(glm::clamp((point - origin) / size, -farthestCell, farthestCell)));
    };
    const std::array<IVec2, 2> cells{cellAt(view.min) - 1, cellAt(view.max) + 1};
    if (cells != cells_ || facets_.vertexCount() == 0)
        build(cells);
    cells_ = cells;

    // From cells to the world: the facets slide by as a whole, and keep their outer edges until the view shows others.
    Mat4 placement(1);
    placement[0][0] = size;
    placement[1][1] = size;
    placement[3] = Vec4(origin, 0, 1);
    painter.mesh(facets_, placement, paint());
}

void FacetWall::build(const std::array<IVec2, 2>& cells) {
    facets_.clear();
    const auto addFacet = [&](Vec2 a, Vec2 b, Vec2 c, Random& random) {
        const Color tone = colors.evaluate(toneAt((a + b + c) / 3.f, random));
        const std::uint32_t first = facets_.vertexCount();
        for (const Vec2 corner : {a, b, c})
            facets_.addVertex(Vec3(corner, 0), tone);
        facets_.indices.insert(facets_.indices.end(), {first, first + 1, first + 2});
    };
    const auto [first, last] = cells;
    for (IVec2 cell = first; cell.y <= last.y; ++cell.y) {
        for (cell.x = first.x; cell.x <= last.x; ++cell.x) {
            std::array quad{cornerOf(cell), cornerOf(cell + IVec2(1, 0)), cornerOf(cell + 1),
                            cornerOf(cell + IVec2(0, 1))};
            // The shorter diagonal makes the plumper triangles.
            if (glm::distance(quad[0], quad[2]) > glm::distance(quad[1], quad[3]))
                std::ranges::rotate(quad, quad.begin() + 1);
            Random random = randomOf(-cell);
            addFacet(quad[0], quad[1], quad[2], random);
            addFacet(quad[0], quad[2], quad[3], random);
        }
    }
}

}  // namespace tq
