/*
 * Checks small meshes that are built from a few numbers: tiles, bordered panels, circles, welded
 * triangles and spheres. The component cases spawn an object, change a property, and then look at
 * the mesh, after a frame where the component rebuilds on its own. The rest call the builders
 * directly and compare counts and areas that follow from geometry.
 */
#include "support/ExpectedError.h"
#include "support/MeshMeasures.h"
#include "support/SceneTest.h"
#include "terrain/builders/CircleMeshScript.h"
#include "terrain/builders/MeshUtilities.h"
#include "terrain/builders/NineSlice.h"
#include "terrain/builders/SlicedMesh.h"
#include "terrain/builders/TileMesh.h"
#include "terrain/builders/sphere/IcosphereBuilder.h"
#include "terrain/builders/sphere/IcosphereMesh.h"

namespace tq {
namespace {

using namespace testing;

class SmallMeshes : public SceneTest {
protected:
    // The object is 3 by 1 with tiles of 1 and gaps of 0.5 in world units, while the mesh itself
    // stays within the unit square.
    TileMesh& zone(std::string_view attributes = "") {
        SceneObject& object = spawn(fmt::format(R"(<object tag="triggerGood" scale="3 1">
            <TileMesh imageRenderSize="1" renderPadding="0.5" colorGood="#0000FF" {}/></object>)",
                                                attributes));
        runFrames(1);
        return object.get<TileMesh>();
    }
};

TEST_F(SmallMeshes, TilesFillTheUnitSquareInAlternatingColours) {
    const Mesh& mesh = *zone().mesh;
    ASSERT_EQ(mesh.vertexCount(), 8U);
    // Two tiles and a gap take 1 + 0.5 + 1 = 2.5, which is stretched over a width of 1. A tile
    // becomes 0.4 wide and the gap 0.2, from -0.1 to 0.1, and the tiles cover 2 * 0.4 = 0.8.
    EXPECT_NEAR(mesh.positions[1].x, -0.1f, 1e-6);
    EXPECT_NEAR(mesh.positions[4].x, 0.1f, 1e-6);
    EXPECT_NEAR(clockwiseArea(mesh), 0.8f, 1e-6);
    EXPECT_EQ(mesh.colors[0].r, 0);
    EXPECT_EQ(mesh.colors[4], TileMesh::cream);
}

TEST_F(SmallMeshes, TilesFollowScaleAndTagButNotJitter) {
    TileMesh& tiles = zone();
    const MeshPtr first = tiles.mesh;
    tiles.object().setLocalScale(Vec2(3.0005f, 1));
    runFrames(1);
    // The same pointer shows that a change of scale by 0.0005 rebuilt nothing.
    EXPECT_EQ(tiles.mesh, first);

    tiles.object().tag = "triggerEvil";
    runFrames(1);
    EXPECT_EQ(tiles.mesh->colors[4], TileMesh::orange);

    tiles.object().setLocalScale(Vec2(4, 4));
    runFrames(1);
    // Three tiles and two gaps, 3 + 2 * 0.5, fill a side of 4, so there are 9 tiles with 4
    // vertices each.
    EXPECT_EQ(tiles.mesh->vertexCount(), 36U);

    // With neither size nor gap there is no length to divide the side by, and one tile covers it.
    tiles.imageRenderSize = tiles.renderPadding = {};
    runFrames(1);
    EXPECT_EQ(tiles.mesh->vertexCount(), 4U);
}

TEST_F(SmallMeshes, DeepTilesHaveFiveFacesThatFadeAsOne) {
    TileMesh& tiles = zone(R"(Make3D="true" Depth3D="2" GoodTopColor="#000000")");
    // Two tiles have five faces of four vertices each. Vertex 14 belongs to the fourth face of the
    // first tile, which takes the top colour and reaches the full depth of 2.
    ASSERT_EQ(tiles.mesh->vertexCount(), 40U);
    EXPECT_EQ(tiles.mesh->colors[0], TileMesh::cream);
    EXPECT_EQ(tiles.mesh->colors[14], Color::black());
    EXPECT_EQ(tiles.mesh->positions[14], Vec3(-0.5, 0.5, 2));
    tiles.setAlpha(0.25f);
    // Fading gives all faces the one colour, without alternation or top shade.
    EXPECT_THAT(shownMesh(tiles.object()).colors, Each(tiles.colorGood.withAlpha(0.25f)));
}

TEST_F(SmallMeshes, SlicesKeepTheirBorderWhenResized) {
    SceneObject& panel = spawn(R"(<object><SlicedMesh Border="0.5" Height="2"/></object>)");
    panel.get<SlicedMesh>().setWidth(6);
    // Vertices run in rows of four, so 6 is the third in the second row: one border in from the
    // right, 6 - 0.5, and one up from the bottom.
    EXPECT_EQ(shownMesh(panel).positions[6], Vec3(5.5, 0.5, 0));
    EXPECT_EQ(shownMesh(panel).uvs[6], Vec2(1 - 0.4f, 0.4f));
    EXPECT_FLOAT_EQ(clockwiseArea(shownMesh(panel)), 12);

    auto& nine = spawn(R"(<object><NineSlice useSprite="frame" slicePixels="10"/></object>)").get<NineSlice>();
    // Ten pixels at ten to the unit make a border 1 wide, so x is -4 / 2 + 1 = -1. A height of 0.5
    // has no room for that border, and y stays on the edge at 0.25 instead of passing it.
    nine.useSprite.pixelsPerUnit = 10;
    nine.SetSize(4, 0.5f);
    runFrames(1);
    EXPECT_EQ(nine.mesh->positions[NineSlice::OneDee(1, 1)], Vec3(-1, 0.25, 0));
    EXPECT_FLOAT_EQ(clockwiseArea(*nine.mesh), 2);
    nine.useSprite = {};
    runFrames(1);
    EXPECT_FALSE(nine.object().get<MeshRenderer>().mesh());
}

TEST_F(SmallMeshes, ACircleIsAFanThatCanCarryItsColoursInChannels) {
    const Mesh fan = CircleMeshScript::MakeCircle(60, 1, 1, 0, false, true);
    EXPECT_EQ(fan.vertexCount(), 62U);
    // A polygon of 60 sides has the area 30 * sin(6°), about 3.136, which is within 0.01 of pi.
    EXPECT_NEAR(clockwiseArea(fan), pi, 0.01);
    EXPECT_THAT(fan.colors, IsEmpty());
    EXPECT_EQ(fan.channels[1][0], Vec3(1, 1, 0));
    EXPECT_EQ(fan.channels[1][61], Vec3(1, 0, 0));

    SceneObject& halo = spawn(R"(<object><CircleMeshScript numberOfVertices="3" material="additive"
        overrideMaterialColor="true" materialColor="#000000"/></object>)");
    EXPECT_EQ(halo.get<MeshRenderer>().material->color(), Color::black());
    // The override colours a material of the object's own, so others that use the shared one keep
    // theirs.
    EXPECT_EQ(Material::shared("additive")->color(), Color::white());
}

TEST(Welding, MergesOnlyWhatIsAlikeAndInOneCell) {
    const Mesh loose{.positions = {{0, 0, 0}, {0.05, 0, 0}, {0.05, 0, 0}, {0.99, 0, 0}, {1.01, 0, 0}, {0, 0, 0}},
                     .colors = {{}, {}, Color::black(), {}, {}, {}},
                     .uvs = {{}, {}, {}, {}, {}, {1, 0}},
                     .indices = {0, 1, 2, 3, 4, 5}};
    Mesh mesh = loose;
    MeshUtilities::AutoWeld(mesh, 0.01f, 1);
    // AutoWeld goes by position alone, so the black vertex and the one with another uv merge as
    // well, and the colours are dropped. The points at 0.99 and 1.01 are close but lie in
    // different cells, and stay apart.
    EXPECT_THAT(mesh.indices, ElementsAre(0, 0, 0, 1, 2, 0));
    EXPECT_THAT(mesh.colors, IsEmpty());

    mesh = loose;
    MeshUtilities::Weld(mesh, 0.1f, 1);
    // Weld also compares colours and uvs, which keeps vertices 2 and 5 to themselves.
    EXPECT_THAT(mesh.indices, ElementsAre(0, 0, 1, 2, 2, 3));
    EXPECT_EQ(mesh.colors[1], Color::black());
}

TEST(Filling, AnOutlineWithoutHeightOrWidthStillGetsUvs) {
    // The first outline has no height and the second is a single point, so scaling uvs by the
    // bounds would divide by zero.
    for (const std::vector<Vec2>& flat : {std::vector<Vec2>{{0, 0}, {4, 0}, {2, 0}}, {{1, 1}, {1, 1}, {1, 1}}})
        for (const Vec2 uv : fillMesh(flat).uvs)
            EXPECT_TRUE(isFinite(uv));
}

TEST(Icosphere, SubdividesOntoTheUnitSphereSharingMidpoints) {
    const VertexCache sphere = IcosphereBuilder(2).vertexCache();
    // Each subdivision turns a triangle into four: 20 * 16 = 320 triangles, and 10 * 16 + 2 = 162
    // vertices if neighbours share their midpoints.
    EXPECT_EQ(sphere.vertices.size(), 162U);
    // A triangle gives three lines of two ends each, so an edge between two triangles is listed
    // twice.
    EXPECT_EQ(sphere.BuildLineMesh().indices.size(), 320U * 6);
    const Mesh flat = sphere.BuildFlatMesh();
    ASSERT_EQ(flat.vertexCount(), 320U * 3);
    for (std::size_t k = 0; k < flat.positions.size(); ++k) {
        ASSERT_NEAR(glm::length(flat.positions[k]), 1, 1e-5);
        ASSERT_GT(glm::dot(flat.positions[k], flat.channels[0][k]), 0.95f);
    }

    VertexCache rebuilt;
    for (const auto& [v1, v2, v3] : sphere.GetRawTriangleEnumerator())
        rebuilt.AddTriangle(v1, v2, v3);
    EXPECT_EQ(rebuilt.vertices.size(), 162U);
    // The index 65536 no longer fits into 16 bits and is refused.
    EXPECT_THROW(IcosphereBuilder::MidpointTable::IndexPairToKey(1, 65536), Error);
}

TEST(Icosphere, ASharedMeshMustBeEnabledFirst) {
    IcosphereMesh ball(1, false);
    {
        // The error is expected only within these braces, so the rebuild after OnEnable has to
        // succeed without one.
        const ExpectedError missing("Mesh asset is missing.");
        ball.RebuildMesh();
    }
    ball.OnEnable();
    ball.RebuildMesh();
    EXPECT_EQ(ball.sharedMesh()->vertexCount(), 42U);
}

}  // namespace
}  // namespace tq
