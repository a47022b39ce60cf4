/*
 * Checks what the frame counter and the two kinds of edge marker display. Each test spawns a small
 * scene from markup, runs frames so that the scripts update, then reads text, renderers and
 * positions. Moving a target takes effect only after another frame, hence a run before each group
 * of expectations.
 */
#include "menus/hud/HUDFPS.h"
#include "platform/render/Renderer.h"
#include "platform/ui/graphics/Text.h"
#include "support/SceneTest.h"

namespace tq {
namespace {

using Indicators = SceneTest;

TEST_F(Indicators, TheFrameCounterLeavesOutAnEmptyMeasurement) {
    SceneObject& counter = spawn("<object><Text/><HUDFPS/></object>");
    counter.get<HUDFPS>().UpdateMethod(0);
    for (int frame = 0; frame < 16; ++frame)
        engine.runFrame(1 / 29.6);
    // The text rounds 29.6 up to 30, but the colour follows the unrounded rate, which is still
    // below 30.
    EXPECT_EQ(counter.get<Text>().text(), "30");
    EXPECT_EQ(counter.get<Text>().color.r, 1) << "below 30 it is yellow";
}

TEST_F(Indicators, TheEdgeIndicatorShowsOnlyWhatIsOutOfView) {
    spawn(R"(
        <object>
          <object tag="MainCamera" position="0 0 -10"><Camera orthographicSize="9"/></object>
          <object name="Target"/>
          <object name="Mark"><Shape box="1 1"/><ScreenEdgeIndicatorScript FollowTransform="Target"/></object>
        </object>)");
    const SceneObject& mark = named("Mark");
    runFrames(1);
    EXPECT_FALSE(mark.get<Renderer>().enabled());

    named("Target").setPosition(Vec2(0, 500));
    runFrames(1);
    EXPECT_TRUE(mark.get<Renderer>().enabled());
    // An orthographic size of 9 puts the top edge at y = 9, and the mark stops 0.1 short of it.
    EXPECT_LT(glm::distance(mark.position2D(), Vec2(0, 8.9f)), 1e-3f);
    EXPECT_NEAR(mark.angle(), 90, 1e-3f);

    // Half the view's diagonal is about 18.36, so the target lies about 27.5 to the right. The
    // mark waits 0.1 inside the edge at x = 16, shrunk to 0.9.
    named("Target").setPosition(Vec2(1.5f * glm::length(Vec2(16, 9)), 0));
    runFrames(1);
    EXPECT_NEAR(mark.position().x, 15.9f, 1e-3f);
    EXPECT_NEAR(mark.localScale().y, 0.9f, 1e-3f);
}

TEST_F(Indicators, AnEnemyRocketOutOfViewIsMarkedAtTheEdge) {
    spawn(R"(
        <object>
          <object tag="MainCamera" position="0 0 -10"><Camera orthographicSize="9"/></object>
          <object name="Chaser" template="kit/enemies/rocket-red" position="30 0"/>
        </object>)");
    const SceneObject& mark = named("EdgeMark");
    // The bar and its outline.
    const auto shownParts = [&] {
        // Inactive children are searched too, so a part counts by its renderer's own switch alone.
        return std::ranges::count_if(mark.findAllInChildren<Renderer>(Include::Inactive),
                                     [](const Renderer* renderer) { return renderer->enabled(); });
    };
    runFrames(1);
    EXPECT_EQ(shownParts(), 2);
    EXPECT_NEAR(mark.position().x, 16 - 0.7f, 1e-3f);

    named("Chaser").setPosition(Vec2(5, 0));
    runFrames(1);
    EXPECT_EQ(shownParts(), 0);
}

}  // namespace
}  // namespace tq
