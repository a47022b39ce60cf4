/*
 * Checks the outlines that components write into a PolygonCollider and the meshes that are built
 * from such outlines. The outline cases spawn XML with a 4 by 2 collider, let the component under
 * test rewrite its points while the object is spawned, and compare them with corners worked out by
 * hand. The mesh cases read the mesh that the object shows, or call a builder directly with an
 * outline of their own.
 */
#include "platform/physics/PolygonCollider.h"
#include "support/MeshMeasures.h"
#include "support/SceneTest.h"
#include "terrain/builders/PolygonMesh.h"
#include "terrain/builders/PolygonMeshExtrude.h"
#include "terrain/builders/outline/GearScript.h"
#include "terrain/builders/outline/Outlines.h"

namespace tq {
namespace {

using namespace testing;

// Pointwise hands over a pair of the actual and the expected point. Sines and cosines are seldom
// exact, so points match within 0.0001, which still tells apart the two sides of the 0.001 wide
// slit in the perimeter shape below.
MATCHER(IsClose, "") {
    return glm::distance(std::get<0>(arg), std::get<1>(arg)) < 1e-4f;
}

class Outlines : public SceneTest {
protected:
    // A component that leaves the collider alone is recognised by these four points, as the first
    // generator case does.
    static SceneObject& withPolygon(std::string_view components, std::string_view attributes = "") {
        return spawn(fmt::format(R"(<object {}><PolygonCollider points="0 0, 4 0, 4 2, 0 2"/>{}</object>)", attributes,
                                 components));
    }

    static Outline generated(std::string_view component) {
        return withPolygon(component).get<PolygonCollider>().points();
    }
};

TEST_F(Outlines, GeneratorsShapeTheCollider) {
    // Bare points replace the collider only with GenerateOnStart, while the named shapes do so
    // without it. Circle angles start at the top and run counterclockwise: a sector from 90 over
    // 180 degrees has its centre first, then rim points at 90, 180 and 270, which are (-1, 0), (0,
    // -1) and (1, 0). TrapezoidB is 1 high, so 45 degrees moves its top left corner in by 1, from
    // -1 to 0. The perimeter is a single loop, cut open between -0.5 and -0.499.
    const std::pair<std::string_view, Outline> cases[] = {
        {R"(points="0 0, 1 0, 1 1")", {{0, 0}, {4, 0}, {4, 2}, {0, 2}}},
        {R"(points="0 0, 1 0, 1 1" GenerateOnStart="true")", {{0, 0}, {1, 0}, {1, 1}}},
        {R"(shape="Rectangle" RectWidth="4" RectHeight="2")", {{-2, 1}, {2, 1}, {2, -1}, {-2, -1}}},
        {R"(shape="Circle" CirclePoints="4")", {{0, 1}, {-1, 0}, {0, -1}, {1, 0}}},
        {R"(shape="CircleSector" CircleSectorPoints="4" CircleSectorInitialAngle="90" CircleSectorAngle="180")",
         {{0, 0}, {-1, 0}, {0, -1}, {1, 0}}},
        {R"(shape="CircleSector" CircleSectorPoints="2")", {{0, 0}, {0, 1}}},
        {R"(shape="TrapezoidA")", {{-0.5, 0.5}, {0.5, 0.5}, {1, -0.5}, {-1, -0.5}}},
        {R"(shape="TrapezoidB" TrapezoidBLeftAngle="45" TrapezoidBRightAngle="90")",
         {{0, 0.5}, {1, 0.5}, {1, -0.5}, {-1, -0.5}}},
        {R"(shape="TopLeftAngleA" TopLeftAngleATopLength="3")", {{-3, 2}, {0, 2}, {0, 1}, {-2, 1}, {-2, 0}, {-3, 0}}},
        {R"(shape="TopLeftAngleB" TopLeftAngleBTopLength="3")", {{0, 0}, {3, 0}, {3, -1}, {1, -1}, {1, -2}, {0, -2}}},
        {R"(shape="RectanglePerimeterA")",
         {{-0.499, 1},
          {1, 1},
          {1, -1},
          {-1, -1},
          {-1, 1},
          {-0.5, 1},
          {-0.5, -0.5},
          {0.5, -0.5},
          {0.5, 0.5},
          {-0.499, 0.5}}},
        {R"(shape="TriangleA")", {{0, 0.5}, {0.5, -0.5}, {-0.5, -0.5}}},
    };
    for (const auto& [attributes, expected] : cases)
        EXPECT_THAT(generated(fmt::format("<PolygonGeneratorScript {}/>", attributes)), Pointwise(IsClose(), expected))
            << attributes;
    EXPECT_THROW(circleOutline(1, 0), Error);
}

TEST_F(Outlines, AMazeReturnsAlongItsInnerEdges) {
    const Outline maze = generated(R"(<PolygonGeneratorScript shape="CircleMazeA"><CircleMazeA ringWidth="1">
        <rings Radius="9" Angle="90" Points="2" additionalAngle="10"/>
        <rings Radius="5" Angle="300" Points="2" additionalAngle="4"/></CircleMazeA></PolygonGeneratorScript>)");
    // The outer edge runs from 0 to 90 degrees at radius 9, then on by 300 degrees at radius 5, to
    // 390 or 30. The way back lies one ringWidth further in, at 4 and 8. There each ring's start
    // is moved back by its additionalAngle: 90 - 4 = 86 and 0 - 10 = -10.
    const Outline expected{rim(9, 0),  rim(9, 90), rim(5, 90), rim(5, 30),
                           rim(4, 30), rim(4, 86), rim(8, 86), rim(8, -10)};
    EXPECT_THAT(maze, Pointwise(IsClose(), expected));
}

TEST_F(Outlines, GearsHaveFourPointsToATooth) {
    const Outline first = generated(R"(<GearScript GenerateOnStart="true" InnerToothAngleSize="20"/>)");
    ASSERT_EQ(first.size(), 12U);
    // Three teeth stand 120 degrees apart, so points 4 to 7 are the second tooth. Its foot is 20
    // degrees wide around 120, from 110 to 130.
    EXPECT_THAT(Outline(first.begin() + 4, first.begin() + 8),
                Pointwise(IsClose(), Outline{rim(1, 110), rim(2, 119), rim(2, 121), rim(1, 130)}));

    const Outline second = generated(R"(<GearScript GenerateOnStart="true" gearGenerationMethod="Second" toothDepth="2"
        InnerOuterRatio="1.5" TeethCount="1"/>)");
    EXPECT_THAT(second, Pointwise(IsClose(), Outline{rim(2, 0), rim(4, 45), rim(4, 135), rim(2, 180)}));
    // No teeth give an empty outline, where a circle without points is an error.
    EXPECT_THAT(generated(R"(<GearScript GenerateOnStart="true" TeethCount="0"/>)"), IsEmpty());

    auto& gear = withPolygon("<GearScript/>").get<GearScript>();
    // A number without a generator behind it must reach the error message as it is.
    gear.gearGenerationMethod = GearScript::GearGenerationMethod{7};
    EXPECT_THAT([&] { gear.GenerateGear(); }, ThrowsMessage<Error>(StrEq("Not implemented GearGenerationMethod: 7")));
}

TEST_F(Outlines, ASilhouetteColoursItsSharedMaterialAndStopsColliding) {
    SceneObject& hill = withPolygon(R"(<PolygonMesh material="gradient" topColor="#FF0000" bottomColor="#0000FF"/>)");
    hill.get<PolygonMesh>().ProcessMeshCreation();
    EXPECT_FLOAT_EQ(clockwiseArea(shownMesh(hill)), 8);
    // Texture coordinates are the points' places within the bounds, so x = 4 and y = 2 both become
    // 1.
    EXPECT_THAT(shownMesh(hill).uvs, ElementsAre(Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)));
    EXPECT_EQ(Material::shared("gradient")->color("_Color2").packed(), Color(1, 0, 0).packed());
    EXPECT_FALSE(hill.get<PolygonCollider>().enabled());
}

TEST_F(Outlines, ABandHasSpikesAlongEachEdge) {
    auto& builder = withPolygon(R"(<PolygonMeshExtrude distanceMin="1" distanceMax="1" extrudeMin="0.5" extrudeMax="0.5"
        extrudeAlgorithm="EachSecondZero"/>)")
                        .get<PolygonMeshExtrude>();
    // The first edge is cut at steps of 1 and at its end, and each cut gives a pair of vertices on
    // either side. Cuts alternate between no width and 0.5, so only x = 1 spreads. The second edge
    // is shorter than one step and has just its two ends.
    const Mesh band = builder.CreateExtrudeMesh(Outline{{0, 0}, {2.5, 0}, {2.5, 0.5}});
    const Outline firstTwoEdges(band.positions.begin(), band.positions.begin() + 12);
    EXPECT_EQ(firstTwoEdges, (Outline{{0, 0},
                                      {0, 0},
                                      {1, 0.5},
                                      {1, -0.5},
                                      {2, 0},
                                      {2, 0},
                                      {2.5, 0},
                                      {2.5, 0},
                                      {2.5, 0},
                                      {2.5, 0},
                                      {2.5, 0.5},
                                      {2.5, 0.5}}));
    // V vertices are V / 2 pairs in one unbroken strip. Its V / 2 - 1 quads take 6 indices each,
    // which makes 3V - 6.
    EXPECT_EQ(band.indices.size(), 3 * band.vertexCount() - 6);

    // Steps of zero length would never reach the end of an edge.
    builder.distanceMin = builder.distanceMax = 0;
    EXPECT_THROW(builder.ProcessMeshCreation(), Error);
}

TEST_F(Outlines, AMergedBandStaysOnTheColliderOfATurnedObject) {
    const Mesh& mesh =
        shownMesh(withPolygon(R"(<PolygonMeshExtrude extrudeMax="0" colorEachTriangleRandomColorOfTwo="true"/>)",
                              R"(rotation="90" scale="3")"));
    // The bounds equal the collider's own points, so neither the rotation nor the scale of the
    // object has entered the mesh.
    EXPECT_EQ(mesh.bounds().max, Vec3(4, 2, 0));
    // A colour for each triangle rules out shared corners, so there are as many vertex colours as
    // indices.
    EXPECT_EQ(mesh.colors.size(), mesh.indices.size());

    const Mesh& box = shownMesh(
        spawn(R"(<object><BoxCollider size="2 4" offset="1 0"/><PolygonMeshExtrude extrudeMesh="false"/></object>)"));
    // The box is centred on x = 1 and 2 wide, so its left side is at 0.
    EXPECT_EQ(box.bounds().min, Vec3(0, -2, 0));
    EXPECT_FALSE(spawn("<object><CircleCollider/><PolygonMeshExtrude/></object>").find<MeshRenderer>());
}

}  // namespace
}  // namespace tq
