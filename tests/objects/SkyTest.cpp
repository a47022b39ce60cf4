/*
 * Checks the moving backdrops: the sky's day and night, the band of clouds, the wall of facets and
 * the creatures that drift past. The sky tests set an hour directly or wait for it, then compare
 * colours, glows and directions with those of another hour or another way of getting there. The
 * other tests move the camera or let time pass, and compare what is covered or drawn with what a
 * fresh object or plain geometry gives.
 */
#include "objects/sky/CloudsParallaxTiling.h"
#include "objects/sky/SunScript.h"
#include "objects/sky/scenery/FacetWall.h"
#include "platform/particles/ParticleSystem.h"
#include "support/PictureTest.h"

namespace tq {
namespace {

class SkyTest : public PictureTest {
protected:
    // The sky is a member and so exists before this body runs. With a day of 20 seconds, one
    // second moves the phase by 0.05.
    SkyTest() {
        sky.dayNightLength = 20;
        runFrames(1);
    }

    // Phase 0 is midnight and 0.5 is noon. Setting the clock does not repaint the sky by itself;
    // the start method brings it to the new hour at once, without a frame.
    void jumpTo(float phase) {
        sky.curTime = phase * sky.dayNightLength;
        sky.StartMethod();
    }

    /// What can be seen of the hour, as numbers.
    std::vector<float> state() const {
        // Flags become 0 or 1, so that one tolerance serves for them and the colours. Of the stars
        // it counts only whether there are any, not how many.
        std::vector<float> values{float(sky.SunGlowObject->activeSelf()), float(sky.MoonGlowObject->activeSelf()),
                                  float(sky.stars->particleCount() > 0)};
        for (const Color color : {skyTop(), ambientLight(), globalColor("_AmbientImitation"),
                                  sky.glowSunMaterial->tint(), sky.glowMoonMaterial->tint()})
            values.insert(values.end(), {color.r, color.g, color.b, color.a});
        return values;
    }

    Color skyTop() const { return sky.SpriteDiffuseGradientMaterial->color("_Color2"); }

    SunScript& sky = Template("worlds/skies/earth").instantiate().get<SunScript>();
};

TEST_F(SkyTest, TheSunRisesOnTheRightAndDuskIsDawnBackwards) {
    struct Case {
        float phase;
        Color top;
        Vec2 sunDirection;
    };
    // The sun goes round its pivot from below at midnight to the right, the top and the left. The
    // moon is always opposite, which is why its difference is taken the other way round and
    // compared with the same direction.
    for (const auto& [phase, top, sunDirection] : {Case{0, sky.sky_nightColorTop, {0, -1}},
                                                   {0.25f, sky.sky_dawnMiddleColorTop, {1, 0}},
                                                   {0.5f, sky.sky_dayMiddleColorTop, {0, 1}},
                                                   {0.75f, sky.sky_dawnMiddleColorTop, {-1, 0}}}) {
        jumpTo(phase);
        const Vec2 pivot = sky.sunRotatinPivotPoint->position2D();
        EXPECT_THAT(skyTop(), IsColor(top.r, top.g, top.b)) << phase;
        EXPECT_LT(glm::distance(normalized(sky.sunObject->position2D() - pivot), sunDirection), 1e-3f) << phase;
        EXPECT_LT(glm::distance(normalized(pivot - sky.moonObject->position2D()), sunDirection), 1e-3f) << phase;
    }
    // An hour and its mirror image, such as 0.17 and 0.83, must look the same. The places of sun
    // and moon are not part of the state, since they are on opposite sides.
    for (const float phase : {0.17f, 0.22f, 0.28f, 0.33f, 0.4f}) {
        jumpTo(phase);
        const std::vector<float> morning = state();
        jumpTo(1 - phase);
        EXPECT_THAT(state(), testing::Pointwise(testing::FloatNear(1e-3f), morning)) << phase;
    }
}

TEST_F(SkyTest, JumpingToAnHourShowsWhatWaitingForItDoes) {
    jumpTo(0.02f);
    // Twenty-one steps of 0.05 are a little more than a day, so the walk passes midnight and goes
    // on beyond the hour it started from.
    for (int step = 1; step <= 21; ++step) {
        runSeconds(1);
        const float phase = sky.phase();
        // If the clock itself were off, comparing the looks of two different hours would tell
        // nothing, so the test stops here.
        ASSERT_NEAR(phase, wrap(0.02f + 0.05f * float(step), 1), 1e-3f);
        const std::vector<float> waited = state();

        // The detour by the opposite hour wipes out what waiting has left behind; otherwise the
        // jump could pass by changing nothing.
        jumpTo(wrap(phase + 0.5f, 1));
        jumpTo(phase);
        EXPECT_THAT(state(), testing::Pointwise(testing::FloatNear(0.03f), waited)) << phase;
    }
}

TEST_F(SkyTest, TheGlowsAreShrunkToWhereTheyChangeAPixel) {
    // At dawn, by day and by night, where the sun's glow is strongest and the moon's shows.
    for (const float phase : {0.25f, 0.5f, 0.02f}) {
        jumpTo(phase);
        SceneObject& glow = phase > 0.1f ? *sky.SunGlowObject : *sky.MoonGlowObject;
        Material& material = phase > 0.1f ? *sky.glowSunMaterial : *sky.glowMoonMaterial;
        // The scale of the glow and the number in its material have to agree, and the test sets
        // both to 1 together for the full-sized picture. The next jump has to shrink them again.
        const float reach = glow.localScale().x;
        EXPECT_LT(reach, 0.95f) << phase;
        EXPECT_EQ(material.number("_Reach"), reach) << phase;
        const Bitmap shrunk = renderSystem().captureFrame();

        glow.setLocalScale(Vec3(1));
        material.setNumber("_Reach", 1);
        const Bitmap whole = renderSystem().captureFrame();
        glow.setActive(false);
        const Bitmap none = renderSystem().captureFrame();
        glow.setActive(true);
        // The shrunk glow may differ from the whole one by a single level. The second check makes
        // the first mean something: the glow must be plainly visible in this picture.
        EXPECT_LE(largestDifference(shrunk, whole), 1) << phase;
        EXPECT_GT(largestDifference(none, whole), 8) << phase;
    }
}

using DriftTest = PictureTest;

TEST_F(DriftTest, TheCloudFloorCoversTheViewWithFewBandsHoweverTheCameraMoves) {
    SceneObject& floor = scene().create("Floor");
    Template("worlds/parts/cloud-band").instantiate(Vec3(50, 0, 0), {}, &floor);
    for (const float x : {0.f, 45.f, 390.f, -390.f, -351.f}) {
        camera.object().setPosition(Vec2(x, 0));
        // The camera jumps, once by 780 units, and the bands get a few frames to catch up.
        runFrames(12);

        float left = 1e9f;
        float right = -1e9f;
        for (const auto* band : floor.findAllInChildren<CloudsParallaxTiling>()) {
            // A band's position is its right end, and it reaches to the left by its width.
            left = std::min(left, band->object().position().x - band->cloudsWidth);
            right = std::max(right, band->object().position().x);
        }
        EXPECT_LT(left, x - 10);
        EXPECT_GT(right, x + 10);
        // Bands are 100 wide. With two at most there is one seam, so a gap would make the total
        // too long and an overlap too short.
        EXPECT_FLOAT_EQ(right - left, 100.f * float(floor.children().size()));
        EXPECT_LE(floor.children().size(), 2U);
    }
}

/// The corners of the triangles that it is given, in the world, in order.
class Corners final : public Painter {
public:
    void mesh(const Mesh& mesh, const Mat4& transform, const Paint&) override {
        // Mesh corners come in the object's own space and are moved into the world here, while
        // loose triangles are taken as they are. Quads and clipping leave no trace in the record.
        for (const std::uint32_t index : mesh.indices)
            corners.emplace_back(transform * Vec4(mesh.positions[index], 1));
    }
    void triangles(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices, const Paint&) override {
        for (const std::uint32_t index : indices)
            corners.push_back(vertices[index].position);
    }
    void quads(std::span<const Vertex>, const Paint&) override {}
    void setClip(std::optional<Rect>) override {}

    std::vector<Vec3> corners;
};

TEST_F(DriftTest, AWallOfFacetsThatKeepsItsFacetsShowsWhatAFreshOneShowsHoweverTheCameraMoves) {
    constexpr std::string_view wall =
        R"(<object><FacetWall facetSize="3" parallax="0.5" colors="#101010, #303030"/></object>)";
    FacetWall& kept = spawn(wall).get<FacetWall>();
    // Within a facet, then across several, and back.
    for (const float x : {0.f, 0.4f, 1.f, 7.f, 50.f, 0.4f}) {
        // The camera moves both ways, since x and y each shift the wall. A new wall is made at
        // every stop, so it has no facets kept from an earlier view.
        camera.object().setPosition(Vec3(x, -x / 3, -10));
        Corners drawn;
        kept.draw(drawn);
        Corners fresh;
        spawn(wall).get<FacetWall>().draw(fresh);
        // Two empty records would be equal, so something must have been drawn.
        ASSERT_FALSE(drawn.corners.empty());
        EXPECT_EQ(drawn.corners, fresh.corners) << x;
    }
}

TEST_F(DriftTest, ADrifterTiltsTheWayItFlies) {
    for (const auto& [side, sign] : {std::pair("Left", 1.f), {"Right", -1.f}}) {
        SceneObject& bird = spawn(fmt::format(
            R"(<object position="0 5"><SineWaveMovementScript startPos="{}" omegaX="0.5"/></object>)", side));
        // The bird starts 40 units out on its side, rising. After pi seconds it has done half a
        // wave: back at its middle height of 5, but on the way down. The sign mirrors both place
        // and tilt, and the angle difference makes 340 read as -20.
        runFrames(1);
        EXPECT_NEAR(bird.position().x, -40 * sign, 0.01f);
        EXPECT_NEAR(deltaAngle(0, bird.angle()), 20 * sign, 0.5f) << "rising";
        runSeconds(pi);
        EXPECT_NEAR(deltaAngle(0, bird.angle()), -20 * sign, 0.5f) << "sinking";
        EXPECT_NEAR(bird.position().y, 5, 0.02f);
    }
}

}  // namespace
}  // namespace tq
