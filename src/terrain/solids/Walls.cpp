/*
 * Paints the side faces of an extruded region into the brush's mesh, two triangles to a panel. A
 * tone is chosen per edge, varied per panel, then faded towards the back. Triangles share no
 * vertices, so each can hold its own colour.
 */
#include "terrain/solids/Layers.h"

namespace tq {
namespace {

constexpr float panelLength = 3.5f;
constexpr float fadeWithDepth = 0.14f;

// A corner at z 0 keeps the colour, and one at z = depth is lit by -0.14, so `depth` must not be
// 0.
void paintTriangle(Brush& brush, std::initializer_list<Vec3> corners, float depth, Color color) {
    for (const Vec3& corner : corners)
        brush.mesh.indices.push_back(brush.mesh.addVertex(corner, brush.lit(color, -fadeWithDepth * corner.z / depth)));
}

}  // namespace

void paintWalls(Brush& brush, const Region& region, float depth, Color top, bool faceted) {
    for (const Outline& ring : region.rings()) {
        for (std::ptrdiff_t i = 0; i < std::ssize(ring); ++i) {
            const Edge edge = edgeOf(ring, i);
            const float light = 0.18f * glm::dot(edge.outward(), brush.towardsLight()) - 0.46f;
            const Color side = Turf::covers(edge.outward(), brush.up) ? top : brush.lit(brush.color, light);
            // Three pieces give the spans 0 to 1/3, 1/3 to 2/3 and 2/3 to 1, which leaves no gap
            // at the edge's end.
            const float panels = float(edge.piecesOf(panelLength));
            for (float panel = 0; panel < panels; ++panel) {
                const Vec2 a = edge.at(panel / panels);
                const Vec2 b = edge.at((panel + 1) / panels);
                const Color tone = brush.lit(side, brush.stray(0.06f));
                paintTriangle(brush, {{a, 0}, {b, 0}, {b, depth}}, depth, tone);
                paintTriangle(brush, {{a, 0}, {b, depth}, {a, depth}}, depth,
                              faceted ? brush.lit(side, brush.stray(0.08f)) : tone);
            }
        }
    }
    // Seen from outside, the triangles run clockwise, in a mirrored object too.
    if (cross(brush.right, brush.up) < 0)
        std::ranges::reverse(brush.mesh.indices);
}

}  // namespace tq
