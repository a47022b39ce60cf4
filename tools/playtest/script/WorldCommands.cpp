#include "core/GameController.h"
#include "objects/sky/SunScript.h"
#include "platform/scene/Scene.h"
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
const ScriptCommand look("look X Y HALFHEIGHT", [](Script& script, Words& words) {
    constexpr int framesForCloudsToFollow = 12;
    SceneObject& spot = scene().create("LookSpot");
    spot.setPosition(words.point());
    game().cameraFocusObject = spot;
    game().cameraPadding = {};
    game().currentCameraState = GameController::CameraState::FocusOnObject;
    game().SetCameraCurrentLandscapeSize(words.number());
    script.driver.runFrames(framesForCloudsToFollow);
});

}  // namespace
}  // namespace tq
