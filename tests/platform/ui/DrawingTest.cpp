/*
 * Renders small interfaces and checks single pixels or whole captured pictures. One unit of
 * colorAt spans five pixels, counted from the middle of the view, so -4 is pixel 30; a Bitmap and
 * a raycast count pixels from the corner. The Snapshot tests compare a card painted in the usual
 * way with the same card shown from its kept picture. They depend on the exact number of frames,
 * since a picture is made only after the card has stood still for a captured frame.
 */
#include "platform/system/Display.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Snapshot.h"
#include "platform/ui/graphics/Text.h"
#include "support/PictureTest.h"

namespace tq {
namespace {

using InterfaceDrawingTest = PictureTest;

TEST_F(InterfaceDrawingTest, BoxesAreRoundedClippedFadedAndSorted) {
    spawn(R"(<object><Canvas/>
        <object><RectTransform anchor="0.5" sizeDelta="10"/><Canvas sortingOrder="1"/><Image color="#0000FF"/></object>
        <object><Image color="#FF0000" radius="30"/></object>
        <object><RectTransform anchorMax="0.5 1"/><Mask/><CanvasGroup alpha="0.5"/>
          <object><RectTransform anchor="0 0.5" sizeDelta="100 20"/><Image color="#00FF00"/></object>
        </object></object>)");
    runFrames(1);
    // Outside the curve: the red box has corners of 30 pixels, and this point is about 2 pixels
    // from both edges.
    EXPECT_THAT(colorAt(-9.5f, -9.5f), IsColor(0, 0, 0));
    // Green at half strength over red. The strip is 100 pixels wide and starts at the left edge,
    // but the mask ends it at pixel 50, so the point on the right shows pure red.
    EXPECT_THAT(colorAt(-5, 0), IsColor(0.5, 0.5, 0));
    EXPECT_THAT(colorAt(5, 0), IsColor(1, 0, 0));
    // The blue square comes first in the text and would lie beneath the others, but its higher
    // sorting order puts it on top.
    EXPECT_THAT(colorAt(-0.5f, 0), IsColor(0, 0, 1));
}

TEST_F(InterfaceDrawingTest, TextSurvivesAFullAtlas) {
    Text& text = spawn(R"(<object><Canvas/><Text text="■" align="Center" wrap="false"/></object>)").get<Text>();
    // Each of the 56 sizes gets a frame of its own. The filled square covers the middle, so a
    // glyph lost for want of room would show at once.
    for (text.fontSize = 200; text.fontSize < 256; text.fontSize += 1) {
        runFrames(1);
        ASSERT_THAT(colorAt(0, 0), IsColor(1, 1, 1)) << text.fontSize;
    }
}

TEST_F(InterfaceDrawingTest, AWorldCanvasIsSeenAndHitThroughTheCamera) {
    spawn(R"(<object position="4 0" scale="0.05"><Canvas renderMode="WorldSpace"/>
        <object name="Icon"><RectTransform anchor="0.5" sizeDelta="100"/><Button/><Image icon="stop" color="#00FF00"/></object>
        </object>)");
    // With the camera at 8, the canvas at 4 appears 4 units left of the middle. At scale 0.05 the
    // icon is 5 units wide and covers pixels 17.5 to 42.5, so the ray at 30 hits it and the one at
    // 70 does not.
    camera.object().setPosition(Vec2(8, 0));
    runFrames(1);
    EXPECT_THAT(colorAt(-4, 0), IsColor(0, 1, 0));
    EXPECT_THAT(colorAt(4, 0), IsColor(0, 0, 0));
    EXPECT_EQ(eventSystem().raycast({30, 50}), &named("Icon"));
    EXPECT_EQ(eventSystem().raycast({70, 50}), nullptr);
}

// A card over a backdrop: a soft shadow, a picture cut to round corners, a translucent plate and a text, half of it
// outside the mask around it.
constexpr auto keptCard = R"(<object><Canvas/><Image color="#3060A0"/>
    <object><RectTransform anchorMin="0 0" anchorMax="0.7 1"/><Mask/>
      <object name="Card"><RectTransform anchor="1 0.5" pivot="0.5" sizeDelta="60 70"/><Snapshot/>
        <object><Image color="#000000/0.5" radius="10" softness="12" inset="0 4 0 -4"/></object>
        <object name="Picture"><Image icon="chapter-dark" fit="Cover" radius="10"/></object>
        <object><RectTransform anchor="0.5 0" sizeDelta="50 16" pivot="0.5 0"/><Image color="#FFFFFF/0.4" radius="4"/>
          <object><Text text="Kept" fontSize="12" align="Center" wrap="false"/></object>
        </object>
      </object>
    </object></object>)";

TEST_F(InterfaceDrawingTest, AKeptPictureLooksAsWhatItKeeps) {
    const Snapshot& snapshot = spawn(keptCard).findDescendant("Card")->get<Snapshot>();
    runFrames(1);
    const Bitmap painted = renderSystem().captureFrame();
    // Read before the next capture, since the statistics tell of the latest frame.
    const int paintedVertices = renderSystem().statistics().vertices;
    EXPECT_EQ(snapshot.picture(), nullptr);

    renderSystem().captureFrame();  // Stood still for a frame: the picture is made
    ASSERT_NE(snapshot.picture(), nullptr);
    // The card reaches from 40 to 100 across, of which the mask leaves 30 pixels. The shadow's
    // softness of 12 adds 6 on the left, which makes 36. Upright it adds 6 at both ends of 70,
    // which makes 82; its shift by 4 changes the place but not the height.
    EXPECT_EQ(snapshot.picture()->size(), IVec2(36, 82));  // With the shadow, and cut off by the mask at 70
    const Bitmap shown = renderSystem().captureFrame();
    // Showing the kept picture must not draw the card's parts again, so the vertices fall to less
    // than a tenth.
    EXPECT_LT(renderSystem().statistics().vertices, paintedVertices / 10);
    EXPECT_LE(largestDifference(painted, shown), 1);
    // The card itself would reach this pixel; the mask must cut the kept picture just as it cuts
    // the painted one. The colour is #3060A0 divided by 255.
    EXPECT_THAT(shown.colorAt(85, 50), IsColor(0.188f, 0.376f, 0.627f));  // Beyond the mask, only the backdrop
}

TEST_F(InterfaceDrawingTest, AKeptPictureIsMadeAgainWhenItWouldDiffer) {
    SceneObject& card = *spawn(keptCard).findDescendant("Card");
    const Snapshot& snapshot = card.get<Snapshot>();
    runFrames(1);
    // Enough still frames for a picture to exist, without which the check that it is dropped would
    // prove nothing.
    for (int i = 0; i < 3; ++i)
        renderSystem().captureFrame();
    const Texture* kept = snapshot.picture();
    ASSERT_NE(kept, nullptr);

    // The change is made on a descendant, not on the card, and still has to make the kept picture
    // invalid.
    card.findDescendant("Picture")->get<Image>().saturation = 0;
    runFrames(1);
    const Bitmap painted = renderSystem().captureFrame();
    EXPECT_EQ(snapshot.picture(), nullptr);  // Painted as it is while it changes
    renderSystem().captureFrame();
    EXPECT_NE(snapshot.picture(), nullptr);
    EXPECT_LE(largestDifference(painted, renderSystem().captureFrame()), 1);
    // Without saturation red and blue agree, which shows that the new picture holds the change and
    // not the old colours.
    const Color grey = painted.colorAt(55, 40);
    EXPECT_NEAR(grey.r, grey.b, 0.02f);

    // So it is when its edges would be smoothed otherwise.
    const int antialiasing = std::exchange(display().antialiasing, 0);
    runFrames(1);
    renderSystem().captureFrame();
    EXPECT_EQ(snapshot.picture(), nullptr);
    // Put back so that the comparison with the earlier painting below is between equally smoothed
    // pictures.
    display().antialiasing = antialiasing;

    // While it moves, it is painted anew in each frame.
    for (int step = 1; step <= 3; ++step) {
        RectTransform::of(card).anchoredPosition = Vec2(float(step), 0);
        runFrames(1);
        renderSystem().captureFrame();
        EXPECT_EQ(snapshot.picture(), nullptr) << step;
    }
    // The card has moved 3 pixels to the right, so what was painted at 52 must now be at 55.
    const Color moved = painted.colorAt(52, 50);
    EXPECT_THAT(renderSystem().captureFrame().colorAt(55, 50), IsColor(moved.r, moved.g, moved.b));
}

}  // namespace
}  // namespace tq
