/*
 * Builds a mesh from the outline of its object's collider when it awakes: a jagged band, a fill,
 * or both joined into one. The band is a strip of vertex pairs, which `addSpikes` extends along
 * one edge at a time. Colours are set last, on the joined mesh.
 */
#include "terrain/builders/PolygonMeshExtrude.h"

#include "platform/base/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Fields.h"
#include "terrain/builders/DelaunayDemo.h"
#include "terrain/builders/MeshUtilities.h"
#include "terrain/builders/outline/ColliderOutline.h"

namespace tq {

REGISTER_COMPONENT(PolygonMeshExtrude);

void PolygonMeshExtrude::fields(Fields& f) {
    MeshBuilder::fields(f);
    FIELDS(f, material, extrudeMin, extrudeMax, distanceMin, distanceMax, extrudeMesh, createBasicMesh,
           colorEachTriangleRandomColorOfTwo, meshColor, meshColor2, extrudeAlgorithm);
}

void PolygonMeshExtrude::ProcessMeshCreation() {
    const Outline outline = colliderOutline(object());
    if (outline.empty())
        return logWarning("No collider found");

    const Mesh parts[] = {extrudeMesh ? CreateExtrudeMesh(outline) : Mesh(),
                          createBasicMesh ? CreateMesh(outline) : Mesh()};
    Mesh mesh = combineMeshes(parts);
    if (colorEachTriangleRandomColorOfTwo) {
        // Triangles that share a vertex also share its colour there, so each gets its own corners
        // before the colouring.
        mesh = withSeparateCorners(mesh);
        DelaunayDemo::ColorizeMesh(mesh, {.meshColor = meshColor, .meshColor2 = meshColor2}, {}, effectsRandom());
    } else {
        mesh.colors.assign(mesh.positions.size(), meshColor);
    }
    assignMaterial(show(std::move(mesh)), material, true);
}

Mesh PolygonMeshExtrude::CreateExtrudeMesh(std::span<const Vec2> poly) const {
    Mesh band;
    for (std::size_t i = 0; i < poly.size(); ++i) {
        const Vec2 next = poly[(i + 1) % poly.size()];
        // Both vertices of a pair lie on the corner itself, so the band narrows to nothing at each
        // end of an edge.
        band.positions.insert(band.positions.end(), 2, Vec3(poly[i], 0));
        addSpikes(band, poly[i], next);
        band.positions.insert(band.positions.end(), 2, Vec3(next, 0));
    }
    // Joins each pair to the next. A square without spikes has 16 vertices and so 7 links. Adding
    // 3 to j, rather than taking it from the unsigned count, keeps an empty band from wrapping
    // around.
    for (std::uint32_t j = 0; j + 3 < band.vertexCount(); j += 2)
        band.indices.insert(band.indices.end(), {j, j + 1, j + 3, j, j + 2, j + 3});
    return band;
}

void PolygonMeshExtrude::addSpikes(Mesh& band, Vec2 from, Vec2 to) const {
    const float length = glm::distance(from, to);
    const Vec2 along = normalized(to - from);
    const Vec2 left(-along.y, along.x);
    // Random spacings may be tiny, so the bound is generous; it is there to refuse those that never get anywhere.
    const int most = 8 * stepsAcross(length, (distanceMin + distanceMax) / 2);
    float reached = 0;
    for (int k = 1; k <= most; ++k) {
        reached += effectsRandom().range(distanceMin, distanceMax);
        // The spike that would reach the corner is left out, as the caller closes the edge there.
        if (reached >= length)
            return;
        // Even pairs collapse onto the edge, so the band pinches shut between spikes.
        const bool flat = extrudeAlgorithm == ExtrudeAlgorithms::EachSecondZero && k % 2 == 0;
        const float reach = flat ? 0 : effectsRandom().range(extrudeMin, extrudeMax);
        band.positions.emplace_back(from + along * reached + left * reach, 0);
        band.positions.emplace_back(from + along * reached - left * reach, 0);
    }
}

Mesh PolygonMeshExtrude::CreateMesh(std::span<const Vec2> vertices2D, Vec3 posShift) {
    return fillMesh(vertices2D, posShift);
}

Mesh PolygonMeshExtrude::combineMeshes(std::span<const Mesh> meshes) {
    Mesh whole;
    for (const Mesh& mesh : meshes)
        whole.append(mesh);
    return whole;
}

}  // namespace tq
