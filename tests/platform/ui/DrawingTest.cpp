#include "platform/ui/controls/Button.h"
#include "platform/ui/events/EventSystem.h"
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
    EXPECT_THAT(colorAt(-9.5f, -9.5f), IsColor(0, 0, 0));
    EXPECT_THAT(colorAt(-5, 0), IsColor(0.5, 0.5, 0));
    EXPECT_THAT(colorAt(5, 0), IsColor(1, 0, 0));
    EXPECT_THAT(colorAt(-0.5f, 0), IsColor(0, 0, 1));
}

TEST_F(InterfaceDrawingTest, TextSurvivesAFullAtlas) {
    Text& text = spawn(R"(<object><Canvas/><Text text="■" align="Center" wrap="false"/></object>)").get<Text>();
    for (text.fontSize = 200; text.fontSize < 256; text.fontSize += 1) {
        runFrames(1);
        ASSERT_THAT(colorAt(0, 0), IsColor(1, 1, 1)) << text.fontSize;
    }
}

TEST_F(InterfaceDrawingTest, AWorldCanvasIsSeenAndHitThroughTheCamera) {
    spawn(R"(<object position="4 0" scale="0.05"><Canvas renderMode="WorldSpace"/>
        <object name="Icon"><RectTransform anchor="0.5" sizeDelta="100"/><Button/><Image icon="stop" color="#00FF00"/></object>
        </object>)");
    camera.object().setPosition(Vec2(8, 0));
    runFrames(1);
    EXPECT_THAT(colorAt(-4, 0), IsColor(0, 1, 0));
    EXPECT_THAT(colorAt(4, 0), IsColor(0, 0, 0));
    EXPECT_EQ(eventSystem().raycast({30, 50}), &named("Icon"));
    EXPECT_EQ(eventSystem().raycast({70, 50}), nullptr);
}

}  // namespace
}  // namespace tq
