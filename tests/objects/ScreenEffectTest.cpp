/*
 * Draws a lit scene through the camera's effects and checks the resulting pixels, along with the
 * state the effects leave behind. A second camera paints the lights into a texture, the light
 * effect multiplies the scene by it, and the blur then works on the lit picture. The tests change
 * one thing at a time, such as the zoom, the window size or a menu's shade, and capture again. The
 * last two tests need no picture: they run the light cycler and read the sprite's colour.
 */
#include "objects/screen/BlurOptimizedScript.h"
#include "objects/screen/BlurShade.h"
#include "objects/screen/CameraEffectsScript.h"
#include "objects/screen/Lanterra.h"
#include "objects/screen/LanterraImageEffect.h"
#include "objects/screen/SpriteLightColorCycler.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/graphics/Image.h"
#include "support/PictureTest.h"

namespace tq {
namespace {

class ScreenEffectTest : public PictureTest {
protected:
    /// The left half of the view is white, and the lower half of it has a red light.
    ScreenEffectTest() {
        // The two effects below are members, so they are already on the camera when this body
        // runs, the lights before the blur. The blur starts switched off, and a test that wants it
        // turns it on.
        camera.object().add<CameraEffectsScript>();
        blur.setEnabled(false);
        spawn(R"(<object>
                   <object name="Shape" position="-10 0"><Shape box="20 40"/></object>
                   <object name="Light" position="-10 -10" layer="8"><Shape box="20" color="#FF0000" material="light"/></object>
                 </object>)");
    }

    // The light camera becomes a child of the main one and paints at half the resolution. Until a
    // test calls this there is no light texture, and the scene shows unlit.
    SceneObject& addLightCamera() {
        return Template::fromText(R"(<object><Lanterra lightLayer="8" rtSizeMultiplier="0.5"/></object>)")
            .instantiate(&camera.object());
    }

    LanterraImageEffect& lights = camera.object().add<LanterraImageEffect>();
    BlurOptimizedScript& blur = camera.object().add<BlurOptimizedScript>();
};

TEST_F(ScreenEffectTest, LightsMultiplyTheSceneAndFollowTheZoom) {
    // The least light has some blue, which tells its share from that of the red light: it shows
    // both inside the light and in the unlit upper half.
    lights.leastLight = {0, 0, 0.2f, 1};
    // As in the game, the main camera leaves out the lights' layer before the light camera comes, and goes on so.
    camera.cullingMask.bits &= ~(1U << 8);
    SceneObject& lightCamera = addLightCamera();
    runFrames(1);
    EXPECT_EQ(camera.cullingMask.bits & (1U << 8), 0U);
    EXPECT_THAT(colorAt(-5, -5), IsColor(1, 0, 0.2));
    EXPECT_THAT(colorAt(-5, 5), IsColor(0, 0, 0.2));
    display().antialiasing = 0;
    EXPECT_THAT(colorAt(-5, -5), IsColor(1, 0, 0.2));
    EXPECT_EQ(renderSystem().statistics().fullScreenPasses, 1) << "with one sample, nothing copies the scene";

    // The points sampled spread with the zoom, three times as far out as before. So -6 stands for
    // a height of -18, still inside the light and the shape that end at -20, and -8 for -24, below
    // both.
    camera.orthographicSize = 30;
    EXPECT_THAT(colorAt(-5, -6), IsColor(1, 0, 0.2));
    EXPECT_THAT(colorAt(-5, -8), IsColor(0, 0, 0));

    lightCamera.setActive(false);
    EXPECT_THAT(colorAt(-5, -5), IsColor(1, 1, 1)) << "no light texture, and the lights themselves stay unseen";
    lightCamera.setActive(true);
    EXPECT_THAT(colorAt(-5, 5), IsColor(0, 0, 0.2));

    camera.orthographic = false;
    renderSystem().captureFrame();
    EXPECT_FALSE(lightCamera.get<Camera>().orthographic) << "it follows the main camera into perspective";
}

TEST_F(ScreenEffectTest, TheLightTextureIsRebuiltOnlyForANewSizeAndNotTooOften) {
    runFrames(1);
    addLightCamera();
    // Lets time pass before the capture, then hands out the texture in use. Comparing the pointers
    // tells a texture that was kept from a new one of the same size.
    const auto textureAfter = [&](float duration) {
        runSeconds(duration);
        renderSystem().captureFrame();
        return lights.spriteLightRT;
    };
    const RenderTexturePtr first = textureAfter(0);
    // Half of a view of 100 by 100.
    EXPECT_EQ(first->size(), IVec2(50, 50));

    display().setDrawableSize({60, 100});
    // After 0.4 seconds the old texture still serves in the resized window; at 0.6 it has been
    // replaced. The last wait shows that a size which stays the same brings no further one.
    EXPECT_EQ(textureAfter(0.4f), first);
    const RenderTexturePtr second = textureAfter(0.2f);
    EXPECT_EQ(second->size(), IVec2(30, 50));
    EXPECT_EQ(textureAfter(1), second);
}

TEST_F(ScreenEffectTest, TheBlurSpreadsTheLitPictureBothWays) {
    addLightCamera();
    blur.setEnabled(true);
    for (const BlurType type : {BlurType::StandardGauss, BlurType::SgxGauss}) {
        blur.blurType = type;
        // Deep inside the lit area the neighbours are red too, so blurring changes nothing there.
        EXPECT_THAT(colorAt(-8, -8), IsColor(1, 0, 0));
        // One point lies just right of the shape, the other just above the light. The second is on
        // the white shape but unlit, so its red can only come from blurring after the lights were
        // applied; the other way round it would be black. Together they show that both directions
        // are blurred.
        for (const Vec2 outside : {Vec2(0.7f, -8), Vec2(-8, 0.7f)})
            EXPECT_THAT(colorAt(outside.x, outside.y).r, testing::AllOf(testing::Gt(0.1f), testing::Lt(0.5f)));
    }
    EXPECT_FALSE(camera.targetTexture);
}

TEST_F(ScreenEffectTest, ABlurWithoutItsShaderPassesThePictureOnAndSwitchesItselfOff) {
    blur.blurShader = "missing";
    blur.setEnabled(true);
    // This point is white but close to the shape's edge, where a working blur would mix in some of
    // the black beside it. The capture comes first, since drawing is what makes the blur notice
    // that its shader cannot be found.
    EXPECT_THAT(colorAt(-0.5f, 5), IsColor(1, 1, 1));
    EXPECT_FALSE(blur.enabled());
    EXPECT_FALSE(blur.isSupported);
    EXPECT_TRUE(camera.allowAntialiasing);
}

TEST_F(ScreenEffectTest, AShadeOverTheWholeScreenIsLaidOnTheBlurAndLooksTheSame) {
    SceneObject& shade = *spawn(R"(<object><Canvas/><CanvasGroup alpha="0.8"/>
        <object name="Shade"><Image color="#102040/0.2" gradientTo="#102040/0.7"/></object></object>)")
                              .findDescendant("Shade");
    // First the image paints itself over the blurred picture, which gives the reference. With the
    // component added further down, the blur takes over the shade's colours and the image is
    // switched off; the pictures may differ by rounding alone.
    Image& image = shade.get<Image>();
    blur.setEnabled(true);
    runFrames(1);
    const Bitmap overTheBlur = renderSystem().captureFrame();

    shade.add<BlurShade>();
    runFrames(2);  // It follows the opacity of the last layout
    const Bitmap onTheBlur = renderSystem().captureFrame();
    EXPECT_FALSE(image.enabled());
    EXPECT_LE(largestDifference(onTheBlur, overTheBlur), 3);
    // Nothing white lies under this pixel in the right half, so any colour comes from the shade.
    // Without this check, two pictures that both lack the shade would pass as equal.
    EXPECT_THAT(onTheBlur.colorAt(75, 5), testing::Not(IsColor(0, 0, 0)));

    // With no blur to carry the shade, the image has to paint again, and the blur must not keep
    // the old colours for the next time.
    blur.setEnabled(false);
    runFrames(1);
    EXPECT_TRUE(image.enabled());
    EXPECT_EQ(blur.shadeBottom, Color::clear());
    image.gradientAngle = 0;  // Not from the top down: the image paints itself
    blur.setEnabled(true);
    runFrames(1);
    EXPECT_TRUE(image.enabled());
}

TEST_F(ScreenEffectTest, ShadowsFallAwayFromTheLightsWithinReach) {
    addLightCamera();
    spawn(R"(<object><LanterraLightManager/><repeat each="-4 -10, -10 -19, 0 -10">
               <object name="Shadow$i" position="$item"><Shape box="1" material="shadow"/><LanterraShadow/></object>
             </repeat></object>)");
    runFrames(1);
    // The light's centre is at (-10, -10). The first shadow, 6 to the right of it, shifts right by
    // 0.36; the second, 9 below, shifts down by 0.5; the third, 10 away, is out of reach and stays
    // put.
    for (const auto& [name, shift] : {std::pair("Shadow0", Vec2(0.36f, 0)), {"Shadow1", {0, -0.5f}}, {"Shadow2", {}}}) {
        const Material& material = *named(name).get<Renderer>().material;
        EXPECT_NEAR(material.number("_HorizontalTranslation"), shift.x, 1e-4f) << name;
        EXPECT_NEAR(material.number("_VerticalTranslation"), shift.y, 1e-4f) << name;
    }
}

// Behind a menu the scene stands still: a frame that would draw what the one before drew shows its blur again, and
// whatever changes shows at once.
TEST_F(ScreenEffectTest, AStillSceneIsBlurredOnceAndAnyChangeShowsAtOnce) {
    camera.cullingMask.bits &= ~(1U << 8);
    SceneObject& lightCamera = addLightCamera();
    blur.setEnabled(true);
    blur.blurSize = 2;
    SceneObject& white = named("Shape");
    SceneObject& light = named("Light");
    // The changes add up: each starts from the scene the one before left, so their order matters.
    const std::pair<std::string_view, std::function<void()>> changes[] = {
        {"a shape moves", [&] { white.setPosition(white.position() - Vec3(3, 0, 0)); }},
        {"a colour changes",
         [&] {
             white.get<Renderer>().color = {0, 1, 0, 1};
         }},
        {"a light moves", [&] { light.setPosition(light.position() + Vec3(0, 6, 0)); }},
        {"the blur widens", [&] { blur.blurSize += 2; }},
        {"the view moves", [&] { camera.object().setPosition(camera.object().position() + Vec3(0, 4, 0)); }},
        {"the window grows",
         [&] {
             display().setDrawableSize({120, 100});
         }},
    };
    // Lets the scene settle, so that the first change is measured against a picture that is
    // already being shown again.
    runFrames(1);
    for (int settling = 0; settling < 3; ++settling)
        renderSystem().captureFrame();
    for (const auto& [change, make] : changes) {
        // A change of the view or the passes is drawn twice: it is not worked out whether the first frame after it
        // paints the same as the one before.
        renderSystem().captureFrame();
        const Bitmap before = renderSystem().captureFrame();
        EXPECT_EQ(renderSystem().statistics().fullScreenPasses, 1) << "only shown again, before " << change;
        EXPECT_EQ(lightCamera.get<Camera>().targetTexture->revision(), lights.spriteLightRT->revision());

        // More than one pass means that the blur was worked out anew. The pixels must differ at
        // the first capture after the change, and the capture after that must repeat them, so the
        // change does not arrive in parts.
        make();
        runFrames(1);
        const Bitmap changed = renderSystem().captureFrame();
        EXPECT_GT(renderSystem().statistics().fullScreenPasses, 1) << change;
        EXPECT_NE(changed.pixels, before.pixels) << change;
        EXPECT_EQ(renderSystem().captureFrame().pixels, changed.pixels) << "and then the same: " << change;
    }
}

using LightCyclerTest = SceneTest;

TEST_F(LightCyclerTest, TheWaveDrivesOnlyTheChosenChannels) {
    // In its upper half the square wave gives 0.25 plus 0.25, or 0.5. A channel that is not chosen
    // stays at 1, and alpha follows the wave unless the intensity is left out. With separate
    // phases blue is in the lower half, 0.25 less 0.25, or 0.
    const std::pair<std::string_view, Color> cases[] = {
        {R"(colorChannel="All")", {0.5f, 0.5f, 0.5f, 0.5f}},
        {R"(colorChannel="None")", {1, 1, 1, 0.5f}},
        {R"(colorChannel="Green" affectsIntensity="false")", {1, 0.5f, 1, 1}},
        {R"(colorChannel="AllSeparatePhase")", {0.5f, 0.5f, 0, 0.5f}},
    };
    for (const auto& [attributes, expected] : cases) {
        const auto& light = spawn(fmt::format(R"(<object><SpriteRenderer/><SpriteLightColorCycler {} frequency="1"
            waveFunction="Square" offset="0.25" amplitude="0.25"/></object>)",
                                              attributes));
        runFrames(2);
        EXPECT_EQ(light.get<SpriteRenderer>().color, expected) << attributes;
    }
}

TEST_F(LightCyclerTest, AZoneRampsTheLightUpAndALaterEventCancelsAWaitingOne) {
    const SceneObject& lamp = spawn(R"(<object><SpriteRenderer/>
      <SpriteLightColorCycler amplitude="0">
        <triggerEventList TriggerList="Off" delay="1" alterColor="true" color="#000000"/>
        <triggerEventList TriggerList="On" alterOffset="true" offset="1" alterTimeToGetFullOffset="true"
                          TimeToGetFullOffset="2"/>
      </SpriteLightColorCycler>
      <repeat each="On, Off"><object name="$item"><TriggerScript/></object></repeat>
    </object>)");
    runFrames(1);
    // Both zones fire before a frame runs. The first event would turn the lamp black after a
    // second, but the second replaces it while it waits and raises the offset to 1 over two
    // seconds.
    named("Off").get<TriggerScript>().m_callbackOnTrigger.emit();
    named("On").get<TriggerScript>().m_callbackOnTrigger.emit();
    runSeconds(1);
    // Halfway up the ramp. With an amplitude of 0 the wave adds nothing, so alpha is the offset
    // itself.
    EXPECT_NEAR(lamp.get<SpriteRenderer>().color.a, 0.5f, 0.01f);
    runSeconds(2);
    // The ramp is complete, and the white shows that the cancelled black never came.
    EXPECT_EQ(lamp.get<SpriteRenderer>().color, Color::white());
}

}  // namespace
}  // namespace tq
