/*
 * Covers a region with flat triangles shaded as if they were raised. Points are scattered inside
 * it, denser near the edges, and triangulated together with its outline. Each point then gets a
 * height that serves only to shade the triangles and is never written to the mesh. The steps share
 * the brush's random numbers, so one more draw in an early step changes all that follow.
 */
#include "platform/animation/Noise.h"
#include "platform/scene/Fields.h"
#include "terrain/builders/MeshUtilities.h"
#include "terrain/solids/Layers.h"

namespace tq {
namespace {

// In facet sizes.
constexpr float largestCell = 4;
constexpr float shoulderWidth = 1.5f;
constexpr float darkestDepth = 6;

/// One point for each square, which is quartered for as long as it is large for its distance from an edge.
void scatter(Brush& brush, const Region& region, float size, Vec2 centre, float cell, std::vector<Vec2>& points) {
    const float depth = region.depthAt(centre);
    // Half the diagonal of a square is about 0.71 of its side, so this one lies wholly outside.
    if (depth < -cell)
        return;
    // With a size of 3.2, a square of 12.8 splits at depths below 17.92 and one of 6.4 below 8.96,
    // while one of 3.2 never does.
    if (cell > size * 1.5f && depth < cell * 1.4f) {
        for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)})
            scatter(brush, region, size, centre + corner * cell / 4.f, cell / 2, points);
        return;
    }
    // A shift of at most 0.4 of the side keeps the point within its own square.
    const Vec2 point = centre + Vec2{brush.stray(0.4f), brush.stray(0.4f)} * cell;
    if (region.depthAt(point) > size * 0.35f)
        points.push_back(point);
}

std::vector<Vec2> innerPoints(Brush& brush, const Region& region, float size) {
    const float cell = size * largestCell;
    const Rect bounds = region.bounds();
    const IVec2 cells = cellsAcross(bounds.size(), Vec2(cell));
    std::vector<Vec2> points;
    for (int row = 0; row < cells.y; ++row)
        for (int column = 0; column < cells.x; ++column)
            scatter(brush, region, size, bounds.min + (Vec2(column, row) + 0.5f) * cell, cell, points);
    // Without an inner point, all corners could lie on the outline, where the height is zero, and
    // the shape would look flat.
    if (const Vec2 middle = bounds.center(); points.empty() && region.depthAt(middle) > 0)
        points.push_back(middle);
    return points;
}

/// How steeply the plane through the three rises along x and y; z is height.
Vec2 slopeOf(Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 normal = glm::cross(b - a, c - a);
    // The normal must point towards positive z, so the corners have to run counter-clockwise.
    // Being part of a unit vector, the result is at most 1 long.
    return -Vec2(normalized(normal));
}

}  // namespace

void Facets::fields(Fields& f) {
    FIELDS(f, size, relief, vein);
}

void Facets::paint(Brush& brush, const Region& region) const {
    const Triangulation shape = region.triangulated(innerPoints(brush, region, size));
    std::vector<float> depths;
    std::vector<Vec3> raised;
    for (const Vec2& point : shape.points) {
        const float depth = depths.emplace_back(std::max(region.depthAt(point), 0.f));
        const float shoulder = std::min(depth, size * shoulderWidth);
        // Both terms vanish at the edge. With a size of 3.2, a point 8 deep rises 4.8 * 0.55 =
        // 2.64, give or take 0.26 * 5.2 = 1.35.
        raised.emplace_back(point, shoulder * 0.55f + brush.stray(0.26f) * std::min(depth * 1.5f, size + depth / 4));
    }

    brush.mesh.positions.reserve(3 * shape.triangles.size());
    brush.mesh.colors.reserve(3 * shape.triangles.size());
    const float veinShift = brush.random.range(0, 100);
    for (const auto& [a, b, c] : shape.triangles) {
        const Vec2 centre = (raised[a] + raised[b] + raised[c]) / 3.f;
        const float depth = (depths[a] + depths[b] + depths[c]) / 3;
        // Negated because a plane that faces the light falls away towards it.
        const float facing = -glm::dot(slopeOf(raised[a], raised[b], raised[c]), brush.towardsLight());
        // `relief` scales the tones but not the darkening, which reaches its full 0.4 at six facet
        // sizes, or 19.2 for a size of 3.2.
        const float light =
            relief * (0.5f * facing + brush.stray(0.08f) + 0.06f) - 0.4f * clamp01(depth / size / darkestDepth);

        const float level = glm::dot(centre, brush.up + 0.18f * brush.right);
        const float band = glm::smoothstep(0.48f, 0.62f, perlinNoise(level / 6 + veinShift, centre.x / 70 + 0.5f));
        const Color base = lerpClamped(brush.color, vein.withAlpha(brush.color.a), band * vein.a);
        // Each triangle adds its own three vertices, so its single tone does not blend into its
        // neighbours.
        brush.fill({shape.points[a], shape.points[b], shape.points[c]}, brush.lit(base, light));
    }
}

}  // namespace tq
