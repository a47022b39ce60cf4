#include "core/GameController.h"
#include "core/controller/LevelView.h"
#include "objects/sky/SunScript.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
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

/// Long enough for the clouds to follow the camera.
constexpr int framesToSettle = 12;

const ScriptCommand look("look X Y HALFHEIGHT", [](Script& script, Words& words) {
    const Vec2 point = words.point();
    holdCameraOn(point, words.number());
    script.driver.runFrames(framesToSettle);
});

/// The whole level in its world, with nothing of the interface.
const ScriptCommand overview("overview", [](Script& script, Words&) {
    for (Canvas* canvas : scene().findAll<Canvas>())
        canvas->setEnabled(false);
    game().global.showCompass = false;
    showWholeLevel();
    script.driver.runFrames(framesToSettle);
});

}  // namespace
}  // namespace tq
