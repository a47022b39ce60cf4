#include "platform/render/Camera.h"
#include "platform/render/Shape.h"
#include "platform/render/TrailRenderer.h"
#include "support/SceneTest.h"

namespace tq {
namespace {

using RenderersTest = SceneTest;

float areaOf(const Mesh& mesh) {
    float area = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](std::size_t k) { return Vec2(mesh.positions[mesh.indices[i + k]]); };
        area += std::abs(cross(corner(1) - corner(0), corner(2) - corner(0))) / 2;
    }
    return area;
}

TEST_F(RenderersTest, ShapesCoverTheAreaTheyDescribe) {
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

TEST_F(RenderersTest, MistakesAreRefused) {
    for (const std::string_view component :
         {R"(<Shape points="0 0, 1 1"/>)", R"(<Shape box="1" radius="1"/>)", R"(<Shape box="1" material="none"/>)",
          R"(<SpriteRenderer sprite="none"/>)", R"(<Camera nearClip="0"/>)"})
        EXPECT_THROW(spawn(fmt::format("<object>{}</object>", component)), std::exception) << component;

    Mesh broken = *quadMesh();
    broken.addTriangle(0, 1, 4);
    EXPECT_THROW(MeshRenderer::on(scene().create("Broken")).setMesh(broken), Error);
}

TEST_F(RenderersTest, ScreenAndWorldPointsCorrespond) {
    auto& camera =
        spawn(R"(<object position="3 4 -10"><Camera orthographicSize="9" fieldOfView="90"/></object>)").get<Camera>();
    for (const bool orthographic : {true, false}) {
        camera.orthographic = orthographic;
        const Vec3 top = camera.screenToWorld({640, 720}, 5);
        EXPECT_LT(glm::distance(top, Vec3(3, orthographic ? 13 : 19, 5)), 1e-3f);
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
    EXPECT_FLOAT_EQ(points.front().x, 10);
    EXPECT_NEAR(points.back().x, 5, 0.01f);
    EXPECT_LE(points.size(), 7U);

    runSeconds(0.6f);
    EXPECT_TRUE(comet.get<TrailRenderer>().worldBounds().empty());
}

}  // namespace
}  // namespace tq
