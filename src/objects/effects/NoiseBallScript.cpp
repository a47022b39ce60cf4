/*
 * Subdivides a sphere, splits it into triangles that share no corners, and stores beside each
 * corner the other two of its triangle. The component checks its level when its fields are read
 * and builds the mesh in `awake`.
 */
#include "objects/effects/NoiseBallScript.h"

#include "platform/render/MeshRenderer.h"
#include "platform/scene/Fields.h"
#include "terrain/builders/sphere/IcosphereBuilder.h"

#include <numeric>

namespace tq {

REGISTER_COMPONENT(NoiseBallScript);

Mesh NoiseBallMesh::GenerateMesh(int subdivisionLevel) {
    IcosphereBuilder builder;
    for (int i = 0; i < subdivisionLevel; ++i)
        builder.Subdivide();

    Mesh mesh;
    mesh.positions = builder.vertexCache().MakeVertexArrayForFlatMesh();
    for (std::size_t corner = 0; corner < mesh.positions.size(); ++corner) {
        // Corner 4 belongs to the triangle that starts at 3, so its next corner is 5 and its
        // previous one wraps round to 3.
        const std::size_t first = corner - corner % 3;
        mesh.channels[0].push_back(mesh.positions[first + (corner + 1) % 3]);
        mesh.channels[1].push_back(mesh.positions[first + (corner + 2) % 3]);
    }
    mesh.indices.resize(mesh.positions.size());
    std::iota(mesh.indices.begin(), mesh.indices.end(), 0U);
    return mesh;
}

void NoiseBallScript::fields(Fields& f) {
    FIELDS(f, SphereSubdivisionLevel);
    // `GenerateMesh` has no check of its own and would treat a negative level as 0.
    if (SphereSubdivisionLevel < 0 || SphereSubdivisionLevel > 5)
        fail("{} needs a SphereSubdivisionLevel from 0 to 5", object().path());
}

void NoiseBallScript::BuildSphere() const {
    MeshRenderer::on(object()).setMesh(NoiseBallMesh::GenerateMesh(SphereSubdivisionLevel));
}

}  // namespace tq
