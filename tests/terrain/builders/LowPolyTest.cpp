/*
 * Checks the builders of flat-shaded meshes on shapes small enough to work out by hand. The
 * fixture spawns a square or a wall from XML, and by default the mesh is built by the time the
 * spawn returns, so a test can measure it at once. Signed area shows whether triangles cover the
 * outline and face the front, while corner colours show how shades are shared out.
 */
#include "support/MeshMeasures.h"
#include "support/SceneTest.h"
#include "terrain/builders/ColorizeFacesOfMeshScript.h"
#include "terrain/builders/DelaunayDemo.h"
#include "terrain/builders/ExtrudeDepthWall.h"

#include <map>

namespace tq {
namespace {

using namespace testing;

class LowPoly : public SceneTest {
protected:
    /// A square of side 4, beside a horseshoe of area 5 that a hole may refer to.
    static DelaunayDemo& square(std::string_view attributes, std::string_view children = "") {
        // The horseshoe is a 3 by 2 block less a 1 by 1 notch, so 5, and its edge collider
        // encloses 2 by 1. Shifted by 0.5, both stay inside the square. The attributes go into the
        // builder's tag and the children between its tags.
        return spawn(fmt::format(R"(<object><PolygonCollider points="0 0, 4 0, 4 4, 0 4"/>
            <DelaunayDemo outlines="." {}>{}</DelaunayDemo>
            <object name="Hole" position="0.5 0.5">
              <PolygonCollider points="0 0, 3 0, 3 2, 2 2, 2 1, 1 1, 1 2, 0 2"/>
              <EdgeCollider points="0 0, 2 0, 2 1, 0 1, 0 0"/>
            </object></object>)",
                                 attributes, children))
            .get<DelaunayDemo>();
    }

    static ExtrudeDepthWall& wall(std::string_view points, std::string_view attributes = "", float rotation = 0) {
        return spawn(fmt::format(R"(<object rotation="{}"><ExtrudeDepthWall generateMeshOnStart="true" {}>
            <outlinesPointsInfos points="{}"/></ExtrudeDepthWall></object>)",
                                 rotation, attributes, points))
            .get<ExtrudeDepthWall>();
    }

    static std::vector<float> quadShades(const ExtrudeDepthWall& built) {
        std::vector<float> shades;
        // A wall has four corners for each quad, of which only the first is read.
        for (std::size_t k = 0; k < built.wallMesh->colors.size(); k += 4)
            shades.push_back(built.wallMesh->colors[k].r);
        return shades;
    }
};

TEST_F(LowPoly, ShapeRepeatsForASeedWhileColoursDiffer) {
    const Mesh& first = *square("").mesh;
    const Mesh& second = *square("").mesh;
    EXPECT_EQ(first.positions, second.positions);
    // The colours are drawn independently of the seed, so only the positions repeat.
    EXPECT_NE(first.colors, second.colors);
    EXPECT_NE(first.positions, square(R"(seed="other")").mesh->positions);
    // Triangles facing away would count negative, so the full 16 also shows that they turn the
    // right way.
    EXPECT_NEAR(clockwiseArea(first), 16, 1e-3);
}

TEST_F(LowPoly, ExtraPointsFollowTheEdges) {
    const auto& points = square(R"(AdditionalPointsDistance="1" boxDistance="0")").geometry.points;
    // Each side of 4 holds four points at distance 1, so 16 in all. They begin on the left side at
    // (0, 3), and three steps down index 3 is the corner (0, 0), which is compared exactly.
    ASSERT_EQ(points.size(), 16U);
    EXPECT_LT(glm::distance(points[0].position, Vec2(0, 3)), 0.001f);
    EXPECT_EQ(points[3].position, Vec2(0, 0));
    EXPECT_EQ(square(R"(AdditionalPointsDistance="1")").borders->size(), Vec2(4)) << "their jitter does not count";

    DelaunayDemo& endless = square("");
    // Set after a successful build, so that the error comes from the explicit call below and not
    // from the spawn.
    endless.boxDistance = -1;
    EXPECT_THROW(endless.ProcessMeshCreation(), Error);
}

TEST_F(LowPoly, HolesAreCarvedEvenWhenTheirMiddleLiesOutsideThem) {
    // 16 - 5 leaves 11, and the edge collider's rectangle leaves 16 - 2 = 14.
    EXPECT_NEAR(clockwiseArea(*square(R"(holes="Hole" AdditionalPointsDistance="0.7")").mesh), 11, 0.02);
    EXPECT_NEAR(clockwiseArea(*square(R"(holesEdgeColliders="Hole")").mesh), 14, 1e-3);
}

TEST_F(LowPoly, ColoursComeFromWeightedPairsAndGradients) {
    // The blue pair has weight 0 and must never be drawn, so blue stays 0 in every corner. The
    // gradient from black to white then scales the red by height: at y = 1 it is 1 / 4.
    const std::string weighted = R"(colorizeMode="ColorEachTriangleRandomColorOfTwoFromWeightedPairs" )";
    const std::string gradient = R"(UseVerticalGradient="true" VerticalGradient="#000000, #FFFFFF" )";
    const Mesh& mesh = *square(weighted + gradient + R"(setUVsForGradient="true")", R"(
        <colorPairsWeighted color1="#0000FF" color2="#0000FF" weight="0"/>
        <colorPairsWeighted color1="#FF0000" color2="#FF0000"/>)")
                            .mesh;
    for (std::size_t k = 0; k < mesh.positions.size(); ++k) {
        EXPECT_NEAR(mesh.colors[k].r, mesh.positions[k].y / 4, 1e-5);
        EXPECT_EQ(mesh.colors[k].b, 0);
        EXPECT_EQ(mesh.uvs[k], Vec2(mesh.positions[k]) / 4.f);
    }
    // A gradient alone colours nothing: without pairs to draw from, or with colouring off, the
    // mesh has no colours at all.
    EXPECT_THAT(square(weighted + gradient).mesh->colors, IsEmpty());
    EXPECT_THAT(square(R"(colorizeMode="DontColor" )" + gradient).mesh->colors, IsEmpty());
}

TEST_F(LowPoly, BuildsOnDemandAndSaysSo) {
    DelaunayDemo& demo = square(R"(NotProccessMeshCreationOnStart="true" sortinLayerName="Behind" material="ambient")");
    EXPECT_FALSE(demo.mesh);
    int notices = 0;
    demo.onMeshGenerated.connect(demo, [&] { ++notices; });
    demo.ProcessMeshCreation();
    EXPECT_EQ(notices, 1);
    const auto& renderer = demo.object().get<MeshRenderer>();
    EXPECT_EQ(renderer.sortingLayer, SortingLayer::Behind);
    // The renderer must have a material, but not the very one that the builder was given.
    EXPECT_THAT(renderer.material, AllOf(NotNull(), Ne(demo.material)));
}

TEST_F(LowPoly, EachKindOfBuilderHasACacheOfItsOwn) {
    const std::string_view cached = R"(UseMeshCacheBasedOnGuid="true" StaticMeshGuid="key")";
    const MeshPtr first = wall("0 0, 1 0, 1 1", cached).wallMesh;
    // The second wall has other points, yet shows the first one's mesh, because the key alone
    // decides.
    EXPECT_EQ(&shownMesh(wall("0 0, 9 0, 9 9, 0 9", cached).object()), first.get());

    DelaunayDemo& demo = square(cached);
    // The same key in the other builder must not bring up the wall's mesh.
    EXPECT_NE(demo.mesh, first);
    demo.GenerateGuid();
    EXPECT_THAT(demo.StaticMeshGuid, MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
}

TEST_F(LowPoly, WallsAreShadedByTheWayTheyFaceInTheWorld) {
    // Pointwise also compares the lengths, so a missing or extra quad fails too.
    const auto shades = [](std::vector<float> values) { return Pointwise(FloatNear(1e-4f), values); };
    // Four points give four quads, as the last joins the first again. Facing up gives 1, sideways
    // 0.75 and down 0.5.
    EXPECT_THAT(quadShades(wall("0 1, 1 1, 1 0, 0 0")), shades({1, 0.75f, 0.5f, 0.75f}));
    // The same square run the other way round: the shade must not depend on the winding.
    EXPECT_THAT(quadShades(wall("1 1, 0 1, 0 0, 1 0")), shades({1, 0.75f, 0.5f, 0.75f}));
    // Half a turn swaps top and bottom. The repeated first point adds a fifth quad of no length,
    // which still needs a shade.
    EXPECT_THAT(quadShades(wall("0 1, 1 1, 1 0, 0 0, 0 1", "", 180)), shades({0.5f, 0.75f, 1, 0.75f, 0.5f}));
}

TEST_F(LowPoly, InverseWallsOnlyTurnTheirTrianglesOver) {
    ExtrudeDepthWall& built = wall("0 0, 2 0, 2 2", R"(WallDepth="3")");
    // A copy, since the wall is built anew below and the two are compared.
    const Mesh usual = *built.wallMesh;
    built.outlinesPointsInfos[0].inverseTriangles = true;
    built.CreateWallMesh();
    EXPECT_EQ(built.wallMesh->positions, usual.positions);
    EXPECT_EQ(usual.positions[3], Vec3(2, 0, 3));
    const auto firstQuad = [](const Mesh& mesh) { return std::vector(mesh.indices.begin(), mesh.indices.begin() + 6); };
    EXPECT_THAT(firstQuad(usual), ElementsAre(0, 2, 3, 3, 1, 0));
    // Each triangle has its three indices reversed, 0, 2, 3 becoming 3, 2, 0, while the corners
    // stay where they are.
    EXPECT_THAT(firstQuad(*built.wallMesh), ElementsAre(3, 2, 0, 0, 1, 3));
}

TEST_F(LowPoly, EachFaceOfACubeGetsOneColour) {
    SceneObject& cube = spawn(R"(<object><MeshRenderer mesh="cube"/>
        <ColorizeFacesOfMeshScript meshColor="#FF0000" meshColor2="#0000FF"/></object>)");
    // Counts corners by their exact red: six faces with a shade each and four corners apiece make
    // 24.
    std::map<float, int> corners;
    for (const Color& color : shownMesh(cube).colors)
        ++corners[color.r];
    EXPECT_THAT(corners, AllOf(SizeIs(6), Each(Pair(_, 4))));
    // Colouring must leave the shared cube alone, so the object shows a mesh of its own.
    EXPECT_NE(&shownMesh(cube), cubeMesh().get());
}

}  // namespace
}  // namespace tq
