/*
 * Plays commands into the running game and checks how the worlds look: the tint that night lays on
 * rocket and ground, the glows after a change of world, the ground at the foot of the view and the
 * legibility of the compass. Some tests read materials and global colours; others capture the
 * picture and count or measure its pixels. Two helpers turn the picture around a label into a
 * contrast ratio.
 */
#include "core/GameController.h"
#include "core/rocket/RocketScript.h"
#include "menus/panels/TQTitleMeshScript.h"
#include "objects/sky/SunScript.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Time.h"
#include "platform/ui/graphics/Text.h"
#include "support/GameTest.h"

namespace tq {
namespace {

class WorldsTest : public GameTest {
protected:
    WorldsTest() { start(); }

    static Color rocketTint() { return game().rocket->rocketBodyMR->material->color(); }
};

/// The relative luminance of a colour on screen, as contrast ratios take it.
float luminance(Color color) {
    // Undoes the sRGB encoding, as luminance adds up light and not stored values: a channel of 0.5
    // is only about 0.21 of full light.
    const auto linear = [](float channel) {
        return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * linear(color.r) + 0.7152f * linear(color.g) + 0.0722f * linear(color.b);
}

/// How the strokes of a label stand out of what lies right around them: the pixels near `centre` within a few steps
/// of its ink against the ring of pixels up to two away from them, each on average, as a contrast ratio.
float contrastOfInk(const Bitmap& picture, IVec2 centre, Color ink) {
    constexpr IVec2 reach{40, 14};
    constexpr float inkTolerance = 0.12f;
    constexpr int ring = 2;
    const auto isInk = [&](int x, int y) {
        const Color pixel = picture.colorAt(x, y);
        return glm::length(Vec3(pixel.r, pixel.g, pixel.b) - Vec3(ink.r, ink.g, ink.b)) < inkTolerance;
    };
    const auto nearInk = [&](int x, int y) {
        for (int dy = -ring; dy <= ring; ++dy)
            for (int dx = -ring; dx <= ring; ++dx)
                if (isInk(x + dx, y + dy))
                    return true;
        return false;
    };
    float strokes = 0, around = 0;
    int strokePixels = 0, aroundPixels = 0;
    // The window stays two pixels inside the picture, so that looking around a pixel never reads
    // beyond its border. A centre far outside leaves an empty range, and the result is 0.
    const IVec2 low = glm::max(centre - reach, IVec2(ring)), high = glm::min(centre + reach, picture.size - ring - 1);
    for (int y = low.y; y <= high.y; ++y)
        for (int x = low.x; x <= high.x; ++x) {
            const float light = luminance(picture.colorAt(x, y));
            // Ink is tested first, so a pixel of a stroke never counts as its own surroundings.
            if (isInk(x, y))
                strokes += light, ++strokePixels;
            else if (nearInk(x, y))
                around += light, ++aroundPixels;
        }
    constexpr int legibleStrokes = 20;
    // Too little ink means that the label is hidden or not where it should be. The 0 then fails
    // any demand for contrast, and the divisions below have something to divide by.
    if (strokePixels < legibleStrokes || aroundPixels == 0)
        return 0;
    // The 0.05 belongs to the contrast formula and keeps black from dividing by zero. Strokes of
    // luminance 1 on 0.1 give 1.05 over 0.15, or 7. The larger goes on top, so light on dark and
    // dark on light count alike.
    const float first = strokes / float(strokePixels) + 0.05f, second = around / float(aroundPixels) + 0.05f;
    return std::max(first, second) / std::min(first, second);
}

TEST_F(WorldsTest, TheNightTintsRocketAndSolidsButDoesNotFollowIntoTheDark) {
    // Midnight takes red away and leaves blue whole. The walls in the depth are not tinted in this
    // world, but they are in the fourth chapter below.
    play("daytime 0");
    EXPECT_LT(rocketTint().r, 0.9f);
    EXPECT_FLOAT_EQ(rocketTint().b, 1);
    EXPECT_NE(globalColor("_AmbientImitation"), Color::white());
    EXPECT_EQ(globalColor("_DepthWallAmbientImitation"), Color::white());

    // The hour is still midnight, so white here means that the change of world itself has reset
    // the tints.
    play("background ExperimentalLightBackground");
    EXPECT_EQ(rocketTint(), Color::white());
    EXPECT_EQ(globalColor("_AmbientImitation"), Color::white());

    play("background FourthChapter\ndaytime 0");
    EXPECT_NE(globalColor("_DepthWallAmbientImitation"), Color::white());

    play("background EditorGenerator");
    EXPECT_EQ(rocketTint(), Color::white());
    EXPECT_EQ(globalColor("_AmbientImitation"), Color::white());
}

TEST_F(WorldsTest, ASkyLeftAtNightHasItsSunWhenItIsEnteredAgainByDay) {
    // The hour changes from midnight to noon while the Earth's sky is out of use. On return it
    // must show the sun for the new hour and not the moon it was left with.
    play("background Earth\ndaytime 0\nbackground Mars\ndaytime 0.5\nbackground Earth");
    EXPECT_TRUE(game().sunScriptEarth->SunGlowObject->activeSelf());
    EXPECT_FALSE(game().sunScriptEarth->MoonGlowObject->activeSelf());
}

TEST_F(WorldsTest, TheSkyLeavesTheTitlesFadeAndThePaintedSkinsAlone) {
    game().RecreateRocket(RocketSkin::RainbowSkin);
    play("wait 0.1");
    // A new material half faded, at a quarter of full opacity. The sky may change its colour but
    // has to keep that alpha, while the rocket in its painted skin stays white altogether.
    TQTitleMeshScript::materialStat = std::make_shared<Material>();
    TQTitleMeshScript::materialStat->setColor(Color::white().withAlpha(0.25f));
    game().sunScript->SetAmbientColor({0, 0, 0.5f, 1});

    EXPECT_EQ(rocketTint(), Color::white());
    // Packed colours are compared, so differences too small for the stored channels do not count.
    EXPECT_EQ(TQTitleMeshScript::materialStat->color().packed(), (Color{0.6f, 0.6f, 1, 0.25f}).packed());
}

TEST_F(WorldsTest, TheBlurStopsTheClock) {
    play("blur true");
    // The time must be exactly the same after a second of blur, and must run on once the blur is
    // gone.
    const float stopped = game().sunScript->curTime;
    play("wait 1");
    EXPECT_EQ(game().sunScript->curTime, stopped);
    play("blur false\nwait 1");
    EXPECT_GT(game().sunScript->curTime, stopped + 0.9f);
}

// With the sky taken away, any gap in the ground or end of a range would show the camera's own colour.
TEST_F(WorldsTest, TheGroundFillsTheFootOfEveryView) {
    for (const std::string_view world : {"Earth", "Mars", "FourthChapter"}) {
        play(fmt::format("background {}", world));
        // The skies are hidden again after each change of world, before anything is captured.
        // Magenta then marks a pixel that nothing has covered.
        game().skyObject->setActive(false);
        game().skyObjectFourthCh->setActive(false);
        game().cam->backgroundColor = {1, 0, 1, 1};
        for (const std::string_view size : {"420x180", "160x360"}) {
            for (const std::string_view place : {"-400 0 11", "400 -60 18", "200 40 60"}) {
                play(fmt::format("resize {}\nlook {}", size, place));
                const Bitmap picture = driver->capture();
                // The first quarter of the pixels is the bottom of the view, in whole rows: 45 of
                // 180 in the wide window and 90 of 360 in the tall one.
                const auto foot = std::span(picture.pixels).first(picture.pixels.size() / 4);
                EXPECT_EQ(std::ranges::count(foot, game().cam->backgroundColor.packed()), 0)
                    << world << ' ' << size << ' ' << place;
            }
        }
    }
}

// Orange over the orange sky of Mars and blue over the dark world's rock were hard to read.
TEST_F(WorldsTest, TheCompassDistanceStandsOutOfEveryWorldNearAndFar) {
    const std::array<std::string_view, 5> worlds{"Earth", "Mars", "ExperimentalLightBackground", "FourthChapter",
                                                 "EditorGenerator"};
    play("level 01-03\nwait 4");
    // With time stopped the rocket stays where it is, so the pictures differ by world, hour and
    // distance alone.
    Time::setScale(0);
    for (const std::string_view world : worlds) {
        for (const float daytime : {0.5f, 0.f}) {
            play(fmt::format("background {}\ndaytime {}", world, daytime));
            for (const float distance : {60.f, 300.f}) {
                // The landing site is put straight above the rocket, and one frame lets the
                // compass take up the new distance before the capture.
                game().LandingSite->setPosition(game().rocket->RocketBody->position2D() + Vec2(0, distance));
                runFrames(1);
                const Bitmap picture = driver->capture();
                const Text& reading = *game().CompassText;
                // The label's place is turned into pixels of this picture, and its own colour
                // tells the ink from the background. A label that cannot be found there gives 0
                // and fails too.
                const IVec2 centre = game().cam->worldToScreen(reading.object().position());
                EXPECT_GE(contrastOfInk(picture, centre, reading.color), 3)
                    << world << " at " << daytime << ", " << distance << " away";
            }
        }
    }
}

}  // namespace
}  // namespace tq
