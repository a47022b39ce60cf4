#include "terrain/voxel/TerrainTurf.h"

#include "platform/base/Random.h"
#include "terrain/voxel/VoxelBlock.h"

namespace tq {
namespace {

// Depths, in voxels.
constexpr float depthAtEnds = 0.17f;
constexpr float leastSag = 0.02f;
constexpr float mostSag = 0.2f;
constexpr float shadowDepth = 0.07f;

constexpr Color lit = Color::white();
constexpr Color shaded{0.92f, 0.9f, 0.87f};
constexpr Color shadow{0.35f, 0.22f, 0.2f, 0.4f};

/// Straight down, unless the outline turns under the corner: then along it, to stay on the ground.
Vec2 downFrom(Vec2 corner, Vec2 beyond, float outwards) {
    const Vec2 step = beyond - corner;
    return step.y < 0 && step.x * outwards < 0 ? normalized(step) : Vec2(0, -1);
}

void addFan(Mesh& mesh, std::initializer_list<Vec2> corners, Color color) {
    const std::uint32_t first = mesh.vertexCount();
    for (const Vec2 corner : corners)
        mesh.addVertex(Vec3(corner, 0), color);
    for (std::uint32_t i = first + 2; i < mesh.vertexCount(); ++i)
        mesh.addTriangle(first, i - 1, i);
}

/// The edge runs rightwards from `left` to `right`, between the outline's points `before` and `after`.
void addBand(Mesh& mesh, Vec2 before, Vec2 left, Vec2 right, Vec2 after, float voxelSize, Random& random) {
    const Vec2 leftDown = downFrom(left, before, -1) * voxelSize;
    const Vec2 rightDown = downFrom(right, after, 1) * voxelSize;
    const Vec2 lowerLeft = left + leftDown * depthAtEnds;
    const Vec2 lowerRight = right + rightDown * depthAtEnds;
    const float sag = random.range(leastSag, mostSag) * (right.x - left.x);
    const Vec2 tip = glm::mix(lowerLeft, lowerRight, random.range(0.3f, 0.7f)) - Vec2(0, sag);

    addFan(mesh,
           {tip - Vec2(0, shadowDepth * voxelSize), lowerLeft + leftDown * shadowDepth, lowerLeft, tip, lowerRight,
            lowerRight + rightDown * shadowDepth},
           shadow);
    addFan(mesh, {tip, lowerLeft, left, right}, lit);
    addFan(mesh, {tip, right, lowerRight}, shaded);
}

}  // namespace

Mesh turfMesh(const VoxelBlock& block, const ChunkSurface& surface, const std::vector<VertexLoop>& outlines,
              Random& random) {
    // The seam to the chunk above lies half a voxel beyond this one's upper side.
    const float belowSeam = block.gridSize.y + block.voxelSize / 4;
    Mesh mesh;
    for (const VertexLoop& outline : outlines) {
        const std::size_t count = outline.size() - 1;
        const auto point = [&](std::size_t i) { return surface.vertices[outline[i % count]]; };
        for (std::size_t i = 1; i <= count; ++i)
            if (point(i + 1).x - point(i).x > block.voxelSize / 4 && std::min(point(i).y, point(i + 1).y) < belowSeam)
                addBand(mesh, point(i - 1), point(i), point(i + 1), point(i + 2), block.voxelSize, random);
    }
    return mesh;
}

}  // namespace tq
