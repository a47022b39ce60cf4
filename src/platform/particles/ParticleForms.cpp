/*
 * Builds the meshes of the built-in particle forms on first use and hands them out by reference.
 * The flat forms lie at z = 0, and the cube is made of six turned and shaded squares.
 */
#include "platform/particles/ParticleForms.h"

namespace tq {
namespace {

Mesh regularPolygon(std::uint32_t corners) {
    Mesh mesh;
    for (std::uint32_t i = 0; i < corners; ++i)
        mesh.positions.emplace_back(directionOf(360.f * static_cast<float>(i) / static_cast<float>(corners)) / 2.f, 0);
    // A fan around corner 0: five corners give the triangles 0 1 2, 0 2 3 and 0 3 4.
    for (std::uint32_t i = 2; i < corners; ++i)
        mesh.addTriangle(0, i - 1, i);
    return mesh;
}

Mesh square() {
    Mesh mesh;
    mesh.uvs = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (const Vec2 uv : mesh.uvs)
        mesh.positions.emplace_back(uv - 0.5f, 0);
    mesh.addQuad(0, 1, 2, 3);
    return mesh;
}

Mesh cube() {
    const std::pair<Vec3, float> turnsAndShades[] = {{{0, 0, 0}, 0.9f},    {{0, 180, 0}, 0.85f}, {{0, 90, 0}, 0.7f},
                                                     {{0, -90, 0}, 0.76f}, {{90, 0, 0}, 1},      {{-90, 0, 0}, 0.6f}};
    Mesh mesh;
    for (const auto& [turn, shade] : turnsAndShades) {
        const std::uint32_t first = mesh.vertexCount();
        for (const Vec3 corner : square().positions)
            mesh.addVertex(rotationFromEuler(turn) * (corner - Vec3(0, 0, 0.5f)), {shade, shade, shade, 1});
        // The corners run the other way round than in the flat square, which gives the winding
        // that facesViewer tests for.
        mesh.addQuad(first, first + 3, first + 2, first + 1);
    }
    return mesh;
}

}  // namespace

const Mesh& meshOf(ParticleForm form) {
    // The order must match ParticleForm, whose value is the index: Diamond is 2 and gets the
    // polygon with four corners.
    static const std::array meshes{
        square(), regularPolygon(3), regularPolygon(4), regularPolygon(5), regularPolygon(6), regularPolygon(14),
        cube()};
    return meshes.at(static_cast<std::size_t>(form));
}

}  // namespace tq
