/*
 * Builds one mesh of quads that run back from the edges of polygon colliders, edge colliders and
 * plain point lists. On waking it takes the mesh from the cache or has the outlines append their
 * quads in turn, then stores the result and puts it on the renderer. An edge is shaded by how it
 * faces in the world, but its points stay in the outline's own coordinates.
 */
#include "terrain/builders/ExtrudeDepthWall.h"

#include "platform/geometry/Polygon.h"
#include "platform/physics/EdgeCollider.h"
#include "platform/physics/PolygonCollider.h"
#include "platform/scene/Fields.h"

namespace tq {

REGISTER_COMPONENT(ExtrudeDepthWall);

void ExtrudeDepthWall::PolygonExtrudeInfo::fields(Fields& f) {
    FIELDS(f, polygon, inverseTriangles);
}

void ExtrudeDepthWall::EdgeExtrudeInfo::fields(Fields& f) {
    FIELDS(f, edgeCollider, inverseTriangles);
}

void ExtrudeDepthWall::PointsInfo::fields(Fields& f) {
    FIELDS(f, transform, inverseTriangles, points);
}

void ExtrudeDepthWall::fields(Fields& f) {
    CachingMeshBuilder::fields(f);
    FIELDS(f, outlinesInfos, outlinesEdgeInfos, outlinesPointsInfos, WallDepth, topColor, bottomColor,
           generateMeshOnStart);
}

void ExtrudeDepthWall::awake() {
    if (generateMeshOnStart && !(outlinesInfos.empty() && outlinesEdgeInfos.empty() && outlinesPointsInfos.empty()))
        buildOrReuse(wallMesh, [this] { CreateWallMesh(); });
}

void ExtrudeDepthWall::CreateWallMesh() {
    Mesh mesh;
    for (const auto& [polygon, inverse] : outlinesInfos)
        ProcessPoints(mesh, polygon->points(), polygon->object(), inverse);
    for (const auto& [edge, inverse] : outlinesEdgeInfos)
        ProcessPoints(mesh, edge->points(), edge->object(), inverse);
    for (const auto& [frame, inverse, points] : outlinesPointsInfos)
        ProcessPoints(mesh, points, frame ? *frame : object(), inverse);
    // Must be set before it is shown, and before `buildOrReuse` puts it in the cache.
    wallMesh = std::make_shared<const Mesh>(std::move(mesh));
    SetMeshToMeshRenderer();
}

void ExtrudeDepthWall::ProcessPoints(Mesh& mesh, std::span<const Vec2> points, const SceneObject& frame,
                                     bool inverseTriangles) const {
    // Turning `along` to the left gives an outward normal on a clockwise ring, so the other
    // direction is negated. This corrects the shading alone; the quads' winding still follows the
    // order of the points.
    const float sense = PolygonIsClockwise(points) ? 1 : -1;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2 a = points[i];
        const Vec2 b = points[(i + 1) % points.size()];
        const Vec2 along = sense * Vec2(frame.toWorld({b, 0}) - frame.toWorld({a, 0}));
        const Color color = lerpClamped(bottomColor, topColor, upwardness({-along.y, along.x}));

        // Each edge has four vertices of its own, so its colour does not blend into the next
        // edge's.
        const std::uint32_t s = mesh.vertexCount();
        mesh.positions.insert(mesh.positions.end(), {{a, 0}, {b, 0}, {a, WallDepth}, {b, WallDepth}});
        mesh.uvs.insert(mesh.uvs.end(), {{0, 0}, {1, 0}, {0, 1}, {1, 1}});
        mesh.colors.insert(mesh.colors.end(), 4, color);
        // The same two triangles with their corners in reverse, so that they face the other way.
        if (inverseTriangles)
            mesh.indices.insert(mesh.indices.end(), {s + 3, s + 2, s, s, s + 1, s + 3});
        else
            mesh.indices.insert(mesh.indices.end(), {s, s + 2, s + 3, s + 3, s + 1, s});
    }
}

bool ExtrudeDepthWall::PolygonIsClockwise(std::span<const Vec2> points) {
    return signedArea(points) <= 0;
}

// Left and right count alike: (0, -1) gives 0, (1, 0) and (-1, 0) give 0.5, (0, 1) gives 1. A zero
// normal, from two equal points, gives 0 and so `bottomColor`.
float upwardness(Vec2 normal) {
    return normal == Vec2() ? 0 : std::atan2(std::abs(normal.x), -normal.y) / pi;
}

}  // namespace tq
