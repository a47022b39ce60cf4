/*
 * Builds a unit sphere by starting from the twenty faces of an icosahedron and splitting each into
 * four per level, pushing new vertices out to the sphere. Each level uses a fresh midpoint table
 * that appends to a new cache, which then replaces the old one.
 */
#include "terrain/builders/sphere/IcosphereBuilder.h"

#include "platform/base/Error.h"

namespace tq {

IcosphereBuilder::IcosphereBuilder(int subdivisions) {
    constexpr float phi = std::numbers::phi_v<float>;
    vertexCache_.vertices = {{-1, phi, 0},  {1, phi, 0},  {-1, -phi, 0}, {1, -phi, 0}, {0, -1, phi},  {0, 1, phi},
                             {0, -1, -phi}, {0, 1, -phi}, {phi, 0, -1},  {phi, 0, 1},  {-phi, 0, -1}, {-phi, 0, 1}};
    for (Vec3& vertex : vertexCache_.vertices)
        vertex = normalized(vertex);
    vertexCache_.triangles = {{0, 11, 5},  {0, 5, 1},  {0, 1, 7},  {0, 7, 10}, {0, 10, 11}, {1, 5, 9}, {5, 11, 4},
                              {11, 10, 2}, {10, 7, 6}, {7, 1, 8},  {3, 9, 4},  {3, 4, 2},   {3, 2, 6}, {3, 6, 8},
                              {3, 8, 9},   {4, 9, 5},  {2, 4, 11}, {6, 2, 10}, {8, 6, 7},   {9, 8, 1}};
    for (int level = 0; level < subdivisions; ++level)
        Subdivide();
}

void IcosphereBuilder::Subdivide() {
    // The old vertices are copied first, so the indices in the old triangles stay valid in the
    // finer cache.
    VertexCache finer{.vertices = vertexCache_.vertices};
    MidpointTable midpoints(finer);
    for (const auto& [a, b, c] : vertexCache_.triangles) {
        const int ab = midpoints.GetMidpoint(a, b);
        const int bc = midpoints.GetMidpoint(b, c);
        const int ca = midpoints.GetMidpoint(c, a);
        // Three corner triangles and the middle one, all wound the same way round as the triangle
        // they replace.
        finer.triangles.insert(finer.triangles.end(), {{a, ab, ca}, {ab, b, bc}, {ca, bc, c}, {ab, bc, ca}});
    }
    vertexCache_ = std::move(finer);
}

int IcosphereBuilder::MidpointTable::GetMidpoint(int i1, int i2) {
    const std::uint32_t key = IndexPairToKey(i1, i2);
    if (const auto known = table_.find(key); known != table_.end())
        return known->second;
    const Vec3 middle = (vertexCache_.vertices.at(i1) + vertexCache_.vertices.at(i2)) * 0.5f;
    return table_[key] = vertexCache_.AddVertex(normalized(middle));
}

std::uint32_t IcosphereBuilder::MidpointTable::IndexPairToKey(int i1, int i2) {
    // Sorting makes the key independent of direction: 11, 5 and 5, 11 both give 5 + 11 * 65536 =
    // 720901, so neighbouring triangles find the same midpoint.
    const auto [low, high] = std::minmax({std::uint32_t(i1), std::uint32_t(i2)});
    if (high > 0xFFFF)
        fail("the sphere has too many vertices to be subdivided");
    return low | high << 16;
}

}  // namespace tq
