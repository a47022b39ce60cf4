/*
 * Checks how blocks of voxels become triangles and outlines, and how brushes change the voxels. A
 * test fills a block from bytes or a list of cells, runs marchSquares on it, and passes the
 * surface on to the outline functions. Voxels are 1 apart with centres at half units, so the
 * expected numbers can be read off a grid. The brush tests also watch the refresh flag, which
 * tells whether the block has changed.
 */
#include "platform/base/Random.h"
#include "platform/geometry/Polygon.h"
#include "terrain/voxel/SurfaceOutlines.h"
#include "terrain/voxel/VoxelBlock.h"
#include "terrain/voxel/VoxelMapData.h"
#include "terrain/voxel/VoxelStencil.h"

#include <gmock/gmock.h>

namespace tq {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

// The block is as large as its number of voxels, which makes a voxel 1 wide, the same size that is
// passed to decodeVoxel.
VoxelBlock blockOf(int side, const std::function<std::uint8_t(int, int)>& byteAt) {
    VoxelBlock block;
    block.allocate(IVec2(side), Vec2(float(side)));
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            decodeVoxel(byteAt(x, y), 1, block.at(x, y));
    return block;
}

VoxelBlock blockWith(std::vector<IVec2> filled) {
    return blockOf(10, [&](int x, int y) { return encodeVoxel(std::ranges::count(filled, IVec2(x, y)) > 0); });
}

/// Negative for the clockwise triangles of a surface.
double areaOf(const ChunkSurface& surface) {
    double area = 0;
    for (std::size_t t = 0; t < surface.triangles.size(); t += 3) {
        const auto corner = [&](std::size_t k) { return surface.vertices[surface.triangles[t + k]]; };
        area += cross(corner(1) - corner(0), corner(2) - corner(0)) / 2;
    }
    return area;
}

TEST(ChunkMeshing, SolidGroundIsTwoTrianglesACellInsideFourCorners) {
    const ChunkSurface surface = marchSquares(blockOf(10, [](int, int) { return encodeVoxel(true); }));
    // The 100 voxel centres are the vertices. Between them lie 9 * 9 = 81 cells of two triangles
    // each. The rim has 4 * 9 = 36 vertices, and its outline repeats the first at the end.
    EXPECT_THAT(surface.vertices, SizeIs(100));
    EXPECT_THAT(surface.triangles, SizeIs(162 * 3));
    const auto outlines = CalculateMeshOutlines(surface);
    ASSERT_THAT(outlines, ElementsAre(SizeIs(37)));
    EXPECT_THAT(OptimizeOutlineForCollider(surface, outlines[0]),
                ElementsAre(Vec2(0.5f, 0.5f), Vec2(0.5f, 9.5f), Vec2(9.5f, 9.5f), Vec2(9.5f, 0.5f), Vec2(0.5f, 0.5f)));
}

TEST(ChunkMeshing, VoxelsThatTouchAtACornerStayApart) {
    EXPECT_THAT(marchSquares(blockWith({})).vertices, SizeIs(0));
    const ChunkSurface surface = marchSquares(blockWith({{3, 3}, {4, 4}, {5, 3}}));
    // A lone voxel is a diamond of four triangles, one in each cell around it. Where two touch
    // diagonally, their cell keeps two separate triangles, so three outlines remain, each with
    // four points and the first repeated.
    EXPECT_THAT(surface.triangles, SizeIs(3 * 4 * 3));
    EXPECT_THAT(CalculateMeshOutlines(surface), ElementsAre(SizeIs(5), SizeIs(5), SizeIs(5)));
}

TEST(ChunkMeshing, FourChunksCoverWhatOneWouldAndTheirOutlinesEncloseIt) {
    Random random(7);
    std::array<std::uint8_t, 400> bytes;
    std::ranges::generate(bytes, [&] { return std::uint8_t(random.Next(0, 32)); });
    std::array<VoxelBlock, 4> blocks;
    for (int i = 0; i < 4; ++i) {
        // Cuts a 20 by 20 map into quarters. Voxel (2, 1) of block 3 is (12, 11) on the map, at
        // byte 12 + 11 * 20 = 232.
        blocks[i] = blockOf(10, [&](int x, int y) { return bytes[x + i % 2 * 10 + (y + i / 2 * 10) * 20]; });
        // A block gets its left and lower neighbours, which were filled in earlier rounds. The
        // links are pointers into the array, so the blocks must stay where they are.
        blocks[i].linkTo(i % 2 ? &blocks[i - 1] : nullptr, i / 2 ? &blocks[i - 2] : nullptr);
    }

    double covered = 0;
    double enclosed = 0;
    for (const VoxelBlock& block : blocks) {
        const ChunkSurface surface = marchSquares(block);
        covered += areaOf(surface);
        for (const VertexLoop& outline : CalculateMeshOutlines(surface)) {
            EXPECT_EQ(outline.front(), outline.back());
            // Outlines of holes turn the other way, so their areas are subtracted from the sum.
            enclosed += signedArea(OptimizeOutlineForCollider(surface, outline));
        }
    }
    // One block of 20 has 19 * 19 = 361 cells, while four separate blocks of 10 have 4 * 81 = 324.
    // The areas agree only if the 37 cells on the seams are covered exactly once.
    const double whole = areaOf(marchSquares(blockOf(20, [&](int x, int y) { return bytes[x + y * 20]; })));
    // Rules out an agreement between empty surfaces.
    EXPECT_LT(whole, -100);
    EXPECT_NEAR(covered, whole, 1e-3);
    EXPECT_NEAR(enclosed, whole, 1e-3);
}

TEST(ChunkMeshing, ScatterMovesOnlyWhatLiesDeepInTheGround) {
    const ChunkSurface before = marchSquares(blockOf(10, [](int, int) { return encodeVoxel(true); }));
    ChunkSurface after = before;
    Random random(1);
    RandomOffsetForNotEdgeVertices(after, CalculateMeshOutlines(before), 0.3f, random);
    for (std::size_t i = 0; i < before.vertices.size(); ++i) {
        // Vertices at 0.5 are on the outline and those at 1.5 are next to it. Both stay, and only
        // those from 2.5 to 7.5 move.
        const bool deep = Rect{Vec2(2), Vec2(8)}.contains(before.vertices[i]);
        EXPECT_EQ(after.vertices[i] != before.vertices[i], deep) << i;
        // An offset of up to 0.3 along both axes is at most 0.3 * sqrt(2), about 0.424, long.
        EXPECT_LE(glm::distance(after.vertices[i], before.vertices[i]), 0.43f);
    }
}

TEST(ChunkMeshing, CrossingsSettleOnThreePlaces) {
    for (const auto& [stored, settled] : {std::pair{0.3f, 0.5f}, {0.8f, 1.f}, {0.75f, 0.f}, {0.2f, 0.f}}) {
        VoxelBlock block = blockWith({{0, 0}});
        // Crossings are stored as positions in the block, so the voxel's centre at 0.5 is added.
        block.at(0, 0).xEdge = block.at(0, 5).xEdge = 0.5f + stored;
        block.snapCrossings();
        EXPECT_EQ(block.at(0, 0).xEdge, 0.5f + settled) << stored;
        // With no border between the voxels, the crossing returns to the middle, 0.5 + 0.5.
        EXPECT_EQ(block.at(0, 5).xEdge, 1) << "between equal voxels";
    }
}

TEST(Stencils, ACrossingMovesOnlyOutwardsFromThePaint) {
    struct Case {
        float before, brushSide, after;
    };
    for (const auto& [before, brushSide, after] : {Case{1, 0.3f, 1}, {0, 0.6f, 0.5f}, {0.5f, 0.9f, 1}}) {
        VoxelBlock block = blockWith({{4, 4}});
        block.at(4, 4).xEdge = 4.5f + before;
        VoxelStencil square;
        square.Initialize(true, 0.5f);
        // The brush reaches 0.5 to each side, so its right side is at 4.5 + brushSide, measured
        // like the crossing from the voxel's centre. A side at 0.6 moves a crossing from 0 to 0.5,
        // since crossings settle on halves, but a side at 0.3 does not pull one back from 1.
        square.SetCenter(4 + brushSide, 4.5f);
        block.Apply(square);
        EXPECT_EQ(block.at(4, 4).xEdge, 4.5f + after) << before;
        EXPECT_EQ(block.refresh, before != after);
    }
}

TEST(Stencils, TheRoundBrushLeavesTheCornersOfItsSquare) {
    VoxelBlock block = blockWith({});
    VoxelStencilCircle circle;
    circle.Initialize(true, 2.5f);
    circle.SetCenter(4.5f, 4.5f);
    block.Apply(circle);
    // Of the 5 by 5 voxels in reach, the four corners lie sqrt(8), about 2.83, from the centre and
    // beyond the radius of 2.5.
    EXPECT_EQ(std::ranges::count(block.voxels, true, &Voxel::state), 21);
    EXPECT_EQ(block.at(6, 4).xEdge, 7);

    block.refresh = false;
    // Painting the same again changes no voxel and must not ask for a rebuild.
    block.Apply(circle);
    EXPECT_FALSE(block.refresh);
}

}  // namespace
}  // namespace tq
