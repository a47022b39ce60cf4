/*
 * Turns outlines into flat meshes, reworks the vertices of existing meshes and counts the steps
 * that cover a length or an area. Both welds run through `welded`, which puts vertices into grid
 * cells and compares them only within a cell; they differ in the grid and in the test for
 * likeness. The functions share no state: the welds replace the mesh they are given, and the
 * others return new values.
 */
#include "terrain/builders/MeshUtilities.h"

#include "platform/base/Error.h"
#include "platform/geometry/Polygon.h"
#include "platform/geometry/Triangulator.h"

#include <map>

namespace tq {
namespace {

constexpr float maxSteps = 1e6f;

/// `Weld` shifts its grid, so that vertices on round coordinates do not straddle its lines.
constexpr float weldGridMargin = 0.111111f;

// Uvs and colours are copied only where the source has them, so each list in the copy stays either
// empty or as long as the positions.
void copyVertex(const Mesh& from, std::uint32_t index, Mesh& to) {
    to.positions.push_back(from.positions[index]);
    if (!from.uvs.empty())
        to.uvs.push_back(from.uvs[index]);
    if (!from.colors.empty())
        to.colors.push_back(from.colors[index]);
}

/// `axes` is 1 for each axis that the grid divides.
template <class Alike>
Mesh welded(const Mesh& mesh, Vec3 gridOrigin, Vec3 axes, float bucketStep, Alike alike) {
    // Written as a negation so that NaN is refused as well.
    if (!(bucketStep > 0))
        fail("bucketStep must be positive");
    mesh.check();

    Mesh result;
    // Each bucket lists, by their old numbers, the vertices kept in that cell. `renumbered` maps
    // each old number to its new one.
    std::map<std::array<float, 3>, std::vector<std::uint32_t>> buckets;
    std::vector<std::uint32_t> renumbered;
    for (std::uint32_t index = 0; index < mesh.vertexCount(); ++index) {
        // An axis of 0 puts every vertex into the same layer along it. Close vertices on either
        // side of a cell line are never compared, and so stay apart.
        const Vec3 cell = glm::floor((mesh.positions[index] - gridOrigin) * axes / bucketStep);
        std::vector<std::uint32_t>& bucket = buckets[{cell.x, cell.y, cell.z}];
        // Only kept vertices are compared, so merging does not creep along a chain. With a reach
        // of 0.1, points at 0, 0.08 and 0.16 in one cell leave 0 and 0.16.
        const auto twin = std::ranges::find_if(bucket, [&](std::uint32_t kept) { return alike(kept, index); });
        // The new number must be taken before `copyVertex` makes the result grow.
        renumbered.push_back(twin != bucket.end() ? renumbered[*twin] : result.vertexCount());
        if (twin == bucket.end()) {
            bucket.push_back(index);
            copyVertex(mesh, index, result);
        }
    }
    for (const std::uint32_t index : mesh.indices)
        result.indices.push_back(renumbered[index]);
    return result;
}

}  // namespace

int stepsAcross(float length, float step) {
    // A NaN fails this test too, and the bound keeps the cast to int in range. A length of 1 in
    // steps of 0.3 gives 4, and a negative length gives 0.
    if (!(step > 0 && length / step < maxSteps))
        fail("cannot cover {} units in steps of {}", length, step);
    return static_cast<int>(std::ceil(std::max(length, 0.f) / step));
}

IVec2 cellsAcross(Vec2 size, Vec2 cell) {
    const IVec2 cells(stepsAcross(size.x, cell.x), stepsAcross(size.y, cell.y));
    // Multiplied as floats, since two counts near the limit would overflow an int.
    if (float(cells.x) * float(cells.y) > maxSteps)
        fail("a grid of {} by {} cells is too fine", cells.x, cells.y);
    return cells;
}

Vec2 shareOf(const Rect& box, Vec2 point) {
    const Vec2 size = box.size();
    const Vec2 offset = point - box.min;
    return {size.x > 0 ? offset.x / size.x : 0, size.y > 0 ? offset.y / size.y : 0};
}

Mesh fillMesh(std::span<const Vec2> outline, Vec3 shift) {
    Mesh mesh;
    const Rect bounds = boundsOf(outline);
    for (const Vec2& point : outline) {
        mesh.positions.push_back(Vec3(point, 0) + shift);
        mesh.uvs.push_back(shareOf(bounds, mesh.positions.back()));
    }
    const std::vector<int> corners = triangulatePolygon(outline);
    mesh.indices.assign(corners.begin(), corners.end());
    return mesh;
}

Mesh withSeparateCorners(const Mesh& mesh) {
    Mesh result;
    for (const std::uint32_t index : mesh.indices) {
        // The count before the copy is the number of the new vertex, so the indices simply run 0,
        // 1, 2 and on.
        result.indices.push_back(result.vertexCount());
        copyVertex(mesh, index, result);
    }
    return result;
}

void MeshUtilities::AutoWeld(Mesh& mesh, float threshold, float bucketStep) {
    // The comparison reads the old mesh throughout, which is replaced only once the result is
    // complete.
    mesh = welded(mesh, mesh.bounds().min, {1, 1, 1}, bucketStep, [&](std::uint32_t a, std::uint32_t b) {
        return lengthSquared(mesh.positions[a] - mesh.positions[b]) < threshold;
    });
    mesh.uvs.clear();
    mesh.colors.clear();
}

void MeshUtilities::Weld(Mesh& mesh, float threshold, float bucketStep) {
    // The grid does not divide y, so vertices above one another share a bucket and only the
    // distance parts them.
    mesh =
        welded(mesh, mesh.bounds().min - weldGridMargin, {1, 0, 1}, bucketStep, [&](std::uint32_t a, std::uint32_t b) {
            const Vec2 uvGap = mesh.uvs.empty() ? Vec2() : glm::abs(mesh.uvs[a] - mesh.uvs[b]);
            return lengthSquared(mesh.positions[a] - mesh.positions[b]) < threshold * threshold &&
                   std::max(uvGap.x, uvGap.y) < threshold && (mesh.colors.empty() || mesh.colors[a] == mesh.colors[b]);
        });
}

}  // namespace tq
