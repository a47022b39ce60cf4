/*
 * Checks what the camera shows and what depends on it: zoom, moves, shaking, background layers,
 * the compass and the blur. The tests set a state on game(), let a number of frames or seconds
 * pass and compare positions with values worked out by hand. Changes take effect in the frames
 * that follow, so a check made before any frame has run would mostly see the old state.
 */
#include "core/ControllerTest.h"
#include "objects/screen/BlurOptimizedScript.h"
#include "objects/sky/SunScript.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Template.h"
#include "platform/ui/graphics/Text.h"

namespace tq {
namespace {

class View : public ControllerTest {
protected:
    View() { startOnPlainLevels(); }

    static Vec2 camera() { return game().object().position2D(); }

    // Clears the camera padding as well, so that the camera settles on the position itself and the
    // expected values need no offset.
    static SceneObject& spot(Vec2 position) {
        SceneObject& object = scene().create("Spot");
        object.setPosition(position);
        game().cameraPadding = {};
        return object;
    }

    void lookAt(Vec2 position) {
        game().cameraFocusObject = spot(position);
        runFrames(1);
    }
};

TEST_F(View, ShowsThePlayfieldAtOneSizeInEitherProjectionAndOrientation) {
    for (const char* level : {"01-02", "04-01"}) {
        fly(level);
        play("resize 1920x1080");
        // The shorter side of the window shows 2 * 20.7 = 41.4 units: the height in landscape, the
        // width in portrait.
        EXPECT_NEAR(game().cam->visibleRect().size().y, 2 * 20.7f, 0.05f) << level;
        play("resize 1080x1920");
        EXPECT_NEAR(game().cam->visibleRect().size().x, 2 * 20.7f, 0.05f) << level;
    }
    EXPECT_FALSE(game().cam->orthographic);
}

TEST_F(View, AMoveRunsAtItsSpeedAndArrivesWithItsSize) {
    lookAt({0, 0});
    const float startSize = game().currentLandscapeCameraSize;
    game().setCameraMovingToObject(spot({10, 0}), startSize + 8, 20);
    runSeconds(0.25);
    // 10 units at speed 20 take 0.5 seconds, so after 0.25 the camera is at 5 and the size has
    // grown by 4 of its 8. The next 0.28 seconds carry it just past the end.
    EXPECT_NEAR(camera().x, 5, 0.01f);
    EXPECT_NEAR(game().cam->orthographicSize, startSize + 4, 0.01f);
    runSeconds(0.28);
    EXPECT_EQ(game().currentCameraState, GameController::CameraState::FocusOnObject);
    EXPECT_EQ(game().cam->orthographicSize, startSize + 8);
}

TEST_F(View, NeverLooksBelowTheCloudsExceptInTheEditor) {
    game().setCameraMovingToObject(spot({0, -500}), 10, 200);
    runSeconds(0.5);
    EXPECT_EQ(game().currentCameraState, GameController::CameraState::FocusOnObject);
    // The orthographic size is half the height of the view. With size 10 the centre stops 10 above
    // the bottom of the clouds, which puts the lower edge of the picture exactly on it.
    EXPECT_FLOAT_EQ(camera().y, game().cloudsBottomInitialPos.y + 10);

    game().setCurrentScreen(ScreenType::EditorGeneratorEditScreen);
    game().UpdateCamera();
    EXPECT_EQ(camera().y, -500);
}

TEST_F(View, FollowsASteadyFlightInEvenStepsThoughPhysicsRunsSlowerThanTheFrames) {
    fly();
    game().rocket->object().setPosition(Vec2(0, 100));
    runFrames(2);
    // All parts get the same velocity and lose gravity and drag, so that nothing bends or slows
    // the flight and any unevenness comes from the camera.
    for (RigidBody* part : game().rocket->object().findAllInChildren<RigidBody>()) {
        part->velocity = {12, 0};
        part->gravityScale = part->linearDrag = 0;
    }
    runFrames(10);
    for (int frame = 0; frame < 30; ++frame) {
        const float before = camera().x;
        runFrames(1);
        // At 60 frames a second 12 units per second make 0.2 a frame. A camera that took the bare
        // physics positions would stand still in some frames and jump in others.
        EXPECT_NEAR(camera().x - before, 12.f / 60, 0.005f);
    }
}

TEST_F(View, AShakeStaysWithinItsMagnitudeAndEnds) {
    lookAt({0, 0});
    game().StartShake();
    float furthest = 0;
    EXPECT_TRUE(driver->runUntil(
        [&] {
            furthest = std::max({furthest, std::abs(camera().x), std::abs(camera().y)});
            return !game().isCameraShaking;
        },
        game().shakeDuration + 0.1));
    // The largest swing on either axis must lie between 0.2 and 1.0 of the magnitude: visible, but
    // within its limit.
    EXPECT_NEAR(furthest / game().shakeMagnitude, 0.6f, 0.4f);
    EXPECT_EQ(camera(), Vec2(0));
}

TEST_F(View, TheTimeOfDayCarriesOverEvenThroughTheDark) {
    game().sunScript->curTime = 0.3f * game().sunScript->dayNightLength;
    game().SetBackground(Background::ExperimentalLightBackground, true, true);
    EXPECT_TRUE(game().SpriteLightCamera->object().activeSelf());
    EXPECT_FALSE(game().backgroundPlaneParent->activeSelf());

    game().SetBackground(Background::Mars, true, true);
    EXPECT_EQ(game().sunScript, game().sunScriptMars);
    EXPECT_NEAR(game().sunScript->phase(), 0.3f, 1e-5f);
    EXPECT_FALSE(game().sunScriptEarth->object().activeSelf());
    EXPECT_FALSE(game().SpriteLightCamera->object().activeSelf());

    game().SetBackground(Background::EditorGenerator, true, true);
    game().addFailCountLevel(100, 1);
    // The background of the editor is shown but not stored, so the saved choice is still Mars.
    EXPECT_EQ(saved().activeBckg, Background::Mars);
}

TEST_F(View, LayersLagBehindTheCameraUpToALimit) {
    lookAt({200, 50});
    // The lag grows with the distance and is then held: at 200 the first layer trails by 157.7 /
    // 9, about 17.5, and at -1000 by no more than 175.5 / 9 = 19.5. The fifth layer has no lag.
    EXPECT_NEAR(game().backgroundPlane1->position().x, 200 - 157.7f / 9, 0.001f);
    EXPECT_NEAR(game().backgroundPlane3->position().y, 50 - 50 / (2.25f * 25), 0.001f);
    lookAt({-1000, 0});
    EXPECT_NEAR(game().backgroundPlane1->position().x, -1000 + 175.5f / 9, 0.001f);
    EXPECT_EQ(game().backgroundPlane5->position2D(), camera());
}

TEST_F(View, TheCompassPointsAtTheLandingSiteAndTellsHowFarItIs) {
    fly();
    runSeconds(2);
    const Vec2 body = game().rocket->RocketBody->position2D();
    // Puts the site straight above the body, which is why the arrow must stand at 90 degrees, and
    // runs a frame so that the colour is up to date.
    const auto colorWithSiteAt = [&](float height) {
        game().LandingSite->setPosition(body + Vec2(0, height));
        runFrames(1);
        return game().rocket->compassArrowRenderer->color;
    };
    EXPECT_EQ(colorWithSiteAt(11).a, 0);
    EXPECT_NEAR(colorWithSiteAt(170.5f).r, 0.5f, 0.01f);
    EXPECT_NEAR(game().rocket->compassArrow->angle(), 90, 0.1f);
    EXPECT_NEAR(game().CompassText->object().position().y, body.y + 9.9f, 0.05f);
    EXPECT_EQ(game().CompassText->text(), "170");

    game().global.showCompassSpeed = true;
    runFrames(1);
    EXPECT_EQ(game().CompassText->text(), "170\n0/" + L::secondShort);
    game().rocket->ReplaceRocketBodyWithPieces();
    runFrames(1);
    EXPECT_FALSE(game().CompassText->object().activeSelf());
}

TEST_F(View, TheBlurFadesOnRealTimeAndTheLatestChangeWins) {
    Time::setScale(0);
    game().setBlur(true, 0, 4, 1, 0);
    runSeconds(0.5);
    // Half of a one-second fade from 0 to 4. Game time is stopped by the scale of 0, so the fade
    // can only have advanced on real time.
    EXPECT_NEAR(game().blurOptimized->blurSize, 2, 0.1f);
    EXPECT_FALSE(game().updateBackground);

    game().setBlur(false, 4, 0, 0.35f, 0);
    // Called while the fade to 0 is still pending. If that fade were not dropped, it would end
    // within the second that follows and take the blur away.
    game().setBlur(true);
    runSeconds(1);
    EXPECT_TRUE(game().blurOptimized->enabled());
    EXPECT_EQ(game().blurOptimized->blurSize, game().blurSizeDefault);

    game().setBlur(false);
    EXPECT_TRUE(game().updateBackground);
}

// So that the blurred picture behind a menu is made once.
TEST_F(View, BehindTheBlurTheWorldStandsStillAndGoesOnFromWhereItStopped) {
    SceneObject& world = Template::fromText(R"(<object>
        <Animator><track property="x" curve="0 0, 100 100"/></Animator>
        <object name="Pulse"><TransformSizeCycler amplitude="0.4" frequency="0.5"/></object>
        <object name="Puffs"><ParticleSystem emissionRate="7"/></object>
        <object name="Clock"><Animator realTime="true"><track property="y" curve="0 0, 100 100"/></Animator></object>
      </object>)")
                             .instantiate();
    const SceneObject& pulse = *world.findDescendant("Pulse");
    const auto& puffs = world.findDescendant("Puffs")->get<ParticleSystem>();
    const SceneObject& clock = *world.findDescendant("Clock");
    runFrames(2);
    game().setBlur(true);
    // One frame lets the standstill take hold before the values are noted.
    runFrames(1);
    const float x = world.position().x;
    const float size = pulse.localScale().x;
    const float y = clock.localPosition().y;
    runSeconds(1);
    EXPECT_EQ(world.position().x, x);
    EXPECT_EQ(pulse.localScale().x, size);
    EXPECT_TRUE(puffs.isPaused());
    EXPECT_GT(clock.localPosition().y, y + 0.5f) << "what runs on real time, as the interface does, goes on";

    game().setBlur(false);
    runFrames(1);
    // Had the world moved on unseen during that second, x would now be about 1 further, as its
    // curve runs one unit a second.
    EXPECT_NEAR(world.position().x, x, 0.05f);
    EXPECT_NEAR(pulse.localScale().x, size, 0.05f);
    runSeconds(0.5);
    EXPECT_NEAR(world.position().x, x + 0.5f, 0.1f);
    EXPECT_NE(pulse.localScale().x, size);
    EXPECT_TRUE(puffs.isPlaying());
}

}  // namespace
}  // namespace tq
