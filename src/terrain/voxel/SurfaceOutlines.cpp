/*
 * Finds the rims of a chunk's triangle mesh and prepares them and the inner vertices for use. An
 * edge is on a rim when no triangle walks it the other way; linking such edges gives a successor
 * for each rim vertex, and following the successors gives closed loops. The other two functions
 * take those loops, whose vertex indices must belong to the same surface: one thins their points,
 * the other scatters vertices well inside.
 */
#include "terrain/voxel/SurfaceOutlines.h"

#include "platform/base/Random.h"

#include <array>
#include <optional>
#include <span>

namespace tq {
namespace {

constexpr float equalStepTolerance = 0.0001f;

/// The ends of the triangle edges that leave one vertex.
class Spokes {
public:
    // `at` throws once a vertex gets a thirteenth edge, rather than writing past the array.
    void add(std::uint32_t end) { ends_.at(count_++) = end; }
    std::span<const std::uint32_t> ends() const { return {ends_.data(), count_}; }
    bool leadTo(std::uint32_t end) const { return std::ranges::find(ends(), end) != ends().end(); }

private:
    std::array<std::uint32_t, 12> ends_{};  // Four cells meet at a vertex, of three triangles at most.
    std::size_t count_ = 0;
};

/// For each vertex on an outline, the one after it. All triangles turn the same way, so an inner edge is walked once
/// in each direction and an outline's edge in one only.
std::vector<std::optional<std::uint32_t>> outlineSuccessors(const ChunkSurface& surface) {
    std::vector<Spokes> spokes(surface.vertices.size());
    for (std::size_t t = 0; t < surface.triangles.size(); t += 3)
        for (std::size_t k = 0; k < 3; ++k)
            spokes[surface.triangles[t + k]].add(surface.triangles[t + (k + 1) % 3]);

    // Holds one successor per vertex, so this relies on outlines that never pass through the same
    // vertex twice.
    std::vector<std::optional<std::uint32_t>> successors(spokes.size());
    for (std::uint32_t vertex = 0; vertex < spokes.size(); ++vertex)
        for (const std::uint32_t end : spokes[vertex].ends())
            if (!spokes[end].leadTo(vertex))
                successors[vertex] = end;
    return successors;
}

}  // namespace

std::vector<VertexLoop> CalculateMeshOutlines(const ChunkSurface& surface) {
    auto successors = outlineSuccessors(surface);
    std::vector<VertexLoop> outlines;
    for (std::uint32_t first = 0; first < successors.size(); ++first) {
        if (!successors[first])
            continue;
        // Each step takes the successor out of the list, so a loop is walked once and stops on
        // returning to its start. With 4 to 7, 7 to 9 and 9 to 4, the result is 4, 7, 9, 4.
        VertexLoop& outline = outlines.emplace_back(1, first);
        while (const auto next = std::exchange(successors[outline.back()], std::nullopt))
            outline.push_back(*next);
    }
    return outlines;
}

std::vector<Vec2> OptimizeOutlineForCollider(const ChunkSurface& surface, const VertexLoop& outline) {
    const auto point = [&](std::size_t i) { return surface.vertices[outline[i]]; };
    // Compares steps, not directions: in x = 0, 1, 2, 2.5 on a level line, 1 is dropped, but 2
    // stays because its steps are 1 and 0.5. It reads both neighbours, so the ends of the outline
    // must not be passed in.
    const auto liesBetweenEqualSteps = [&](std::size_t i) {
        const Vec2 change = glm::abs((point(i + 1) - point(i)) - (point(i) - point(i - 1)));
        return change.x <= equalStepTolerance && change.y <= equalStepTolerance;
    };
    std::vector<Vec2> points;
    for (std::size_t i = 0; i < outline.size(); ++i)
        if (i == 0 || i + 1 == outline.size() || !liesBetweenEqualSteps(i))
            points.push_back(point(i));
    return points;
}

void RandomOffsetForNotEdgeVertices(ChunkSurface& surface, const std::vector<VertexLoop>& outlines, float maxOffset,
                                    Random& random) {
    std::vector<bool> onOutline(surface.vertices.size());
    for (const VertexLoop& outline : outlines)
        for (const std::uint32_t vertex : outline)
            onOutline[vertex] = true;

    // One corner on an outline pins its whole triangle, so the ring of triangles along the rim
    // keeps its shape.
    std::vector<bool> pinned(surface.vertices.size());
    for (std::size_t t = 0; t < surface.triangles.size(); t += 3) {
        const std::span corners(&surface.triangles[t], 3);
        if (std::ranges::any_of(corners, [&](std::uint32_t vertex) -> bool { return onOutline[vertex]; }))
            for (const std::uint32_t vertex : corners)
                pinned[vertex] = true;
    }

    for (std::size_t vertex = 0; vertex < pinned.size(); ++vertex) {
        if (pinned[vertex])
            continue;
        // Numbers are drawn in vertex order, x before y, so the same surface and random state give
        // the same result.
        surface.vertices[vertex].x += random.range(-maxOffset, maxOffset);
        surface.vertices[vertex].y += random.range(-maxOffset, maxOffset);
    }
}

}  // namespace tq
