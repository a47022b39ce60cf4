/*
 * Collects indexed triangles and lays them out as meshes. The flat layout copies three corners for
 * each triangle, while the smooth one shares the vertices as they are. Both pass through the same
 * normal calculation, and this sharing alone decides whether the shading breaks or blends at an
 * edge.
 */
#include "terrain/builders/sphere/VertexCache.h"

#include <numeric>

namespace tq {
namespace {

constexpr float sameVertexSquaredDistance = 0.001f;

Mesh withNormals(std::vector<Vec3> positions, VertexCache::Indices indices) {
    std::vector<Vec3> normals(positions.size());
    // Takes three indices at a time, so their number must be a multiple of three.
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const Vec3 first = positions[indices[i]];
        // Left unnormalized, the cross product is twice the triangle's area long, so larger
        // triangles weigh more in the normal of a shared vertex.
        const Vec3 normal = glm::cross(positions[indices[i + 1]] - first, positions[indices[i + 2]] - first);
        for (std::size_t corner = i; corner < i + 3; ++corner)
            normals[indices[corner]] += normal;
    }
    std::ranges::transform(normals, normals.begin(), normalized<3>);
    return {.positions = std::move(positions), .indices = std::move(indices), .channels = {std::move(normals)}};
}

}  // namespace

int VertexCache::AddVertex(Vec3 v) {
    vertices.push_back(v);
    return static_cast<int>(vertices.size()) - 1;
}

void VertexCache::AddTriangle(Vec3 v1, Vec3 v2, Vec3 v3) {
    // The braces evaluate from left to right, so new corners are appended in order, and a corner
    // close to an earlier one of the same triangle gets its index.
    triangles.push_back({LookUpOrAddVertex(v1), LookUpOrAddVertex(v2), LookUpOrAddVertex(v3)});
}

int VertexCache::LookUpVertex(Vec3 v) const {
    // A linear search, so adding many triangles by position takes time that grows with the square
    // of the vertex count.
    const auto match = std::ranges::find_if(
        vertices, [&](Vec3 other) { return lengthSquared(other - v) < sameVertexSquaredDistance; });
    return match == vertices.end() ? -1 : static_cast<int>(match - vertices.begin());
}

int VertexCache::LookUpOrAddVertex(Vec3 v) {
    const int index = LookUpVertex(v);
    return index >= 0 ? index : AddVertex(v);
}

std::vector<VertexCache::RawTriangle> VertexCache::GetRawTriangleEnumerator() const {
    std::vector<RawTriangle> raw;
    raw.reserve(triangles.size());
    for (const auto& [i1, i2, i3] : triangles)
        raw.push_back({vertices.at(i1), vertices.at(i2), vertices.at(i3)});
    return raw;
}

std::vector<Vec3> VertexCache::MakeVertexArrayForFlatMesh() const {
    std::vector<Vec3> corners;
    for (const auto& [v1, v2, v3] : GetRawTriangleEnumerator())
        corners.insert(corners.end(), {v1, v2, v3});
    return corners;
}

VertexCache::Indices VertexCache::MakeIndexArrayForFlatMesh() const {
    Indices indices(3 * triangles.size());
    // The flat corners are stored in triangle order, so counting up is enough: two triangles give
    // 0 to 5.
    std::iota(indices.begin(), indices.end(), 0);
    return indices;
}

VertexCache::Indices VertexCache::MakeIndexArrayForSmoothMesh() const {
    Indices indices;
    for (const auto& [i1, i2, i3] : triangles)
        for (const int index : {i1, i2, i3})
            indices.push_back(index);
    return indices;
}

VertexCache::Indices VertexCache::MakeIndexArrayForLineMesh() const {
    Indices indices;
    // Three edges for each triangle, as pairs: 0, 1, 2 becomes 0 1, 1 2, 2 0.
    for (const auto& [i1, i2, i3] : triangles)
        for (const int index : {i1, i2, i2, i3, i3, i1})
            indices.push_back(index);
    return indices;
}

Mesh VertexCache::BuildFlatMesh() const {
    return withNormals(MakeVertexArrayForFlatMesh(), MakeIndexArrayForFlatMesh());
}

Mesh VertexCache::BuildSmoothMesh() const {
    return withNormals(MakeVertexArrayForSmoothMesh(), MakeIndexArrayForSmoothMesh());
}

}  // namespace tq
