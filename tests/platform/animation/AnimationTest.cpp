/*
 * Reads curves and gradients from their text form and samples them, so parsing and evaluation are
 * tested together. Noise is sampled directly, and an animator is run in a scene to see how its
 * tracks act on another object.
 */
#include "platform/animation/Animator.h"
#include "platform/animation/Gradient.h"
#include "platform/animation/Noise.h"
#include "support/SceneTest.h"

namespace tq {
namespace {

template <class T>
T parsed(std::string_view text) {
    T value;
    parseField(text, value);
    return value;
}

TEST(Curves, PassThroughTheirKeysWithoutOvershooting) {
    const auto curve = parsed<Curve>("0 0, 0.1 1, 0.8 1, 1 0");
    // The samples run half a unit past either end, so holding the end values is checked as well.
    // The tiny slack allows for rounding.
    for (float t = -0.5f; t < 1.5f; t += 0.01f)
        EXPECT_THAT(curve.evaluate(t), testing::AllOf(testing::Ge(-1e-6f), testing::Le(1.000001f))) << t;
    EXPECT_FLOAT_EQ(curve.evaluate(0.1f), 1);
    EXPECT_FLOAT_EQ(parsed<Curve>("linear: 0 0, 2 8, 3 0").evaluate(0.5f), 2);
    // Zero slopes at both keys give 3t² - 2t³, which at 0.25 is 0.1875 - 0.03125 = 0.15625.
    EXPECT_FLOAT_EQ(parsed<Curve>("0 0 0 0, 1 1 0 0").evaluate(0.25f), 0.15625f);
    EXPECT_FLOAT_EQ(parsed<Curve>("7").evaluate(3), 7);
    // Keys must be given in rising order of time.
    EXPECT_THROW(parsed<Curve>("1 0, 0 1"), Error);
}

TEST(Gradients, SpreadUnnumberedStopsEvenly) {
    // The middle stop lands at 0.5, so 0.25 is halfway from black to red.
    EXPECT_EQ(parsed<Gradient>("#000000, #FF0000, #FFFFFF").evaluate(0.25f), (Color{0.5f, 0, 0, 1}));
}

TEST(Noise, IsSmoothAndVariedAcrossZero) {
    float lowest = 1;
    float highest = 0;
    for (float y = -20; y < 20; y += 0.01f) {
        const float value = perlinNoise(0, y);
        ASSERT_NEAR(perlinNoise(0, y + 0.01f), value, 0.02f) << y;
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
    }
    EXPECT_GT(highest - lowest, 0.4f);
}

TEST_F(SceneTest, AnAnimatorMovesFromTheRestPoseAtItsSpeed) {
    spawn(R"(
        <object>
          <Animator speed="2">
            <track target="Wing" property="y" curve="linear: 0 0, 2 4"/>
            <track target="Wing" property="speed" curve="linear: 0 0, 2 -2"/>
          </Animator>
          <object name="Wing" position="3 10"><Animator/></object>
        </object>)");
    // At speed 2 this is 2.5 s of animation, which wraps round the 2 s curves to 0.5 s. The y
    // curve gives 1 there, added to the rest height of 10, while the speed is set to the curve's
    // -0.5 outright.
    runSeconds(1.25f);
    EXPECT_LT(glm::distance(named("Wing").position2D(), Vec2(3, 11)), 1e-3f);
    EXPECT_NEAR(named("Wing").get<Animator>().speed, -0.5f, 1e-3f);

    // The tracks now point at a destroyed object, and the animator must keep running without it.
    named("Wing").destroy();
    runFrames(2);
}

}  // namespace
}  // namespace tq
