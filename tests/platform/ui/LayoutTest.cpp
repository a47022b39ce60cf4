/*
 * Lays out small interfaces and compares the rectangles of named objects with figures worked out
 * by hand. The fixture fixes the window, and show wraps a piece of markup in a canvas and lays it
 * out at once, so first results can be read without running a frame. Most later changes need a
 * frame before they show. The second half relies on layoutProblems, which returns one text for
 * each fault it finds, and the last test proves that it does find them.
 */
#include "platform/system/Display.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/layout/LayoutElement.h"
#include "support/LayoutCheck.h"
#include "support/SceneTest.h"

namespace tq {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

MATCHER_P4(LiesAt, left, bottom, right, top, "") {
    const Rect rect = arg.template get<RectTransform>().screenRect();
    *result_listener << fmt::format("which lies at {} {} {} {}", rect.min.x, rect.min.y, rect.max.x, rect.max.y);
    return glm::distance(Vec4(rect.min, rect.max), Vec4(left, bottom, right, top)) < 0.1f;
}

/// A canvas of 1000 x 800 units, each of them a pixel.
class LayoutTest : public SceneTest {
protected:
    LayoutTest() { display().setDrawableSize({1000, 800}); }

    static SceneObject& show(std::string_view content) {
        SceneObject& canvas =
            spawn(fmt::format(R"(<object name="Canvas"><Canvas/><CanvasScaler/>{}</object>)", content));
        layOutInterface();
        return canvas;
    }
};

TEST_F(LayoutTest, AnchorsFollowTheWindowAndTheScaler) {
    SceneObject& canvas = show(R"(
        <object name="Corner"><RectTransform anchor="1 1" anchoredPosition="-10 -10" sizeDelta="100 50"/></object>
        <object name="Sheet"><RectTransform margin="10 20 30 40"/><LayoutElement maxHeight="1000"/></object>)");
    // The pivot follows the anchor, so the offset of -10 places the upper right corner at 990,
    // 790.
    EXPECT_THAT(named("Corner"), LiesAt(890, 740, 990, 790));
    // Margins run left, top, right, bottom: 10, 1000 - 30, 800 - 20 and 40. The height of 740 is
    // still below the maximum of 1000.
    EXPECT_THAT(named("Sheet"), LiesAt(10, 40, 970, 780));

    // Of 1000 / 1600 and 800 / 1600 the smaller counts, so a unit is now half a pixel and Corner
    // halves in size.
    canvas.get<CanvasScaler>().referenceResolution = Vec2(1600);
    runFrames(1);
    EXPECT_THAT(named("Corner"), LiesAt(945, 770, 995, 795));
    // The margins leave 20 to 790 upright, but the maximum of 1000 units is 500 pixels. The sheet
    // is cut to that around its middle at 405, which gives 155 to 655.
    EXPECT_THAT(named("Sheet"), LiesAt(5, 155, 985, 655));

    // A position set directly is in pixels and applies to the pivot, here the upper right corner.
    named("Corner").setPosition(Vec2(100, 100));
    runFrames(2);
    EXPECT_THAT(named("Corner"), LiesAt(50, 75, 100, 100));
}

TEST_F(LayoutTest, ARowSharesSpareRoomAndFollowsChanges) {
    show(R"(<RowLayout padding="10" spacing="10" stretch="true"/>
        <object name="Fixed"><LayoutElement width="100"/></object>
        <object name="Capped"><LayoutElement flexibleWidth="1" maxWidth="200"/></object>
        <object name="Free"><LayoutElement flexibleWidth="1"/></object>)");
    // Padding, spacing and Fixed leave 860, or 430 for each of the two others. Capped stops at
    // 200, and what it cannot use goes to Free, which gets 660.
    EXPECT_THAT(named("Capped"), LiesAt(120, 10, 320, 790));
    EXPECT_THAT(named("Free"), LiesAt(330, 10, 990, 790));

    named("Fixed").setActive(false);
    runFrames(1);
    // A hidden child gives up its spacing as well as its width: Capped now ends at 210 and Free
    // starts at 220.
    EXPECT_THAT(named("Free"), LiesAt(220, 10, 990, 790));
    named("Free").setSiblingIndex(0);
    runFrames(1);
    EXPECT_THAT(named("Free"), LiesAt(10, 10, 780, 790));
    named("Capped").get<LayoutElement>().maxWidth = 100;
    runFrames(1);
    EXPECT_THAT(named("Free"), LiesAt(10, 10, 880, 790));
}

TEST_F(LayoutTest, AGridWrapsIntoEvenRows) {
    show(
        R"(<GridLayout/><repeat count="4"><object name="Cell$i"><LayoutElement minWidth="300" height="50"/></object></repeat>)");
    // Three cells of 300 would fit into 1000, but four cells would then leave one alone. Two rows
    // of two, each cell 500 wide, come out even.
    EXPECT_THAT(named("Cell1"), LiesAt(500, 750, 1000, 800));
    EXPECT_THAT(named("Cell2"), LiesAt(0, 700, 500, 750));
}

TEST_F(LayoutTest, ADialogGrowsWithItsTextAndThenScrolls) {
    show(R"(<object template="ui/widgets/dialog" title="Title" message="Short" buttons="Yes, No"/>)");
    const auto height = [] { return named("Panel").get<RectTransform>().size().y; };
    const float oneLine = height();
    named("Message").get<Text>().setText("Two\nlines");
    runFrames(1);
    // One more line of text at size 26 with a line height of 1.4 adds 36.4.
    EXPECT_NEAR(height(), oneLine + 26 * 1.4f, 0.1f);

    std::string story;
    for (int i = 0; i < 300; ++i)
        story += "and on ";
    named("Message").get<Text>().setText(story);
    EXPECT_THAT(layoutProblems(), ElementsAre());
    // The panel stops growing 48 short of the window's height; the rest of the text has to scroll.
    EXPECT_FLOAT_EQ(height(), 800 - 48);
}

TEST_F(LayoutTest, TextShrinksThenEndsInAnEllipsis) {
    show(R"(<object name="Label"><RectTransform anchor="0.5" sizeDelta="200 40"/>
              <Text fontSize="30" minFontSize="20" text="Geschwindigkeit"/></object>)");
    Text& text = named("Label").get<Text>();
    // At 30 the word is too wide for 200, so the size drops, but only as far as needed and not
    // down to the minimum of 20.
    EXPECT_THAT(text.fitted().fontSize, testing::AllOf(testing::Gt(20), testing::Lt(30)));
    EXPECT_EQ(text.fitted().lines.size(), 1U);

    text.ellipsis = true;
    // Two hundred letters do not fit even at the smallest size, so the text is cut.
    text.setText(std::string(200, 'w'));
    EXPECT_TRUE(text.fitted().elided);
    EXPECT_THAT(layoutProblems(), ElementsAre());
}

TEST_F(LayoutTest, EveryWidgetFitsEveryScreen) {
    Template("ui-tests/widgets").instantiate();
    named("Page").get<RectTransform>().pivot.x = 0.5f;
    forEachScreenShape([] { EXPECT_THAT(layoutProblems(), ElementsAre()); });
}

TEST_F(LayoutTest, TheLayoutCheckFindsEachKindOfFault) {
    // Each content holds a single fault, paired with words from the message it must cause. Some
    // are easy to miss: the button at the corner ends 30 pixels beyond the right edge, and the
    // slider uses left and right for its own value, so the direction keys do not lead on to the
    // button beside it.
    const std::pair<const char*, const char*> cases[] = {
        {R"(<object><RectTransform anchor="0.5" sizeDelta="40"/><Text text="Much too long"/></object>)", "no room"},
        {R"(<object><RectTransform anchoredPosition="-20 0"/><Text text="Left"/></object>)", "cut off"},
        {R"(<object><Text text="Tiny" fontSize="6"/></object>)", "too small to read"},
        {R"(<object><Text text="One"/></object><object><Text text="Two"/></object>)", "overlaps"},
        {R"(<object><Text text="&#x10FFFD;"/></object>)", "no glyph"},
        {R"(<object><RectTransform anchor="1 1" anchoredPosition="30 0" sizeDelta="90"/><Button/></object>)",
         "into view"},
        {R"(<object template="ui/widgets/icon-button"/>
            <object><RectTransform margin="99"/><Image style="uiPanel"/></object>)",
         "covered by"},
        {R"(<RowLayout/><object template="ui/widgets/slider"/><object template="ui/widgets/icon-button"/>)",
         "direction keys"},
    };
    for (const auto& [content, problem] : cases) {
        SceneObject& canvas = show(content);
        // Exactly one problem may be reported, so a fault that sets off a second message fails as
        // well.
        EXPECT_THAT(layoutProblems(), ElementsAre(HasSubstr(problem)));
        // Hidden before the next round, or its content would overlap or cover the next case and
        // add faults of its own.
        canvas.setActive(false);
    }
}

}  // namespace
}  // namespace tq
