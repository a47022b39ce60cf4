/*
 * Checks the small helpers for text, geometry, colour, curves, byte vectors and noise, and two
 * components, the debug log and the object pool. The plain helpers are called directly with worked
 * values. The components are spawned from markup in a scene, where the frames and seconds that a
 * test lets pass decide what they have done.
 */
#include "core/helpers/CurveExtension.h"
#include "core/helpers/CustomDebug.h"
#include "core/helpers/HSBColor.h"
#include "core/helpers/MathExt.h"
#include "core/helpers/ObjectPool.h"
#include "core/helpers/SimplexNoise.h"
#include "core/helpers/StringExtensions.h"
#include "core/helpers/Vector2SByte.h"
#include "support/SceneTest.h"

namespace tq {
namespace {

TEST(Helpers, CapitalsKnowEveryAlphabet) {
    EXPECT_EQ(StringExtensions::FirstLetterToUpper(""), "");
    EXPECT_EQ(StringExtensions::FirstLetterToUpper("élan vital"), "Élan vital");
    // A letter after a hyphen, or after a digit behind one, counts as a first letter. The others
    // keep their case, as in "MIx".
    EXPECT_EQ(StringExtensions::FirstLetterOfEachToUpper("чёрная дыра-2x mIx"), "Чёрная Дыра-2X MIx");
}

TEST(Helpers, SegmentsMeetAtCrossingsAndEndsButNeverInParallel) {
    // This value stands for "not written": the function has to leave the point alone when the
    // segments do not meet.
    const Vec2 untouched(99);
    const auto meeting = [&](Vec2 from, Vec2 to) {
        Vec2 point = untouched;
        const bool met = MathExt::LineIntersection({0, 0}, {4, 4}, from, to, point);
        EXPECT_EQ(met, point != untouched);
        return point;
    };
    EXPECT_EQ(meeting({0, 2}, {2, 0}), Vec2(1, 1));
    EXPECT_EQ(meeting({2, 0}, {0, 2}), Vec2(1, 1));
    // Sharing an end counts as meeting.
    EXPECT_EQ(meeting({4, 4}, {9, 0}), Vec2(4, 4));
    // This segment lies on the first one, and that counts as parallel.
    EXPECT_EQ(meeting({1, 1}, {3, 3}), untouched);
    // The lines would cross at (2, 2), but this segment already ends at x = 1.
    EXPECT_EQ(meeting({0, 4}, {1, 3}), untouched);
}

TEST(Helpers, ColoursSurviveTheWayThroughHsb) {
    // Blue is the largest channel, so the hue is 240 + 60 * (0.2 - 0.4) / 0.4 = 210 degrees,
    // stored as a fraction of the circle.
    EXPECT_NEAR(HSBColor(Color{0.2f, 0.4f, 0.6f}).h, 210.f / 360, 1e-6f);
    Random random(1);
    for (int i = 0; i < 100; ++i) {
        const Color color = Color::fromBytes(random.Next(0, 6) * 51, random.Next(0, 6) * 51, random.Next(0, 6) * 51, 9);
        EXPECT_EQ(HSBColor(color).ToColor().packed(), color.packed());
    }
}

TEST(Helpers, AnInverseCurveLeadsBackToTheInput) {
    // With slopes of 0 at the start and 2 at the end, the cubic between the two keys is exactly x
    // squared.
    const Curve square{{{0, 0, 0, 0}, {1, 1, 2, 2}}};
    Curve inverse;
    CurveExtension::FillNormalizedInverseCurve(inverse, square, 10);
    CurveExtension::UpdateAllLinearTangents(inverse);
    // Ten steps have eleven ends.
    EXPECT_EQ(inverse.keys.size(), 11U);
    EXPECT_NEAR(inverse.evaluate(square.evaluate(0.73f)), 0.73f, 0.003f);
}

TEST(Helpers, ByteVectorsWrap) {
    // 100 * 2 = 200 does not fit a signed byte and wraps to 200 - 256 = -56; the other part is -3
    // * 2 + 1 = -5.
    EXPECT_EQ((Vector2SByte(100, -3) * 2 + Vector2SByte::up).ToString(), "(-56, -5)");
}

TEST(Helpers, SimplexNoiseIsSmoothAndFillsItsRange) {
    EXPECT_EQ(Util::Noise::GetNoise(0, 0, 0), 0.5f);
    std::vector<float> samples;
    // The path runs through zero, where rounding toward zero in place of down would show as a
    // jump.
    for (int i = -2000; i < 2000; ++i) {
        const float sample = Util::Noise::GetNoise(i * 0.01, i * 0.003, 0.4);
        ASSERT_TRUE(samples.empty() || std::abs(sample - samples.back()) < 0.05f) << i;
        samples.push_back(sample);
    }
    EXPECT_NEAR(std::ranges::min(samples), 0.1f, 0.1f);
    EXPECT_NEAR(std::ranges::max(samples), 0.9f, 0.1f);
}

using HelperComponents = SceneTest;

TEST_F(HelperComponents, TheDebugLogStampsLinesAndSkipsEmptyOnes) {
    auto& log = spawn("<object><CustomDebug/></object>").get<CustomDebug>();
    runFrames(3);
    for (const char* line : {"one", "", "two"})
        CustomDebug::Log(line);
    log.DownButtonTouched();
    EXPECT_EQ(log.itemList.at(std::size_t(log.index)).str, "two(frame:3)");
    EXPECT_EQ(log.itemList.size(), 2U);
}

TEST_F(HelperComponents, APoolKeepsNoMoreThanItsSizeAndGetsItsCopiesBack) {
    SceneObject& owner =
        spawn("<object><ObjectPool maxPoolSize='2' PrepareElements='5' parentTransformForElements='.'/></object>");
    auto& pool = owner.get<ObjectPool>();
    // The prefab has to be set before the first frame runs, as the pool fills itself from it.
    pool.prefab = Template::fromText("<object><SelfDestructScript TimeToLive='0.1'/></object>");
    runFrames(2);
    // Five copies were asked for, but the limit of two wins.
    EXPECT_EQ(owner.children().size(), 2U);

    const Ref<SceneObject> taken = pool.GetObject();
    EXPECT_TRUE(taken->activeInHierarchy());
    runSeconds(0.3f);
    // The copy's time ran out after 0.1 seconds; it is switched off and back in the pool, not
    // destroyed.
    EXPECT_FALSE(taken->activeSelf());

    const Ref<SceneObject> surplus = spawn("<object/>");
    pool.PushObject(*surplus);
    runFrames(1);
    // The pool already holds its two, so the extra object is destroyed and the reference reads as
    // empty.
    EXPECT_FALSE(surplus);

    // Last in, first out; what was destroyed meanwhile is not handed out.
    owner.children().front()->destroy();
    EXPECT_EQ(pool.GetObject(), taken.get());
    // The other copy was destroyed above, and a pool with nothing left gives null rather than a
    // new copy.
    EXPECT_EQ(pool.GetObject(), nullptr);
}

}  // namespace
}  // namespace tq
