/*
 * Switches the game between its worlds and keeps their layers in place behind the camera. A switch
 * records the new background, shows or hides what belongs to each world and sets up the cameras;
 * if the world has a sky, that sky then becomes the current one, may take over the time of day,
 * and has its clouds restarted. The parallax update goes by the active background: it turns the
 * camera's position into one lag and gives each layer its share of it.
 */
#include "core/GameController.h"
#include "objects/screen/LanterraImageEffect.h"
#include "objects/sky/SunScript.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Camera.h"
#include "platform/system/Display.h"
#include "terrain/builders/PolygonMesh.h"

namespace tq {
namespace {

/// How the layers of a world lag behind the camera.
struct Parallax {
    Vec2 divisor;     ///< The nearest layer lags by the camera's position over this.
    Vec2 limit;       ///< Beyond it the lag grows at a tenth of the rate,
    Vec2 outerLimit;  ///< and beyond this not at all.

    // The outer limit is compared with the slowed value, not with the camera's position. In the
    // landscape a camera at x = 200 gives 153 + 4.7 = 157.7, and so a lag of 17.5; the lag stops
    // growing at x = 378, where 153 + 22.5 reaches 175.5.
    Vec2 lag(Vec2 camera) const {
        const Vec2 within = glm::clamp(camera, -limit, limit);
        return glm::clamp(within + (camera - within) / 10.f, -outerLimit, outerLimit) / divisor;
    }
};

const Parallax landscapeParallax{{9, 25}, {153, 162.5f}, {175.5f, 187.5f}};
const Parallax depthParallax{{11, 4.5f}, {385, 675}, {412.5f, 679.5f}};

/// The share of the lag that each of the five layers has.
constexpr std::array layerLags{1.f, 1 / 1.5f, 1 / 2.25f, 1 / 2.25f, 0.f};

void placeLayers(const std::array<Ref<SceneObject>, layerLags.size()>& layers, Vec2 camera, Vec2 lag) {
    // A layer with a share of 1 falls behind by the whole lag; one with a share of 0 moves with
    // the camera and so seems infinitely far away.
    for (std::size_t i = 0; i < layers.size(); ++i)
        layers[i]->setPosition(camera - lag * layerLags[i]);
}

SunScript* skyOf(const GameController& game, Background background) {
    switch (background) {
    case Background::Earth: return game.sunScriptEarth.get();
    case Background::Mars: return game.sunScriptMars.get();
    case Background::FourthChapter: return game.sunScriptFourthCh.get();
    default: return nullptr;
    }
}

/// The dark world keeps the time of the world before it.
float timeOfDay(const GameController& game) {
    constexpr float noon = 0.5f;
    const bool dark = game.activeBackground == Background::ExperimentalLightBackground;
    // A background without a sky, such as the editor's, counts as noon.
    const SunScript* sky = skyOf(game, dark ? game.prevBackground : game.activeBackground);
    return sky ? sky->phase() : noon;
}

void showLandscape(bool shown, const std::vector<Ref<PolygonMesh>>& mountains, SceneObject& ground) {
    for (const Ref<PolygonMesh>& mountain : mountains) {
        mountain->object().setActive(shown);
        if (shown)
            mountain->SetColors();
    }
    ground.setActive(shown);
}

void showLayers(GameController& game, Background background) {
    const bool dark = background == Background::ExperimentalLightBackground;
    const bool depth = background == Background::FourthChapter;
    const bool editor = background == Background::EditorGenerator;

    // The fourth chapter keeps these shared planes and clouds and shows its own planes as well.
    game.backgroundPlaneParent->setActive(!dark && !editor);
    game.CloudsBottomTiling->setActive(!dark && !editor);
    showLandscape(background == Background::Earth, game.bckgListMountainsEarth, *game.bottomRectEarth);
    showLandscape(background == Background::Mars, game.bckgListMountainsMars, *game.bottomRectMars);
    game.skyObject->setActive(!depth);
    GameController::SetActiveListOfGameObjects(game.mistObjs, !depth);
    GameController::SetActiveListOfGameObjects(game.bckgBirds, !depth);
    game.backgroundPlaneParentFourthCh->setActive(depth);
    game.backgroundPlaneParentEditorGenerator->setActive(editor);
    // In the dark world and in the editor none of the three matches, so every sky is switched off.
    for (const Background world : {Background::Earth, Background::Mars, Background::FourthChapter})
        skyOf(game, world)->object().setActive(world == background);
}

void setUpCameras(GameController& game, Background background) {
    const bool dark = background == Background::ExperimentalLightBackground;
    game.SpriteLightCamera->object().setActive(dark);
    game.object().get<LanterraImageEffect>().setEnabled(dark);
    game.cam->backgroundColor = Color::black();
    game.SetCameraOrthographic(background != Background::FourthChapter && background != Background::EditorGenerator);
}

void restartClouds(const GameController& game) {
    std::vector<ParticleSystem*> clouds = game.CloudsBottomTiling->findAllInChildren<ParticleSystem>();
    // These are the clouds of the current sky, so `sunScript` has to be replaced before this runs.
    for (const Ref<ParticleSystem>& cloud : game.sunScript->cloudsList)
        clouds.push_back(&*cloud);
    for (ParticleSystem* cloud : clouds) {
        cloud->stop(WithChildren::No);
        cloud->clear(WithChildren::No);
        cloud->play(WithChildren::No);
    }
}

}  // namespace

void GameController::SetBackground(Background bckg, bool setSameRelativeTime, bool checkActiveBackgroundEquality) {
    if (bckg == activeBackground && checkActiveBackgroundEquality)
        return;
    // Has to be read before the exchange below, because it depends on both the active and the
    // previous background. Going from Earth through the dark world to Mars, it still finds Earth's
    // time here.
    const float phase = timeOfDay(*this);
    prevBackground = std::exchange(activeBackground, bckg);
    // The editor's background is not stored, so the saved choice remains the last world outside
    // the editor.
    if (bckg != Background::EditorGenerator) {
        global.activeBckg = bckg;
        Global::Save(global, true, false);
    }

    showLayers(*this, bckg);
    setUpCameras(*this, bckg);
    if (SunScript* sky = skyOf(*this, bckg)) {
        sunScript = sky;
        // The time is carried over as a share of the day, because the lengths may differ: a phase
        // of 0.25 becomes 30 in a day of 120. The fourth chapter keeps its own time.
        if (setSameRelativeTime && bckg != Background::FourthChapter)
            sky->curTime = phase * sky->dayNightLength;
        restartClouds(*this);
        sky->StartMethod();
    } else if (bckg == Background::ExperimentalLightBackground && rocket) {
        // The dark world has no sky to replace it, so `sunScript` is still the one used before.
        sunScript->SetRocketAmbientColor(Color::white());
    }
}

std::optional<Background> GameController::backgroundOfLevelPack(int levelPackId) {
    switch (levelPackId) {
    case 1: return Background::Earth;
    case 2: return Background::Mars;
    case 3: return Background::ExperimentalLightBackground;
    case 4: return Background::FourthChapter;
    default: return std::nullopt;
    }
}

void GameController::updateParallax() {
    const bool depth = activeBackground == Background::FourthChapter;
    const Vec2 camera = object().position2D();
    const Vec2 lag = (depth ? depthParallax : landscapeParallax).lag(camera);
    // The orthographic size is half the height of the view: a size of 10 at an aspect of 1.6 gives
    // a sky of 32 by 20.
    const Vec3 view(2 * cam->orthographicSize * display().aspect(), 2 * cam->orthographicSize, 1);

    placeLayers({backgroundPlane1, backgroundPlane2, backgroundPlane3, backgroundPlane4, backgroundPlane5}, camera,
                lag);
    skyObject->setLocalScale(view);
    if (depth) {
        // Both sets of planes follow the depth lag here, since the shared ones stay visible in
        // this chapter.
        placeLayers({backgroundPlane1FourthCh, backgroundPlane2FourthCh, backgroundPlane3FourthCh,
                     backgroundPlane4FourthCh, backgroundPlane5FourthCh},
                    camera, lag);
        skyObjectFourthCh->setLocalScale(view);
    } else if (activeBackground == Background::EditorGenerator) {
        backgroundPlane5EditorGenerator->setPosition(camera);
        skyObjectEditorGenerator->setLocalScale(view);
    }
}

}  // namespace tq
