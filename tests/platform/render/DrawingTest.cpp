/*
 * Spawns small scenes from text, captures frames and compares their colours and counters with what
 * the scene has to give. The usual view is 20 units and 100 pixels wide, so a unit is five pixels;
 * the fixture's colorAt takes places in the scene, a Bitmap's takes pixels counted from the lower
 * left. Where drawing may leave work out, the picture is also compared with one drawn in full or
 * checked at chosen points. The statistics are read after a capture and belong to that frame.
 */
#include "objects/sky/scenery/FacetWall.h"
#include "objects/sky/scenery/Landforms.h"
#include "platform/base/Assets.h"
#include "platform/render/DrawOrder.h"
#include "platform/render/ImagePass.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/gl/Device.h"
#include "support/PictureTest.h"
#include "terrain/solids/Solid.h"

namespace tq {
namespace {

using DrawingTest = PictureTest;

// In each pair one rule lets the green box win while a later rule speaks for the white one. At -6
// its layer beats the order 9, at -2 its order beats a nearer box, and at 2 it is nearer though
// created first. At 6 only the creation is left to decide.
TEST_F(DrawingTest, SortsByLayerThenOrderThenDistanceThenCreation) {
    spawn(R"(<object>
      <object position="-6 0"><Shape box="2" color="#00FF00" sortingLayer="Rocket"/><Shape box="2" sortingOrder="9"/></object>
      <object position="-2 0"><Shape box="2" color="#00FF00" sortingOrder="1"/></object>
      <object position="-2 0 -1"><Shape box="2"/></object>
      <object position="2 0 -1"><Shape box="2" color="#00FF00"/></object>
      <object position="2 0"><Shape box="2"/></object>
      <object position="6 0"><Shape box="2"/><Shape box="2" color="#00FF00"/></object>
    </object>)");
    for (const float x : {-6.f, -2.f, 2.f, 6.f})
        EXPECT_THAT(colorAt(x, 0), IsColor(0, 1, 0)) << x;
}

// The boxes stand at 0, 4, 8, 12 and so on, and the view ends at 10, so three are drawn. The
// second has its own material of (1, 0, 1), which times the ambient (0.5, 1, 1) gives (0.5, 0, 1),
// and must still share the draw call.
TEST_F(DrawingTest, TintsAndMaterialCopiesShareOneBatchAndUnseenObjectsAreCulled) {
    const SceneObject& row = spawn(R"xml(<object><repeat count="50">
      <object position="$(i * 4) 0"><Shape box="2" material="ambient"/></object>
    </repeat></object>)xml");
    row.children()[1]->get<Renderer>().ownMaterial().setColor({1, 0, 1, 1});
    setGlobalColor("_AmbientImitation", {0.5f, 1, 1, 1});
    display().antialiasing = 0;

    EXPECT_THAT(colorAt(4, 0), IsColor(0.5, 0, 1));
    EXPECT_THAT(colorAt(8, 0), IsColor(0.5, 1, 1));
    EXPECT_EQ(renderSystem().statistics().renderers, 3);
    EXPECT_EQ(renderSystem().statistics().drawCalls, 1);
}

TEST_F(DrawingTest, CountsWhatAFrameDraws) {
    spawn(R"(<object>
      <object position="-4 0"><Shape box="2"/></object>
      <object position="4 0"><Shape box="4 2" color="#FFFFFF/0.5"/></object>
      <object position="40 0"><Shape box="2"/></object>
    </object>)");
    // The box at 40 is out of view and adds neither vertices nor pixels. Four samples do not
    // multiply the count of pixels, but cost one pass over the full screen.
    for (const auto& [samples, passes] : {std::pair{0, 0}, std::pair{4, 1}}) {
        display().antialiasing = samples;
        renderSystem().captureFrame();
        const DrawStatistics& drawn = renderSystem().statistics();
        EXPECT_EQ(drawn.vertices, 8) << samples;
        EXPECT_NEAR(drawn.pixels, 10 * 10 + 20 * 10, 1) << samples;
        EXPECT_EQ(drawn.fullScreenPasses, passes) << samples;
    }
}

TEST_F(DrawingTest, TheSkirtOfOpaqueScenerySparesDrawingTheSkyBehindIt) {
    SceneObject& sky = spawn(R"(<object><Shape box="20" material="worlds/sky" sortingLayer="Sky"/></object>)");
    auto& scenery = spawn(R"(<object position="0 -2"><Landforms material="worlds/scenery" sortingLayer="Backdrop">
                               <row profile="0 1, 1 0" width="4" height="2" span="40" skirt="6"/>
                             </Landforms></object>)")
                        .get<Landforms>();
    const auto drawn = [&] {
        const Bitmap picture = renderSystem().captureFrame();
        return std::pair(picture, renderSystem().statistics().pixels);
    };
    const auto [covering, pixelsCovering] = drawn();
    // Once blended, the scenery can hide nothing, and the sky is drawn behind it too. The skirt is
    // 30 rows of 100 pixels, so about 3000 are at stake, and more than 1666 must be spared.
    scenery.ownMaterial().blend = Blend::Alpha;
    const double pixelsBlended = drawn().second;
    EXPECT_GT(pixelsBlended - pixelsCovering, 100 * 100 / 6);  // A band of the view

    scenery.ownMaterial().blend = Blend::Opaque;
    sky.setActive(false);
    const Bitmap alone = drawn().first;
    for (const int y : {11, 25, 39})  // Inside the skirt, which reaches from 10 to 40
        for (const int x : {0, 50, 99})
            EXPECT_EQ(covering.colorAt(x, y), alone.colorAt(x, y)) << x << ", " << y;
    // Above the scenery the sky does show, so the equal colours before were not due to a sky that
    // is missing everywhere.
    EXPECT_NE(covering.colorAt(50, 80), alone.colorAt(50, 80));
}

/// Paints the left half of the view green, and says that it fills the view or not.
class LeftHalf : public Renderer {
public:
    bool claims = true;

    Bounds worldBounds() const override { return {Vec3(-10, -10, 0), Vec3(0, 10, 0)}; }
    // The camera acts on this answer as it stands: true from something that covers half the view
    // leaves old pixels in the other half, which is how the test sees that no clearing took place.
    bool fillsView(const Camera&) const override { return claims; }
    void draw(Painter& painter) override {
        const std::uint32_t green = Color(0, 1, 0, 1).packed();
        const std::array corners{Vertex{{-10, -10, 0}, green}, Vertex{{-10, 10, 0}, green}, Vertex{{0, 10, 0}, green},
                                 Vertex{{0, -10, 0}, green}};
        painter.quads(corners, paint());
    }
};

// Where something paints every pixel anyway, the camera does not clear them first.
TEST_F(DrawingTest, WhatFillsTheViewSparesClearingItsColour) {
    camera.backgroundColor = Color(1, 0, 0, 1);
    SceneObject& blue = spawn(R"(<object><Shape box="20" color="#0000FF"/></object>)");
    // Leaves a blue picture behind. Afterwards the uncovered half is blue if the frame was not
    // cleared and red if it was.
    renderSystem().captureFrame();
    blue.setActive(false);
    LeftHalf& half = spawn("<object/>").add<LeftHalf>();
    EXPECT_THAT(colorAt(-5, 0), IsColor(0, 1, 0));
    EXPECT_THAT(colorAt(5, 0), IsColor(0, 0, 1));  // What the frame before left
    half.claims = false;
    EXPECT_THAT(colorAt(5, 0), IsColor(1, 0, 0));
}

TEST_F(DrawingTest, TheSkyAndAnOpaqueWallOfFacetsFillTheView) {
    const Camera& other = spawn(R"(<object position="0 0 -10"><Camera orthographicSize="10"/></object>)").get<Camera>();
    const auto fills = [&](std::string_view renderer, const Camera& seen) {
        return spawn(fmt::format("<object>{}</object>", renderer)).get<Renderer>().fillsView(seen);
    };
    // To fill the view, a renderer must cover all of it and let nothing show through. The sky's
    // material covers it even on a shape of size 1. A translucent colour, an additive material or
    // alpha blending lets what was there before shine through, so the clearing is still needed.
    EXPECT_TRUE(fills(R"(<Shape box="1" material="worlds/sky"/>)", camera));
    EXPECT_FALSE(fills(R"(<Shape box="20"/>)", camera));  // Whose corners may lie anywhere
    EXPECT_TRUE(fills(R"(<FacetWall colors="#101010, #303030"/>)", camera));
    EXPECT_FALSE(fills(R"(<FacetWall colors="#101010, #303030"/>)", other));  // It follows the main camera
    EXPECT_FALSE(fills(R"(<FacetWall colors="#101010, #30303080"/>)", camera));
    EXPECT_FALSE(fills(R"(<FacetWall colors="#101010, #303030" material="additive"/>)", camera));

    Renderer& sky = spawn(R"(<object><Shape box="1" material="worlds/sky"/></object>)").get<Renderer>();
    sky.ownMaterial().blend = Blend::Alpha;
    EXPECT_FALSE(sky.fillsView(camera));
}

// The sky's colour at each height, worked out as the sky's shader says it, before the dither.
Vec3 skyAt(Vec3 low, Vec3 high, float height) {
    // Each channel goes from low to high on a curve of its own, and the bend is 0 at both ends.
    // For the low colour (0.9, 0.55, 0.35) used below it is (-0.045, 0.395, 0.725), so at half
    // height the shares of the high colour are about (0.49, 0.6, 0.68).
    const Vec3 bend = Vec3(0.45f) - (low.r - low.b) * Vec3(0.9f, 0.1f, -0.5f);
    return glm::mix(low, high, height + bend * height * (1 - height));
}

TEST_F(DrawingTest, TheSkyRunsFromItsHorizonToItsTopWithinADitherOfItsColours) {
    SceneObject& sky = spawn(R"(<object><Shape box="20" material="worlds/sky" sortingLayer="Sky"/></object>)");
    const Vec3 low(0.9f, 0.55f, 0.35f);
    const Vec3 high(0.1f, 0.25f, 0.8f);
    Material& material = sky.get<Renderer>().ownMaterial();
    material.setColor("_Color", {low.r, low.g, low.b, 1});
    material.setColor("_Color2", {high.r, high.g, high.b, 1});
    const Bitmap picture = renderSystem().captureFrame();

    float largest = 0;
    float sum = 0;
    int changes = 0;
    for (int y = 0; y < picture.size.y; ++y) {
        // Taken at the middle of the pixel. In a picture of 100 rows, row 35 is at 0.355, below
        // the horizon at 0.36, and counts as 0; row 36 gives 0.005 / 0.64 = 0.008, and row 99
        // gives 0.992.
        const float height = std::max((float(y) + 0.5f) / float(picture.size.y) - 0.36f, 0.f) / 0.64f;
        const Vec3 expected = skyAt(low, high, height) * 255.f;
        for (int x = 0; x < picture.size.x; ++x) {
            const Color pixel = picture.colorAt(x, y);
            const Vec3 off = Vec3(pixel.r, pixel.g, pixel.b) * 255.f - expected;
            largest = std::max({largest, std::abs(off.r), std::abs(off.g), std::abs(off.b)});
            sum += off.r + off.g + off.b;
            // Neighbours in a row lie at the same height and would have one colour without the
            // dither, so each difference counted here comes from it.
            changes += x > 0 && pixel != picture.colorAt(x - 1, y);
        }
    }
    // Rounded after the dither of up to half a step either way, and even on the whole.
    EXPECT_LE(largest, 1.05f);
    EXPECT_LT(std::abs(sum) / float(3 * picture.pixels.size()), 0.1f);
    // Below the horizon the colour is the same everywhere, but the dither changes its neighbours.
    EXPECT_GT(changes, picture.size.y * 5);
}

// The forms of a row stand before those of the rows behind them, and its skirt before them all. Where they are opaque,
// the triangles behind them that they paint over wholly are left out, which leaves the picture as it was.
TEST_F(DrawingTest, OpaqueSceneryLeavesOutWhatItsNearerFormsPaintOver) {
    setGlobalColor("_AmbientLight", {1, 1, 1, 1});
    setGlobalColor("_SkyTop", {0.2f, 0.4f, 0.8f, 1});
    setGlobalColor("_SkyHorizon", {0.9f, 0.8f, 0.6f, 1});
    setGlobalColor("_LightSide", {1, 0, 0, 1});
    const auto drawn = [&](Blend blend) {
        SceneObject& scenery = spawn(R"(<object position="0 -8" active="false"><Landforms material="worlds/scenery">
          <row profile="0 1, 0.3 0.7, 0.6 0.4, 1 0" width="6 9" height="10 16" count="4" span="16" roughness="0.9"
               sides="2 5" seed="2" colors="#305070, #80A0C0"/>
          <row profile="0.4 1, 0.8 0.6, 1 0" width="5 8" height="3 6" count="6" span="18" roughness="0.6"
               sides="1 4" seed="3" skirt="3" colors="#C08040, #E0B070"/>
        </Landforms></object>)");
        // The blend is set while the scenery is inactive, so it is not drawn with another one.
        // After the capture it is switched off again, or the second call would draw both.
        scenery.get<Landforms>().ownMaterial().blend = blend;
        scenery.setActive(true);
        const Bitmap picture = renderSystem().captureFrame();
        const double pixels = renderSystem().statistics().pixels;
        scenery.setActive(false);
        return std::pair(picture, pixels);
    };
    // Blended, they are drawn whole; their colours have full alpha either way.
    const auto [whole, pixelsWhole] = drawn(Blend::Alpha);
    const auto [cut, pixelsCut] = drawn(Blend::Opaque);
    EXPECT_LT(pixelsCut, pixelsWhole * 0.95);
    EXPECT_EQ(largestDifference(whole, cut), 0);
}

// A level's own backdrop, a box over the whole view, left the dark world's wall of facets to be drawn under it.
TEST_F(DrawingTest, AnOpaqueShapeInOneColourSparesDrawingWhatLiesWhollyUnderIt) {
    // A grid of 10 by 10 squares fills the view with 100 pixels each; i = 37 stands at (7 * 2 - 9,
    // 3 * 2 - 9) = (5, -3). The squares are small so that some can lie wholly under a cover, which
    // a single large box would not.
    SceneObject& sky = spawn(R"xml(<object><repeat count="100">
      <object position="$(i % 10 * 2 - 9) $(floor(i / 10) * 2 - 9)"><Shape box="2" color="#FF0000" sortingLayer="Sky"/></object>
    </repeat></object>)xml");
    const auto pixelsDrawn = [&] {
        renderSystem().captureFrame();
        return renderSystem().statistics().pixels;
    };
    const double skyAlone = pixelsDrawn();
    struct Case {
        const char* shape;
        bool hides;
    };
    // A box of 12 lies over 36 of the squares, 3600 pixels. The disc and the notched polygon must
    // hide as well. An alpha of 0.99, a second colour even if it is the same, a hole, a stroke or
    // another material each keep a shape from counting as a cover.
    for (const auto& [shape, hides] : {
             Case{R"(<Shape box="12" color="#0000FF"/>)", true},
             Case{R"(<Shape radius="7" color="#0000FF"/>)", true},
             Case{R"(<Shape points="-6 -6, 6 -6, 6 6, 0 0, -6 6" color="#0000FF"/>)", true},
             Case{R"(<Shape box="12" color="#0000FF/0.99"/>)", false},
             Case{R"(<Shape box="12" color="#0000FF" color2="#0000FF"/>)", false},
             Case{R"(<Shape radius="7" inner="1" color="#0000FF"/>)", false},
             Case{R"(<Shape box="12" stroke="6" color="#0000FF"/>)", false},
             Case{R"(<Shape box="12" color="#0000FF" material="unlit"/>)", false},
         }) {
        SceneObject& cover = spawn(fmt::format("<object>{}</object>", shape));
        const Bitmap picture = renderSystem().captureFrame();
        const double both = pixelsDrawn();
        sky.setActive(false);
        // The cover's own pixels are in both counts, so the difference is what was drawn of the
        // sky with the cover over it. At least four squares, 400 pixels, have to be spared before
        // it counts as hiding.
        const double skyUnder = both - pixelsDrawn();
        sky.setActive(true);
        EXPECT_EQ(skyUnder < skyAlone - 400, hides) << shape << ": " << skyUnder << " of " << skyAlone;
        EXPECT_THAT(picture.colorAt(50, 30), IsColor(0, 0, 1)) << shape;
        EXPECT_THAT(picture.colorAt(2, 2), IsColor(1, 0, 0)) << shape;
        cover.destroy();
        runFrames(1);
    }
}

TEST_F(DrawingTest, AWideBlendedLayerCutToWhatIsOpenIsDrawnOnceInEveryPixelOfIt) {
    // With one sample the layer is cut into parts that meet at a row between two pixels' centres, which neither may
    // draw twice or skip; with four, into one part.
    spawn(R"(<object><Shape box="20" color="#FFFFFF/0.5" material="additive" sortingLayer="Sky"/></object>)");
    spawn(R"(<object position="-6 -8"><Shape box="12 8" color="#0000FF"/></object>)");
    // On black the additive layer gives 0.5 where it is drawn once, 1 where it is drawn twice and
    // 0 where it is skipped. The blue box covers the left half up to row 30, so column 25 is
    // checked from row 32 on, and column 75 over its whole height.
    for (const int samples : {0, 4}) {
        display().antialiasing = samples;
        const Bitmap picture = renderSystem().captureFrame();
        for (int y = 0; y < 100; ++y) {
            EXPECT_THAT(picture.colorAt(75, y), IsColor(0.5, 0.5, 0.5)) << samples << " " << y;
            if (y > 31) {
                EXPECT_THAT(picture.colorAt(25, y), IsColor(0.5, 0.5, 0.5)) << samples << " " << y;
            }
        }
    }
}

// The slanted edge runs through the pixel at the centre, so about half its samples are inside.
// With a single sample the pixel is wholly in or out, and the test accepts either.
TEST_F(DrawingTest, AntialiasingSoftensEdges) {
    spawn(R"(<object><Shape points="-10 -10, 10 10, 10 -10"/></object>)");
    display().antialiasing = 4;
    EXPECT_THAT(colorAt(0, 0), IsColor(0.5, 0.5, 0.5));
    display().antialiasing = 0;
    EXPECT_THAT(colorAt(0, 0), testing::AnyOf(IsColor(0, 0, 0), IsColor(1, 1, 1)));
}

// A count on offer is given as it is. Otherwise the next higher one is taken if raising is
// allowed, so 4 out of {2, 8} becomes 8, and if not the next lower, 2. With nothing higher, 8 out
// of {4} falls to 4; with nothing lower the answer is 0, and a wish for 0 stays 0.
TEST(SamplesTest, ACountThatTheDriverLacksIsRaisedUnlessThatIsNotAllowed) {
    struct Case {
        int wanted;
        std::vector<int> offered;
        bool mayRaise;
        int given;
    };
    for (const auto& [wanted, offered, mayRaise, given] : {
             Case{0, {4}, true, 0},
             Case{2, {4}, true, 4},
             Case{2, {4}, false, 0},
             Case{2, {2, 4, 8}, false, 2},
             Case{4, {2, 8}, true, 8},
             Case{4, {2, 8}, false, 2},
             Case{8, {4}, true, 4},
             Case{8, {2, 4}, false, 4},
             Case{2, {}, true, 0},
         })
        EXPECT_EQ(gl::samplesGiven(wanted, offered, mayRaise), given) << wanted << ' ' << mayRaise;
}

// Draws its source through one material, so a test can tell by the colour or shader it sets
// whether the pass has run.
class TintPass : public ImagePass {
public:
    Material material;

    void onRenderImage(RenderTexture& source, RenderTexture* destination) override {
        blit(source, destination, &material);
    }
};

// Into the window, and into the picture that a pass reads.
TEST_F(DrawingTest, InPerspectiveBodiesHideByDistanceButNeverTheFacesBeforeThem) {
    // Things deeper than z = 0 are seen nearer the middle: with the eye at z = -10 the white bar
    // at y = -3, z = 4 shows at -3 * 10 / 14 = -2.1. Red is nearer than blue and wins at the
    // centre, though blue has the higher order. The bar is in a later layer and still vanishes
    // behind red. Green is in an earlier layer, on the very plane of red's front, and red must not
    // paint over it.
    camera.orthographic = false;
    auto& pass = camera.object().add<TintPass>();
    spawn(R"(<object>
      <object position="0 0 1" scale="8 8 2"><MeshRenderer mesh="cube" color="#FF0000" sortingOrder="1"/></object>
      <object position="0 0 6" scale="24 4 2"><MeshRenderer mesh="cube" color="#0000FF" sortingOrder="2"/></object>
      <object position="0 2"><Shape box="2" color="#00FF00" sortingLayer="Behind"/></object>
      <object position="0 -3 4"><Shape box="30 1" sortingLayer="Effects"/></object>
    </object>)");
    for (const bool passing : {false, true})
        for (const int samples : {0, 8}) {
            pass.setEnabled(passing);
            display().antialiasing = samples;
            EXPECT_THAT(colorAt(0, 0), IsColor(1, 0, 0));
            EXPECT_THAT(colorAt(6, 0), IsColor(0, 0, 1));
            EXPECT_THAT(colorAt(0, 2), IsColor(0, 1, 0));
            EXPECT_THAT(colorAt(0, -2.1f), IsColor(1, 0, 0));
            EXPECT_THAT(colorAt(6, -2.1f), IsColor(1, 1, 1));
            // The image pass and the antialiasing cost one pass each, so the rounds count 0, 1, 1
            // and 2.
            EXPECT_EQ(renderSystem().statistics().fullScreenPasses, int(passing) + int(samples > 0)) << samples;
        }
}

TEST_F(DrawingTest, InPerspectiveWhatLiesWhollyBehindTheBodiesIsPaintedOverByThemWithoutTheDepthTest) {
    camera.orthographic = false;
    const SceneObject& scene = spawn(R"(<object>
      <object position="0 0 1" scale="8 8 2"><MeshRenderer mesh="cube" color="#FF0000"/></object>
      <object name="Behind" position="0 0 2"><Shape box="16" color="#00FF00" sortingLayer="Behind"/></object>
      <object name="Within" position="5 0 1"><Shape box="4" color="#0000FF" sortingLayer="Behind"/></object>
      <object name="Before" position="0 2 -1"><Shape box="2" color="#FFFFFF" sortingLayer="Behind"/></object>
    </object>)");
    EXPECT_THAT(colorAt(0, 0), IsColor(1, 0, 0));
    EXPECT_THAT(colorAt(0, -5.5f), IsColor(0, 1, 0));
    EXPECT_THAT(colorAt(3, 0), IsColor(1, 0, 0));
    EXPECT_THAT(colorAt(6, 0), IsColor(0, 0, 1));
    EXPECT_THAT(colorAt(0, 2.2f), IsColor(1, 1, 1));

    std::vector<Renderer*> renderers = scene.findAllInChildren<Renderer>();
    std::map<std::string, bool> tested;
    for (const VisibleRenderer& next : drawOrder(renderers, camera))
        tested[next.renderer->object().name] = next.hiddenBySolids;
    // The body reaches from z = 0 to 2. Behind lies at its back and is painted before it, so the
    // order alone hides it, and Before lies in front, where nothing has to hide it. Within cuts
    // through the middle at z = 1, so there the depth must decide for each pixel.
    EXPECT_FALSE(tested.at("Behind"));
    EXPECT_TRUE(tested.at("Within"));
    EXPECT_FALSE(tested.at("Before"));
}

// The front of a body paints over the walls behind it, so what the front hides of them need not be drawn, though a
// nearer solid makes it meet the depth test; unless their depth must keep something that comes later from showing
// through the front, which leaves no depth of its own.
TEST_F(DrawingTest, InPerspectiveTheFrontOfABodySparesDrawingItsWallsUnlessTheirDepthIsNeeded) {
    camera.orthographic = false;
    std::vector<Renderer*> renderers = spawn(R"(<object>
      <object position="0 0 0"><Solid size="12 12" depth="6" color="#FF0000"/></object>
      <object position="-5 5 -3" scale="2 2 2"><MeshRenderer mesh="cube" color="#0000FF"/></object>
      <object position="-5 5 -5"><Shape box="1" color="#FFFFFF" sortingLayer="Behind"/></object>
    </object>)")
                                           .findAllInChildren<Renderer>();
    // Tells whether something drawn after the walls covers the middle of the view. Places in the
    // order serve as times of drawing, so the index of the walls is what the cover compares. On
    // the way it makes sure that the front does meet the depth test, without which this would be
    // an easier case.
    const auto wallsHidden = [&] {
        const std::vector<VisibleRenderer> order = drawOrder(renderers, camera);
        const auto walls = std::ranges::find_if(
            order, [](const VisibleRenderer& next) { return next.solid && next.renderer->object().name == "Walls"; });
        EXPECT_NE(walls, order.end());
        EXPECT_TRUE(std::ranges::find_if(order, [](const VisibleRenderer& next) {
                        return dynamic_cast<const Solid*>(next.renderer);
                    })->hiddenBySolids);
        return coverOf(order, camera).hides({Vec2(0.45f), Vec2(0.55f)}, static_cast<int>(walls - order.begin()));
    };
    EXPECT_TRUE(wallsHidden());
    EXPECT_THAT(colorAt(0, 0), IsColor(1, 0, 0));

    // Drawn later and lying behind the body, it meets the depth of the walls, which the front may no longer hide.
    SceneObject& later =
        spawn(R"(<object position="0 0 8"><Shape box="30" color="#00FF00" sortingLayer="Effects"/></object>)");
    renderers.push_back(&later.get<Renderer>());
    EXPECT_FALSE(wallsHidden());
}

// White tinted green and then turned gray gives 0.59, the weight of green; the other way round it
// would end up green, so the result shows the order. The first camera sees layer 0 alone and
// leaves the red square to the second, which draws after the passes without clearing, so red stays
// red. The overlay comes on top, held by its clip to the 20 pixels at the lower left.
TEST_F(DrawingTest, PassesRunInOrderAndSpareLaterCamerasAndOverlays) {
    camera.backgroundColor = Color::white();
    camera.cullingMask = {1};
    camera.object().add<TintPass>().material.setColor({0, 1, 0, 1});
    auto& gray = camera.object().add<TintPass>();
    gray.material.shader = "grayscale";
    spawn(R"(<object position="0 0 -10"><Camera clears="false" depth="1" cullingMask="5" orthographicSize="10"/>
               <object layer="5" position="5 5 10"><Shape box="2" color="#FF0000"/></object></object>)");
    renderSystem().addOverlay([](Painter& painter) {
        painter.setClip(Rect{{0, 0}, {20, 20}});
        painter.mesh(*quadMesh(), glm::scale(Mat4(1), Vec3(500)), {nullptr, nullptr, {0, 0, 1, 1}});
    });

    EXPECT_THAT(colorAt(0, 0), IsColor(0.59, 0.59, 0.59));
    EXPECT_THAT(colorAt(5, 5), IsColor(1, 0, 0));
    EXPECT_THAT(colorAt(-8, -8), IsColor(0, 0, 1));
    gray.setEnabled(false);
    EXPECT_THAT(colorAt(0, 0), IsColor(0, 1, 0));

    // With a target of its own, the first camera and its pass draw into the texture, and their
    // green no longer reaches the window.
    camera.targetTexture = std::make_shared<RenderTexture>(IVec2(4));
    EXPECT_THAT(colorAt(0, 0), IsColor(0, 0, 0));
    EXPECT_THAT(camera.targetTexture->readPixels().colorAt(1, 1), IsColor(0, 1, 0));
}

TEST_F(DrawingTest, EveryMaterialDraws) {
    auto& sprite = spawn(R"(<object><SpriteRenderer sprite="disc" size="8"/></object>)").get<SpriteRenderer>();
    for (const std::string& file : assets::list("materials", ".xml")) {
        // The name is what stands between the first slash and the last dot, so
        // materials/worlds/sky.xml would become worlds/sky, the form that scenes use.
        const std::string_view name = std::string_view(file).substr(file.find('/') + 1);
        sprite.material = Material::shared(name.substr(0, name.rfind('.')));
        renderSystem().captureFrame();
        EXPECT_EQ(renderSystem().statistics().renderers, 1) << name;
    }
    EXPECT_FALSE(isShaderUsable("no-such-shader"));
}

TEST_F(DrawingTest, SmoothSpritesThatTheShaderWorksOutLookAsTheirPicturesDo) {
    // Enlarged and shrunk, blended over a colour and added to it.
    spawn(R"(<object>
      <Shape box="20" color="#406080"/>
      <object position="-3 -3"><SpriteRenderer sprite="soft" size="26" color="#FFC060/0.9"/></object>
      <object position="6 6"><SpriteRenderer sprite="soft" size="2.5" material="additive"/></object>
      <object position="0 7"><SpriteRenderer sprite="streak" size="18 5" color="#80FF80" material="light"/></object>
    </object>)");
    const Bitmap workedOut = renderSystem().captureFrame();
    for (const char* name : {"soft", "streak"}) {
        Texture& picture = *Sprite::named(name).texture;
        EXPECT_NE(picture.formula, 0) << name;
        // With a formula other than 0 the shader works the sprite out; 0 makes it read the
        // texture's picture. Both names are changed before the second capture, so the two frames
        // differ in nothing else.
        picture.formula = 0;
    }
    const Bitmap read = renderSystem().captureFrame();

    // Only where the sprite is shrunk tenfold, and its picture blurred so, is it more than 2.
    EXPECT_LE(largestDifference(read, workedOut), 4);
    // The large soft sprite reaches over the centre, so a colour other than the background's shows
    // that the sprites were drawn at all and that the two pictures are not alike for being empty.
    EXPECT_THAT(workedOut.colorAt(50, 50), testing::Not(IsColor(0.25f, 0.375f, 0.5f)));
}

TEST_F(DrawingTest, WithAProgramForEachWayOfDrawingThePictureStaysTheSame) {
    // Bodies in perspective meet depth, which the rest do not; one of them blends.
    camera.orthographic = false;
    spawn(R"(<object>
      <object position="0 0 1" scale="8 8 2"><MeshRenderer mesh="cube" color="#FF0000"/></object>
      <object position="5 0 1" scale="4 4 2"><MeshRenderer mesh="cube" color="#00FF0080"/></object>
      <object position="0 6"><Shape box="4" color="#0000FF"/><SpriteRenderer sprite="disc" size="3"/></object>
    </object>)");
    const Bitmap shared = renderSystem().captureFrame();

    gl::Device& device = gl::device();
    device.setProgramForEachWay(true);
    const Bitmap separate = renderSystem().captureFrame();
    EXPECT_EQ(separate.pixels, shared.pixels);

    const gl::Program& flat = device.program("flat", {.pass = 9});  // Drawn in no way yet
    const gl::DrawWay opaque{};
    const gl::DrawWay blended{.blend = Blend::Alpha, .target = 4};
    // The first way of drawing that is asked for takes the program itself, and a different way
    // gets a twin with the same shader. Asking again must return the same twin, which is why
    // addresses are compared, or each draw would build a new program.
    EXPECT_EQ(&device.programFor(flat, opaque), &flat);
    const gl::Program& twin = device.programFor(flat, blended);
    EXPECT_NE(&twin, &flat);
    EXPECT_EQ(&device.programFor(flat, blended), &twin);
    EXPECT_EQ(twin.shader(), "flat");
}

TEST(TextureTest, PartialWritesShowAndOutliveTheRun) {
    const auto atlas = std::make_shared<Texture>(IVec2(3, 2), Texture::Format::Alpha);
    atlas->filterMode = FilterMode::Point;
    // Each round has an engine of its own, while the atlas lives through both. In the second,
    // column 2 is still black until it is written, but column 0 is white from the first round, so
    // the texture has to bring its contents along to the new graphics. The picture is as large as
    // the atlas, one pixel for each texel.
    for (const int column : {0, 2}) {
        Engine engine;
        display().setDrawableSize({3, 2});
        useOffscreenGraphics();
        renderSystem().addOverlay([&](Painter& painter) {
            const Mat4 screen = glm::scale(glm::translate(Mat4(1), {1.5f, 1, 0}), {3, 2, 1});
            painter.mesh(*quadMesh(), screen, {nullptr, atlas.get(), Color::white()});
        });
        EXPECT_THAT(renderSystem().captureFrame().colorAt(column, 1), IsColor(0, 0, 0));
        atlas->write({column, 1}, {1, 1}, std::array<std::uint8_t, 1>{255});

        const Bitmap picture = decodePng(encodePng(renderSystem().captureFrame()));
        EXPECT_THAT(picture.colorAt(column, 1), IsColor(1, 1, 1));
        EXPECT_THAT(picture.colorAt(0, 1), IsColor(1, 1, 1));
        EXPECT_THAT(picture.colorAt(0, 0), IsColor(0, 0, 0));
    }
    // Columns run from 0 to 2, so a write at 3 lies outside and must be refused, not cut off
    // without a word.
    EXPECT_THROW(atlas->write({3, 0}, {1, 1}, std::array<std::uint8_t, 1>{}), Error);
    EXPECT_THROW(decodePng("not a picture"), Error);
}

}  // namespace
}  // namespace tq
