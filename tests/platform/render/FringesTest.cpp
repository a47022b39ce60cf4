#include "platform/render/Fringes.h"
#include "platform/render/Bitmap.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/OuterEdges.h"
#include "platform/render/gl/Device.h"
#include "support/PictureTest.h"

#include <numeric>
#include <set>
#include <tuple>

namespace tq {
namespace {

/// Two triangles make a square from (0, 0) to (1, 1) in the plane z = 0; `more` are added after them.
struct Triangles {
    std::vector<Vec3> positions{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    std::vector<std::uint32_t> colors;
    std::vector<std::uint32_t> indices{0, 1, 2, 0, 2, 3};

    /// Each as x and y of its lower end, then of its higher.
    std::set<std::array<float, 4>> edges() const {
        std::set<std::array<float, 4>> found;
        for (const OuterEdges::Edge& edge : OuterEdges::of(positions, colors, indices).edges) {
            const std::array from{positions[edge.from].x, positions[edge.from].y};
            const std::array to{positions[edge.to].x, positions[edge.to].y};
            const auto& [low, high] = std::minmax(from, to);
            found.insert({low[0], low[1], high[0], high[1]});
        }
        return found;
    }
};

using Edge = std::array<float, 4>;
constexpr Edge bottom{0, 0, 1, 0};
constexpr Edge right{1, 0, 1, 1};
constexpr Edge top{0, 1, 1, 1};
constexpr Edge left{0, 0, 0, 1};
constexpr Edge diagonal{0, 0, 1, 1};

TEST(OuterEdgesTest, AreTheOutlineAndTheSeamsBetweenColoursAndNotWhatALaterTriangleCovers) {
    const std::uint32_t grey = 0xFF808080;
    const std::uint32_t white = 0xFFFFFFFF;
    struct Case {
        const char* what;
        Triangles triangles;
        std::set<Edge> edges;
    };
    Triangles facets;  // Each with vertices of its own, as faceted meshes have them.
    facets.positions = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    facets.indices = {0, 1, 2, 3, 4, 5};
    Triangles shaded = facets;
    shaded.colors = {grey, grey, grey, white, white, white};
    Triangles nearlySame = facets;
    nearlySame.colors = {grey, grey, grey, grey + 0x040404, grey + 0x040404, grey + 0x040404};
    Triangles trimmed;  // A band along the bottom, over the square.
    trimmed.positions.insert(trimmed.positions.end(), {{0, 0.2f, 0}, {1, 0.2f, 0}});
    trimmed.indices.insert(trimmed.indices.end(), {0, 1, 5, 0, 5, 4});
    Triangles buried;  // A band in another colour over the bottom edge.
    buried.positions.insert(buried.positions.end(), {{0, -0.2f, 0}, {1, -0.2f, 0}, {1, 0.1f, 0}, {0, 0.1f, 0}});
    buried.colors = {grey, grey, grey, grey, white, white, white, white};
    buried.indices.insert(buried.indices.end(), {4, 5, 6, 4, 6, 7});
    Triangles deep = facets;  // Not flat: only edges that one triangle has count.
    deep.positions[5].z = 1;
    for (const auto& [what, triangles, edges] : {
             Case{"square", {}, {bottom, right, top, left}},
             Case{"facets of one colour", facets, {bottom, right, top, left}},
             Case{"facets of two", shaded, {bottom, right, top, left, diagonal}},
             Case{"facets of nearly one", nearlySame, {bottom, right, top, left}},
             // Its ends lie along the square's sides, and are drawn with them.
             Case{"a trim", trimmed, {bottom, right, top, left, {0, 0.2f, 1, 0.2f}, {0, 0, 0, 0.2f}, {1, 0, 1, 0.2f}}},
             Case{"a later triangle over it",
                  buried,
                  {right,
                   top,
                   left,
                   {0, -0.2f, 1, -0.2f},
                   {1, -0.2f, 1, 0.1f},
                   {0, 0.1f, 1, 0.1f},
                   {0, -0.2f, 0, 0.1f}}},
             Case{"in depth", deep, {bottom, right, top, left}},
         })
        EXPECT_EQ(triangles.edges(), edges) << what;
    // Each facet along the seam has an edge of its own there.
    EXPECT_EQ(OuterEdges::of(shaded.positions, shaded.colors, shaded.indices).seams, 2);
}

// Strips go after all the triangles, which keeps long runs of opaque ones whole, unless a later triangle reaches over
// them: then right after their own.
TEST(OuterEdgesTest, AStripIsDrawnAfterItsTriangleOnlyWhereALaterOneReachesOverIt) {
    Triangles square;
    // Over the square's lower right corner, and beyond its bottom and its right side, which the first triangle has.
    square.positions.insert(square.positions.end(), {{0.5f, -0.5f, 0}, {1.5f, -0.5f, 0}, {1.5f, 1.5f, 0}});
    square.indices.insert(square.indices.end(), {4, 5, 6});
    const OuterEdges edges = OuterEdges::of(square.positions, square.colors, square.indices);
    EXPECT_EQ(edges.edges.size(), 7);
    for (const OuterEdges::Edge& edge : edges.edges) {
        // The square's bottom runs from its corner 0 to 1, and its right side from 1 to 2.
        const auto [low, high] = std::minmax(edge.from, edge.to);
        const bool reachedOver = low + 1 == high && high <= 2;
        EXPECT_EQ(edge.drawnAfter, reachedOver ? 0 : OuterEdges::afterAll) << edge.from << " to " << edge.to;
    }
}

// A wall whose pattern follows its coordinates, under a band of another layer that shares its corners and maps none:
// where its corners move in, each keeps the coordinates of its new place on its own triangles, or the pattern would
// shift across the whole wall.
TEST(FringesMoveTest, ACornerKeepsTheCoordinatesOfItsOwnTriangles) {
    const std::vector<Vec3> square{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    std::vector<Vertex> vertices;
    for (const Vec3& corner : square)
        vertices.push_back({corner, 0xFFFFFFFF, Vec2(corner) * 8.f});
    for (const Vec3& corner : square)
        vertices.push_back({corner, 0xFF404040, Vec2(-1, 0)});
    std::vector<std::uint32_t> indices{0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7};
    std::vector<Vec3> positions;
    std::vector<std::uint32_t> colors;
    for (const Vertex& vertex : vertices) {
        positions.push_back(vertex.position);
        colors.push_back(vertex.color);
    }
    const OuterEdges edges = OuterEdges::of(positions, colors, indices);
    Fringes fringes;
    // Ten pixels a unit.
    fringes.setView(glm::ortho(-0.5f, 1.5f, -0.5f, 1.5f), Vec2(20));
    fringes.add(vertices, 0, edges, indices, 0);
    for (std::uint32_t i = 0; i < 8; ++i) {
        const Vertex& vertex = vertices[i];
        EXPECT_NE(Vec2(vertex.position), Vec2(square[i % 4])) << i;
        const Vec2 expected = i < 4 ? Vec2(vertex.position) * 8.f : Vec2(-1, 0);
        EXPECT_NEAR(vertex.uv.x, expected.x, 1e-4f) << i;
        EXPECT_NEAR(vertex.uv.y, expected.y, 1e-4f) << i;
    }
}

// In a mesh of many small pieces, only edges long in the picture that nothing later in the mesh reaches over have
// strips: here a plate's top. Its short sides, and its bottom under a bolt, keep their places.
TEST(FringesMoveTest, OnlyLongEdgesThatNothingLaterReachesOverHaveStripsWhereAskedFor) {
    // Ten pixels a unit: a plate 60 pixels wide and 10 high, then a bolt over the middle of its bottom.
    const std::vector<Vec3> corners{{0, 0, 0},        {6, 0, 0},        {6, 1, 0},   {0, 1, 0},
                                    {2.8f, -0.2f, 0}, {3.2f, -0.2f, 0}, {3, 0.2f, 0}};
    const std::vector<std::uint32_t> triangles{0, 1, 2, 0, 2, 3, 4, 5, 6};
    const std::vector<std::uint32_t> colors(corners.size(), 0xFFFFFFFF);
    const OuterEdges edges = OuterEdges::of(corners, colors, triangles);
    for (const auto along : {Fringes::Along::Every, Fringes::Along::LongOnes}) {
        std::vector<Vertex> vertices;
        for (const Vec3& corner : corners)
            vertices.push_back({corner, 0xFFFFFFFF, Vec2()});
        std::vector<std::uint32_t> indices = triangles;
        Fringes fringes;
        // Edges between the middles of pixels, which their strips then hold.
        fringes.setView(glm::ortho(-1.03f, 8.97f, -1.03f, 8.97f), Vec2(100));
        fringes.add(vertices, 0, edges, indices, 0, along);
        if (along == Fringes::Along::Every) {
            EXPECT_GT(indices.size(), triangles.size() + 6 * 4);
            continue;
        }
        ASSERT_EQ(indices.size(), triangles.size() + 6);
        ASSERT_EQ(vertices.size(), corners.size() + 4);
        for (std::size_t i = 0; i < corners.size(); ++i)
            EXPECT_EQ(vertices[i].position, corners[i]) << i;
        // Two corners at the top, and two 0.45 of a pixel above it.
        for (std::size_t i = corners.size(); i < vertices.size(); ++i)
            EXPECT_NEAR(vertices[i].position.y, (i - corners.size()) % 2 ? 1.045f : 1.f, 1e-4f) << i;
    }
}

class FringesTest : public PictureTest {
protected:
    static Bitmap drawnWith(int antialiasing) {
        display().antialiasing = antialiasing;
        return renderSystem().captureFrame();
    }
};

/// The share of white in each pixel of a row.
std::vector<float> row(const Bitmap& picture, int y, int from, int to) {
    std::vector<float> shares;
    for (int x = from; x < to; ++x)
        shares.push_back(picture.colorAt(x, y).r);
    return shares;
}

TEST_F(FringesTest, EdgesTakeTheShareThatFourSamplesGiveAndThinStrutsKeepTheirWidth) {
    gl::device().offerFewerSamples();
    // Five pixels a unit: a box 20.5 pixels wide, and a strut 2 wide, both between pixels.
    spawn(R"(<object><Shape box="4.1 4" offset="-3.98 0"/><Shape box="0.4 4" offset="5.07 0"/></object>)");
    const Bitmap one = drawnWith(0);
    const Bitmap four = drawnWith(4);
    const Bitmap smoothed = drawnWith(2);
    // The strips that meet at a corner share their two vertices there.
    EXPECT_EQ(renderSystem().statistics().vertices, 2 * (4 + 4 * 2));
    float oneFarthest = 0;
    float farthest = 0;
    for (int y = 45; y < 55; ++y) {
        const std::vector<float> reference = row(four, y, 10, 90);
        const std::vector<float> plain = row(one, y, 10, 90);
        const std::vector<float> shares = row(smoothed, y, 10, 90);
        for (std::size_t x = 0; x < shares.size(); ++x) {
            oneFarthest = std::max(oneFarthest, std::abs(plain[x] - reference[x]));
            farthest = std::max(farthest, std::abs(shares[x] - reference[x]));
        }
        const auto strut = [](const std::vector<float>& shares) {
            return std::accumulate(shares.begin() + 60, shares.end(), 0.f);
        };
        EXPECT_NEAR(strut(shares), 2, 0.3) << y;
    }
    // A pixel 0.15 covered has one of its four samples inside, and its one sample none; smoothed, it takes a tenth.
    EXPECT_GE(oneFarthest, 0.24f);
    EXPECT_LE(farthest, 0.15f) << farthest;
}

TEST_F(FringesTest, BothFacetsAlongASeamTakeTheShareThatFourSamplesGive) {
    gl::device().offerFewerSamples();
    // A dark facet and a light one, each with vertices of its own, meet along a slanted seam across a square.
    Mesh facets;
    const Color dark = Color::fromBytes(40, 40, 40, 255);
    for (const auto& [corners, color] :
         {std::pair{std::vector<Vec3>{{-6, -6, 0}, {6, -6, 0}, {6, 2.3f, 0}}, dark},
          std::pair{std::vector<Vec3>{{-6, -6, 0}, {6, 2.3f, 0}, {6, 6, 0}, {-6, 6, 0}}, Color::white()}}) {
        const auto first = facets.vertexCount();
        facets.positions.insert(facets.positions.end(), corners.begin(), corners.end());
        facets.colors.insert(facets.colors.end(), corners.size(), color);
        for (std::uint32_t i = 2; i < corners.size(); ++i)
            facets.indices.insert(facets.indices.end(), {first, first + i - 1, first + i});
    }
    spawn("<object><MeshRenderer/></object>").get<MeshRenderer>().setMesh(std::move(facets));
    const Bitmap one = drawnWith(0);
    const Bitmap four = drawnWith(4);
    const Bitmap smoothed = drawnWith(2);
    float oneFarthest = 0;
    float farthest = 0;
    // Rows across the middle of the seam, away from the square's outline.
    for (int y = 35; y < 55; ++y)
        for (int x = 25; x < 75; ++x) {
            const float reference = four.colorAt(x, y).r;
            oneFarthest = std::max(oneFarthest, std::abs(one.colorAt(x, y).r - reference));
            farthest = std::max(farthest, std::abs(smoothed.colorAt(x, y).r - reference));
        }
    EXPECT_GE(oneFarthest, 0.3f);
    EXPECT_LE(farthest, oneFarthest * 0.55f) << farthest << " of " << oneFarthest;
}

TEST_F(FringesTest, ALaterTriangleOfTheSameMeshPaintsOverTheStripsOfEarlierOnes) {
    gl::device().offerFewerSamples();
    // A light bar whose top lies 0.3 pixels above the middle of a row, then a dark square over a part of it.
    Mesh mesh;
    const Color dark = Color::fromBytes(40, 40, 40, 255);
    for (const auto& [low, high, color] :
         {std::tuple{Vec2(-8, -2), Vec2(8, 0.06f), Color::white()}, std::tuple{Vec2(-7, -1), Vec2(-5, 2), dark}}) {
        const auto first = mesh.vertexCount();
        for (const Vec2 corner : {low, Vec2(high.x, low.y), high, Vec2(low.x, high.y)})
            mesh.positions.push_back(Vec3(corner, 0));
        mesh.colors.insert(mesh.colors.end(), 4, color);
        mesh.indices.insert(mesh.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    spawn("<object><MeshRenderer/></object>").get<MeshRenderer>().setMesh(std::move(mesh));
    display().antialiasing = 2;
    const Bitmap picture = renderSystem().captureFrame();
    // Beside the square, the bar's top fades into the background; within it, the square is all there is.
    EXPECT_GT(picture.colorAt(60, 50).r, picture.colorAt(60, 55).r + 0.1f);
    EXPECT_EQ(picture.colorAt(20, 50), picture.colorAt(20, 55));
}

TEST_F(FringesTest, AStripThatHoldsTheMiddleOfNoPixelIsLeftOut) {
    gl::device().offerFewerSamples();
    // From 39.98 to 60.02 pixels high: the strips along the top and the bottom, from 0.4 of a pixel inside to 0.45
    // outside, lie between the middles of two rows.
    spawn(R"(<object><Shape box="2.1 4.008"/></object>)");
    display().antialiasing = 2;
    const Bitmap picture = renderSystem().captureFrame();
    EXPECT_EQ(renderSystem().statistics().triangles, 2 + 2 * 2);
    for (const auto& [inside, outside] : {std::pair{40, 39}, std::pair{59, 60}}) {
        EXPECT_EQ(picture.colorAt(50, inside).r, 1) << inside;
        EXPECT_EQ(picture.colorAt(50, outside), picture.colorAt(50, 20)) << outside;
    }
}

}  // namespace
}  // namespace tq
