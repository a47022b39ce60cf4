/*
 * Checks a grid of two by two cells, that is 4 quads, 8 triangles and 9 points, from which the
 * expected numbers follow. The helper sets the mode and cell height before it creates the points,
 * and the tests then look at the mesh's colours or break it into separate objects. Colours changed
 * later need another GenerateMesh before they are used.
 */
#include "terrain/builders/MeshCreateFromPoints.h"

#include "platform/physics/RigidBody.h"
#include "platform/render/MeshRenderer.h"
#include "support/SceneTest.h"

#include <set>

namespace tq {
namespace {

using Mode = MeshCreateFromPoints::ColorizeMode;

class MeshCreateFromPointsTest : public SceneTest {
protected:
    /// Two by two cells, each 1 wide and 2 high.
    static MeshCreateFromPoints& grid(Mode mode) {
        return scene().create("Grid").add<MeshCreateFromPoints>([=](MeshCreateFromPoints& builder) {
            builder.colorizeMode = mode;
            builder.cellHeight = 2;
            builder.CreatePoints();
        });
    }

    static const Mesh& meshOf(const Component& builder) { return *builder.object().get<MeshRenderer>().mesh(); }
};

TEST_F(MeshCreateFromPointsTest, EachModeSharesColoursBetweenTheRightCorners) {
    // With 8 triangles of 3 corners, the modes give one colour for each triangle (8), triangle
    // corner (24), quad corner (4 x 4 = 16), position (9) or quad (4).
    const std::vector<std::pair<Mode, std::size_t>> distinctColors{{Mode::ColorEachTriangleRandomColorOfTwo, 8},
                                                                   {Mode::ColorEachVerticeRandomColorOfTwo, 24},
                                                                   {Mode::ColorAsQuadsEachVerticeRandomColorOfTwo, 16},
                                                                   {Mode::ColorEachDiffPosVerticeRandomColorOfTwo, 9},
                                                                   {Mode::ColorEachQuadRandomColorOfTwo, 4},
                                                                   {Mode::DontColor, 0}};
    for (const auto& [mode, count] : distinctColors) {
        std::set<float> shades;
        for (const Color color : meshOf(grid(mode)).colors)
            shades.insert(color.r);
        EXPECT_EQ(shades.size(), count) << static_cast<int>(mode);
    }
    // The first triangle of the third quad, which begins the second row.
    EXPECT_EQ(grid(Mode::ColorQuadsSuccessivelyColorOfTwo).triangleColors[4].r, 1);
    // In succession the third quad has the first colour again, with red 1; the checkers begin the
    // second row with the other, 0.8.
    EXPECT_EQ(grid(Mode::ColorQuadsInCheckersPatternColorOfTwo).triangleColors[4].r, 0.8f);
}

TEST_F(MeshCreateFromPointsTest, PiecesLieOverTheMeshAndLeaveOutWhatIsClear) {
    MeshCreateFromPoints& builder = grid(Mode::ColorFromArrayOfColorForEachTriangle);
    // No triangle has been given a colour yet, so there is nothing to break off.
    EXPECT_THAT(builder.BreakMeshOnParts(), testing::IsEmpty());

    builder.triangleColors.assign(8, Color::white());
    // Triangle 3 is the second half of quad 1. Broken by triangles, only it drops out and 7
    // remain; broken by pairs, its whole quad goes and 3 remain.
    builder.triangleColors[3].a = 0;
    builder.GenerateMesh();
    EXPECT_EQ(builder.BreakMeshOnParts().size(), 7U);

    builder.breakingMeshMode = MeshCreateFromPoints::BreakingMeshMode::BreakOnPairedTriangles;
    const std::vector<SceneObject*> quads = builder.BreakMeshOnParts();
    ASSERT_EQ(quads.size(), 3U);
    // Quads 0, 2 and 3 are left, so index 1 is quad 2, made of triangles 4 and 5 and named after
    // the latter.
    EXPECT_EQ(quads[1]->name, "triangle5");
    EXPECT_NEAR(quads[1]->get<RigidBody>().totalMass(), 0.4, 1e-5);
    // The grid is centred on the origin and its rows go down, so this quad spans -1..0 by -2..0.
    EXPECT_LT(glm::distance(quads[1]->get<RigidBody>().worldCenterOfMass(), Vec2(-0.5f, -1)), 1e-5);
}

TEST_F(MeshCreateFromPointsTest, PointsThatDoNotFitTheGridAreAMistakeInTheFile) {
    // The default grid needs nine points and gets four.
    EXPECT_THROW(spawn(R"(<object><MeshCreateFromPoints points="0 0, 1 0, 0 1, 1 1"/></object>)"), Error);
}

}  // namespace
}  // namespace tq
