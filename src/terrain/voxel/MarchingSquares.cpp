#include "terrain/voxel/MarchingSquares.h"

#include "terrain/voxel/VoxelBlock.h"

#include <array>

namespace tq {
namespace {

/// The points of a cell: its corner voxels, and the crossings on its sides.
///
///     C  Top  D
///   Left     Right
///     A Bottom B
enum CellPoint { A, B, C, D, Bottom, Top, Left, Right, CellPointCount };

using Fan = std::vector<CellPoint>;

/// The polygons of a cell, by its filled corners: A counts 1, B 2, C 4 and D 8.
const std::array<std::vector<Fan>, 16> cellCases{{
    {},
    {{A, Left, Bottom}},
    {{B, Bottom, Right}},
    {{A, Left, Right, B}},
    {{C, Top, Left}},
    {{A, C, Top, Bottom}},
    {{B, Bottom, Right}, {C, Top, Left}},
    {{A, C, Top, Right, B}},
    {{D, Right, Top}},
    {{A, Left, Bottom}, {D, Right, Top}},
    {{Bottom, Top, D, B}},
    {{B, A, Left, Top, D}},
    {{Left, C, D, Right}},
    {{C, D, Right, Bottom, A}},
    {{D, B, Bottom, Left, C}},
    {{A, C, D, B}},
}};

/// A voxel with the vertices made for it. An entry is written only when its vertex exists, and read only then.
struct CachedVoxel {
    Voxel voxel;
    std::uint32_t corner = 0;
    std::uint32_t leftCrossing = 0;
    std::uint32_t lowerCrossing = 0;
};

class Marcher {
public:
    explicit Marcher(const VoxelBlock& block)
        : block_(block), reach_(block.reach()), lower_(reach_.x), upper_(reach_.x) {}

    ChunkSurface run() && {
        for (int y = 0; y < reach_.y; ++y) {
            std::swap(lower_, upper_);
            for (int x = 0; x < reach_.x; ++x) {
                cacheVoxel(x, y);
                if (x > 0 && y > 0)
                    triangulateCell(lower_[x - 1], lower_[x], upper_[x - 1], upper_[x]);
            }
        }
        return std::move(surface_);
    }

private:
    std::uint32_t addVertex(Vec2 position) {
        surface_.vertices.push_back(position);
        return static_cast<std::uint32_t>(surface_.vertices.size() - 1);
    }

    void cacheVoxel(int x, int y) {
        CachedVoxel& cached = upper_[x];
        const Voxel& voxel = cached.voxel = block_.sample(x, y);
        if (x > 0 && upper_[x - 1].voxel.state != voxel.state)
            cached.leftCrossing = addVertex({upper_[x - 1].voxel.xEdge, voxel.position.y});
        if (voxel.state)
            cached.corner = addVertex(voxel.position);
        if (y > 0 && lower_[x].voxel.state != voxel.state)
            cached.lowerCrossing = addVertex({voxel.position.x, lower_[x].voxel.yEdge});
    }

    void triangulateCell(const CachedVoxel& a, const CachedVoxel& b, const CachedVoxel& c, const CachedVoxel& d) {
        const std::array<std::uint32_t, CellPointCount> vertex{
            a.corner, b.corner, c.corner, d.corner, b.leftCrossing, d.leftCrossing, c.lowerCrossing, d.lowerCrossing};
        for (const Fan& fan : cellCases[a.voxel.state + 2 * b.voxel.state + 4 * c.voxel.state + 8 * d.voxel.state])
            for (std::size_t i = 2; i < fan.size(); ++i)
                surface_.triangles.insert(surface_.triangles.end(),
                                          {vertex[fan[0]], vertex[fan[i - 1]], vertex[fan[i]]});
    }

    const VoxelBlock& block_;
    IVec2 reach_;
    std::vector<CachedVoxel> lower_;
    std::vector<CachedVoxel> upper_;
    ChunkSurface surface_;
};

}  // namespace

ChunkSurface marchSquares(const VoxelBlock& block) {
    return Marcher(block).run();
}

}  // namespace tq
