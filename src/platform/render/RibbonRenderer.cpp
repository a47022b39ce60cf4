/*
 * Turns a line of points into a band of triangles: the offsets from `ribbonOffsets` set its edges,
 * and the distance covered sets width, colour and u at each point. The box and the drawing must
 * agree on how far the band reaches.
 */
#include "platform/render/RibbonRenderer.h"

#include "platform/render/Ribbon.h"
#include "platform/scene/Fields.h"

namespace tq {
namespace {

/// How far along the line each point lies, 0..1.
std::vector<float> fractionsAlong(std::span<const Vec3> points) {
    // Needs at least one point. Points at 0, 1 and 4 along a straight line give 0, 0.25 and 1.
    std::vector<float> fractions(points.size());
    for (std::size_t i = 1; i < points.size(); ++i)
        fractions[i] = fractions[i - 1] + glm::distance(points[i - 1], points[i]);
    const float length = fractions.back();
    for (float& fraction : fractions)
        fraction = inverseLerp(0, length, fraction);
    return fractions;
}

}  // namespace

void RibbonRenderer::fields(Fields& f) {
    Renderer::fields(f);
    std::optional<float> width;
    FIELDS(f, width);
    // Taken first, so that `startWidth` or `endWidth` in the same file can still override it.
    if (width)
        startWidth = endWidth = *width;
    FIELDS(f, startWidth, endWidth, widthMultiplier, colors);
}

Bounds RibbonRenderer::ribbonBounds(std::span<const Vec3> worldPoints) const {
    if (worldPoints.size() < 2)
        return {};
    Bounds box;
    for (const Vec3& point : worldPoints)
        box.include(point);
    // A whole width, not half: a mitred corner reaches up to two half-widths from its point.
    const float reach = std::abs(std::max(startWidth, endWidth) * widthMultiplier);
    return box.grown({reach, reach, 0});
}

void RibbonRenderer::drawRibbon(Painter& painter, std::span<const Vec3> worldPoints) const {
    const std::vector<Vec2> offsets = ribbonOffsets(worldPoints);
    const std::vector<float> fractions = fractionsAlong(worldPoints);

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    vertices.reserve(worldPoints.size() * 2);
    indices.reserve(worldPoints.size() * 6);
    for (std::uint32_t i = 0; i < worldPoints.size(); ++i) {
        const float along = fractions[i];
        const Vec3 toEdge(offsets[i] * lerpClamped(startWidth, endWidth, along) * widthMultiplier * 0.5f, 0);
        const std::uint32_t shade = colors.evaluate(along).packed();
        vertices.push_back({worldPoints[i] - toEdge, shade, {along, 0}});
        vertices.push_back({worldPoints[i] + toEdge, shade, {along, 1}});
        // Each point after the first closes a quad with the one before: for i = 1 the triangles
        // are 0, 1, 3 and 0, 3, 2.
        if (const std::uint32_t right = 2 * i; i > 0)
            indices.insert(indices.end(), {right - 2, right - 1, right + 1, right - 2, right + 1, right});
    }
    painter.triangles(vertices, indices, paint());
}

}  // namespace tq
