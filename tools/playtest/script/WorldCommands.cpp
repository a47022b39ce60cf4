#include "core/GameController.h"
#include "objects/sky/SunScript.h"
#include "platform/scene/Scene.h"
#include "platform/system/Display.h"
#include "platform/ui/Canvas.h"
#include "playtest/pilot/Trial.h"
#include "playtest/script/Script.h"

namespace tq {
namespace {

/// Earth, Mars, ExperimentalLightBackground, FourthChapter or EditorGenerator. The main menu gets that world's level.
const ScriptCommand background("background NAME", [](Script& script, Words& words) {
    const auto world = words.next<Background>();
    game().SetBackground(world, true, true);
    if (game().CurrentScreen() == ScreenType::MainMenuScreen && world != Background::EditorGenerator)
        game().LoadLevel(game().GetLevelMenuPrefab());
    script.driver.runFrames(2);
});

/// 0 is midnight, 0.25 sunrise, 0.5 noon and 0.75 sunset.
const ScriptCommand daytime("daytime FRACTION", [](Script& script, Words& words) {
    SunScript& sky = *game().sunScript;
    sky.curTime = wrap(words.number(), 1) * sky.dayNightLength;
    if (sky.isActiveAndEnabled())
        sky.StartMethod();
    script.driver.runFrames(1);
});

const ScriptCommand blur("blur true|false", [](Script& script, Words& words) {
    game().setBlur(words.next<bool>());
    script.driver.runFrames(1);
});

/// Holds the camera on a point, until the game sends it elsewhere.
void holdCamera(Driver& driver, Vec2 point, float halfHeight) {
    constexpr int framesForCloudsToFollow = 12;
    SceneObject& spot = scene().create("LookSpot");
    spot.setPosition(point);
    game().cameraFocusObject = spot;
    game().cameraPadding = {};
    game().currentCameraState = GameController::CameraState::FocusOnObject;
    game().SetCameraCurrentLandscapeSize(halfHeight);
    driver.runFrames(framesForCloudsToFollow);
}

const ScriptCommand look("look X Y HALFHEIGHT", [](Script& script, Words& words) {
    const Vec2 point = words.point();
    holdCamera(script.driver, point, words.number());
});

/// The whole level in its world, with nothing of the interface.
const ScriptCommand overview("overview", [](Script& script, Words&) {
    constexpr float margin = 1.06f;
    constexpr float roomForProps = 14;
    for (Canvas* canvas : scene().findAll<Canvas>())
        canvas->setEnabled(false);
    game().global.showCompass = false;
    Rect area = levelBounds();
    area.min.y = std::max(area.min.y, game().cloudsBottomInitialPos.y);
    area.max.y += roomForProps;
    holdCamera(script.driver, area.center(), std::max(area.size().y, area.size().x / display().aspect()) / 2 * margin);
});

}  // namespace
}  // namespace tq
