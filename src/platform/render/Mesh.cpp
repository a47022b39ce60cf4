/*
 * Builds, merges, measures and checks lists of triangles. The outer edges are worked out on demand
 * and kept; the methods here that change the mesh drop them, but writing straight to its lists
 * does not, so such writes belong before the first request for the edges.
 */
#include "platform/render/Mesh.h"

#include "platform/base/Error.h"

namespace tq {
namespace {

/// Appends `added` to `list`, first filling up whichever of the two is empty while the other is not.
template <class T>
void appendOptional(std::vector<T>& list, std::size_t count, const std::vector<T>& added, std::size_t addedCount) {
    if (list.empty() && added.empty())
        return;
    // Adding 2 coloured positions to 3 without colours makes 3 white items here, then appends the
    // 2. The last resize does the filling when only `list` had items.
    list.resize(count);
    list.insert(list.end(), added.begin(), added.end());
    list.resize(count + addedCount);
}

}  // namespace

Bounds Bounds::transformed(const Mat4& matrix) const {
    if (empty())
        return *this;
    const Vec3 middle = matrix * Vec4(center(), 1);
    const Vec3 half = size() * 0.5f;
    // Absolute values keep turned axes from cancelling out: half sides of 1 and 1, turned by 45
    // degrees, reach about 1.41 in x and y. The result drops w, so the matrix must have no
    // perspective.
    const Vec3 reach =
        glm::abs(Vec3(matrix[0])) * half.x + glm::abs(Vec3(matrix[1])) * half.y + glm::abs(Vec3(matrix[2])) * half.z;
    return {middle - reach, middle + reach};
}

Bounds Mesh::bounds() const {
    Bounds box;
    for (const Vec3& position : positions)
        box.include(position);
    return box;
}

std::uint32_t Mesh::addVertex(Vec3 position, Color color) {
    keptEdges = {};
    // Fills a missing colour list up with white before the position is added; uvs and channels are
    // left to the caller.
    colors.resize(positions.size());
    positions.push_back(position);
    colors.push_back(color);
    return vertexCount() - 1;
}

void Mesh::append(const Mesh& other, const Mat4& transform) {
    keptEdges = {};
    // Taken before any position is added, as the filling up and the shift of the indices both need
    // the old count.
    const std::uint32_t first = vertexCount();
    appendOptional(colors, first, other.colors, other.vertexCount());
    appendOptional(uvs, first, other.uvs, other.vertexCount());
    for (std::size_t i = 0; i < channels.size(); ++i)
        appendOptional(channels[i], first, other.channels[i], other.vertexCount());
    for (const Vec3& position : other.positions)
        positions.emplace_back(transform * Vec4(position, 1));
    for (const std::uint32_t index : other.indices)
        indices.push_back(first + index);
}

void Mesh::clear() {
    keptEdges = {};
    positions.clear();
    colors.clear();
    uvs.clear();
    indices.clear();
    for (auto& channel : channels)
        channel.clear();
}

const OuterEdges& Mesh::outerEdges() const {
    if (!keptEdges.edges) {
        std::vector<std::uint32_t> packed(colors.size());
        std::ranges::transform(colors, packed.begin(), &Color::packed);
        keptEdges.edges = std::make_shared<const OuterEdges>(OuterEdges::of(positions, packed, indices));
    }
    return *keptEdges.edges;
}

void Mesh::check() const {
    for (const std::size_t length : {colors.size(), uvs.size(), channels[0].size(), channels[1].size()})
        if (length != 0 && length != positions.size())
            fail("a mesh with {} positions has a list of {} colours or coordinates", positions.size(), length);
    if (indices.size() % 3 != 0)
        fail("a mesh has {} indices, which make no whole triangles", indices.size());
    // The test for empty comes first because max needs at least one item.
    if (!indices.empty() && std::ranges::max(indices) >= vertexCount())
        fail("a mesh with {} positions has the index {}", positions.size(), std::ranges::max(indices));
}

}  // namespace tq
