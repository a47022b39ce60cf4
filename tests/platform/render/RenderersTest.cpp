/*
 * Spawns shapes, cameras, trails and sprite renderers from snippets of scene XML and compares what
 * they make with geometry worked out by hand. The shape tests read the finished mesh: areaOf adds
 * up its triangles, and sidesOfCorners works back from its vertex count to the detail chosen for
 * rounded corners. The camera test converts points in both directions, and the trail test moves an
 * object frame by frame and looks at the points left behind.
 */
#include "platform/render/Camera.h"
#include "platform/render/Shape.h"
#include "platform/render/TrailRenderer.h"
#include "support/SceneTest.h"

namespace tq {
namespace {

using RenderersTest = SceneTest;

// Halves the cross product of two edges of each triangle and drops its sign, so the winding does
// not matter. Triangles that overlap count twice, so a shape that covers some place double fails
// its case.
float areaOf(const Mesh& mesh) {
    float area = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](std::size_t k) { return Vec2(mesh.positions[mesh.indices[i + k]]); };
        area += std::abs(cross(corner(1) - corner(0), corner(2) - corner(0))) / 2;
    }
    return area;
}

TEST_F(RenderersTest, ShapesCoverTheAreaTheyDescribe) {
    // The corner of 5 is cut to 1, half the shorter side, which leaves 8 - 4 + pi. A stroke lies
    // half on each side of the outline: 4.5 * 2.5 - 3.5 * 1.5 = 6. The last outline stays open, (4
    // + 3) * 0.5 = 3.5; closed by its side of 5 it would give more.
    const std::pair<std::string_view, float> cases[] = {
        {R"(points="0 0, 4 0, 4 4, 2 1, 0 4")", 10},
        {R"(box="4 2")", 8},
        {R"(box="4 2" corner="5")", 4 + pi},
        {R"(box="4 2" stroke="0.5")", 6},
        {R"(radius="2 1")", 2 * pi},
        {R"(radius="2" inner="1" arc="0 90")", 0.75f * pi},
        {R"(points="0 0, 4 0, 4 3" stroke="0.5")", 3.5f},
    };
    for (const auto& [attributes, area] : cases) {
        const auto& shape = spawn(fmt::format("<object><Shape {}/></object>", attributes)).get<Shape>();
        EXPECT_NEAR(areaOf(*shape.mesh()), area, area * 0.01f) << attributes;
    }
}

/// How many sides each quarter turn of a box's rounded corners has, from the points of its outline.
int sidesOfCorners(const Shape& shape, bool stroked) {
    // A corner of n sides has n + 1 points, so a filled box has 4 * (n + 1). A stroke has an inner
    // and an outer point for each and repeats the first pair to close the ring: 42 points are 21
    // pairs, less one is 20, which makes 4 sides.
    const auto points = static_cast<int>(shape.mesh()->vertexCount());
    return (stroked ? (points / 2 - 1) : points) / 4 - 1;
}

TEST_F(RenderersTest, RoundedCornersHaveAsFewSidesAsStayRoundWhereALevelIsSeenClosest) {
    // At 1280 x 720, where a level's view is 41.4 units high.
    constexpr float pixelsPerUnit = 720 / 41.4f;
    constexpr float widestGap = 0.25f;
    // Each side spans pi / 2 / sides, and its middle lies nearer the centre than the arc by this
    // much. For radius 1, five sides leave 0.0123 units or 0.21 pixels, while four leave 0.33
    // pixels, more than widestGap allows.
    const auto gapOf = [](float radius, int sides) { return radius * (1 - std::cos(pi / 4 / float(sides))); };
    for (float corner = 0.01f; corner < 3; corner *= 1.1f) {
        const auto& shape = spawn(fmt::format(R"(<object><Shape box="8" corner="{}"/></object>)", corner)).get<Shape>();
        const int sides = sidesOfCorners(shape, false);
        ASSERT_GE(sides, 2) << corner;
        // The first corner turns about (4 - corner, 4 - corner) from 0 to 90 degrees.
        float gap = 0;
        for (int i = 0; i < sides; ++i) {
            const Vec2 middle = (Vec2(shape.mesh()->positions[i]) + Vec2(shape.mesh()->positions[i + 1])) / 2.f;
            gap = std::max(gap, corner - glm::distance(middle, Vec2(4 - corner)));
        }
        EXPECT_NEAR(gap, gapOf(corner, sides), 1e-4f) << corner;
        // Round enough up to the five sides that the largest corners keep, and no side more than that needs.
        EXPECT_TRUE(sides == 5 || gap * pixelsPerUnit <= widestGap) << corner;
        // One side fewer would have to show, except at two sides, the least a corner gets.
        EXPECT_TRUE(sides == 2 || gapOf(corner, sides - 1) * pixelsPerUnit > widestGap) << corner;
    }

    // The larger scale counts, and only when it enlarges: corner 0.1 at scale 4 is drawn with
    // radius 0.4, where two sides miss by 0.53 pixels and three by 0.24. At scale 0.1 the corner
    // keeps the five sides it has at full size.
    const std::pair<std::string_view, int> cases[] = {
        {R"(<object><Shape box="0.7 0.22" corner="0.1"/></object>)", 2},  // a deck's lamp
        {R"(<object><Shape box="8" corner="1"/></object>)", 5},
        {R"(<object scale="4"><Shape box="0.7 0.22" corner="0.1"/></object>)", 3},
        {R"(<object scale="4 0.1"><Shape box="1" corner="0.1"/></object>)", 3},
        {R"(<object scale="0.1"><Shape box="8" corner="1"/></object>)", 5},  // a shape may grow into view
        // A link of chain: the rim of its stroke turns 0.53 from the middle of the corner.
        {R"(<object><Shape box="1.32 0.9" corner="0.405" stroke="0.252"/></object>)", 4},
    };
    for (const auto& [object, sides] : cases)
        EXPECT_EQ(sidesOfCorners(spawn(object).get<Shape>(), object.find("stroke") != std::string_view::npos), sides)
            << object;
}

TEST_F(RenderersTest, MistakesAreRefused) {
    for (const std::string_view component :
         {R"(<Shape points="0 0, 1 1"/>)", R"(<Shape box="1" radius="1"/>)", R"(<Shape box="1" material="none"/>)",
          R"(<SpriteRenderer sprite="none"/>)", R"(<Camera nearClip="0"/>)"})
        EXPECT_THROW(spawn(fmt::format("<object>{}</object>", component)), std::exception) << component;

    Mesh broken = *quadMesh();
    // The copied quad gets a triangle whose last index, 4, names no vertex, and setMesh has to
    // notice it.
    broken.addTriangle(0, 1, 4);
    EXPECT_THROW(MeshRenderer::on(scene().create("Broken")).setMesh(broken), Error);
}

TEST_F(RenderersTest, ScreenAndWorldPointsCorrespond) {
    auto& camera =
        spawn(R"(<object position="3 4 -10"><Camera orthographicSize="9" fieldOfView="90"/></object>)").get<Camera>();
    for (const bool orthographic : {true, false}) {
        camera.orthographic = orthographic;
        // The point is the middle of the view's top edge, on the plane z = 5, 15 units from the
        // camera. The orthographic view reaches 9 above the camera's y of 4, to 13; at 90 degrees
        // the perspective one reaches 15 * tan(45), to 19.
        const Vec3 top = camera.screenToWorld({640, 720}, 5);
        EXPECT_LT(glm::distance(top, Vec3(3, orthographic ? 13 : 19, 5)), 1e-3f);
        // Without a depth the point lands on the plane z = 0. The third screen coordinate is the
        // distance from the camera, 10 here.
        EXPECT_LT(glm::distance(camera.worldToScreen(camera.screenToWorld({100, 50})), Vec3(100, 50, 10)), 1e-2f);
    }
}

TEST_F(RenderersTest, TrailCoversTheLastOfTheWayAndThenShrinksToNothing) {
    SceneObject& comet = spawn(R"(<object><TrailRenderer time="0.5" minVertexDistance="1"/></object>)");
    const auto& points = comet.get<TrailRenderer>().points();
    for (int frame = 1; frame <= 60; ++frame) {
        comet.setPosition(Vec2(float(frame) / 6, 0));
        runFrames(1);
    }
    // The comet covers 10 units in one second, so half a second of trail reaches from 10 back to
    // 5. With points at least 1 apart, seven are enough, although 30 frames passed.
    EXPECT_FLOAT_EQ(points.front().x, 10);
    EXPECT_NEAR(points.back().x, 5, 0.01f);
    EXPECT_LE(points.size(), 7U);

    // The comet now rests for longer than the trail's 0.5 seconds, so every point is too old.
    runSeconds(0.6f);
    EXPECT_TRUE(comet.get<TrailRenderer>().worldBounds().empty());
}

}  // namespace
}  // namespace tq
