/*
 * Steps the controller once a frame and keeps track of which screen is up. A frame passes through
 * input, camera, parallax and compass, in that order. `setCurrentScreen` changes the current
 * screen, the previous one and the frame of the change together, so that the three accessors in
 * the header agree. The static helpers use no controller state.
 */
#include "core/GameController.h"

#include "core/helpers/StringExtensions.h"
#include "core/hud/MessageText.h"
#include "core/hud/TimerScript.h"
#include "core/hud/Toast.h"
#include "levelfiles/ProceduralLevelSerializer.h"
#include "menus/navigation/ToolCanvasScript.h"
#include "menus/panels/TQTitleMeshScript.h"
#include "objects/sky/SunScript.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/scene/Fields.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/graphics/Text.h"
#include "terrain/builders/PolygonMesh.h"
#include "terrain/voxel/VoxelMap.h"

namespace tq {

REGISTER_COMPONENT(GameController);

// Run-time state such as `global`, `rocket` or `currentScreen_` is not listed. A new member that
// has to go through `Fields` must be added here too.
void GameController::fields(Fields& f) {
    FIELDS(f, IsAmazonBuild, isDebug, debugVersion, versionText, FPSCounter, hideMouseCursorAfterInactivityTime);
    FIELDS(f, ToolCanvas, tqTitleMeshScript, toast, messageText, Timer, canvasScaler, UICanvasWorldSpace, CompassText);
    FIELDS(f, GeneratorEditorMap, proceduralLevelSerializer, FollowObjectEditMode, generatorEditorLevelPackId);

    FIELDS(f, prefabRocketUsual, prefabRocketCosmic, prefabRocketTelekinetic, prefabRocketRainbow, prefabRocketSteam,
           prefabRocketAngel);
    FIELDS(f, prefabLevelMenu, prefabLevelMenuWithLights, prefabLevelMenu3D);
    FIELDS(f, landingPSprefab, UIHintPrefab, BlockyNumbersTimerPrefab, PlatformAmbientImitationMaterial);
    FIELDS(f, triggerExplosionEvilPrefab, triggerExplosionGoodPrefab, triggerExplosionEvil3DPrefab,
           triggerExplosionGood3DPrefab);

    FIELDS(f, CameraUIWorldSpaceForeground, SpriteLightCamera, cameraZPosition, camerPaddingForRocket);
    FIELDS(f, CameraStandartSize, cameraStandartSizePCMultiplier, cameraCloseUpSize, cameraMenuSize,
           cameraWorkshopSize);
    FIELDS(f, cameraDefaultSpeed, cameraMenuSpeed, camSettingsPosition, camLevelSelectPosition, camWorkshopPosition);
    FIELDS(f, shakeDuration, shakeSpeed, shakeMagnitude);

    FIELDS(f, sunScriptEarth, sunScriptMars, sunScriptFourthCh, bckgListMountainsEarth, bckgListMountainsMars);
    FIELDS(f, mistObjs, bckgBirds, bottomRectEarth, bottomRectMars, CloudsBottomTiling);
    FIELDS(f, backgroundPlaneParent, backgroundPlane1, backgroundPlane2, backgroundPlane3, backgroundPlane4,
           backgroundPlane5, skyObject);
    FIELDS(f, backgroundPlaneParentFourthCh, backgroundPlane1FourthCh, backgroundPlane2FourthCh,
           backgroundPlane3FourthCh, backgroundPlane4FourthCh, backgroundPlane5FourthCh, skyObjectFourthCh);
    FIELDS(f, backgroundPlaneParentEditorGenerator, backgroundPlane5EditorGenerator, skyObjectEditorGenerator);
}

void GameController::update() {
    // A controller other than the one in `instance` stays idle, so input and camera are not
    // stepped twice in a frame.
    if (instance.get() != this)
        return;
    // Input goes first, so that whatever it changes is in place when the camera takes its step for
    // this frame.
    handleInput();
    UpdateCamera();
    updateParallax();
    updateCompass();
}

void GameController::setCurrentScreen(ScreenType screen) {
    // Setting the screen that is already up counts as a change too: `prevScreen_` then equals
    // `currentScreen_`.
    prevScreen_ = std::exchange(currentScreen_, screen);
    screenLastFrameChange_ = Time::frameCount();
}

// `action` is taken by value because the coroutine outlives the call: its frame holds the function
// until the wait is over. Whatever the function captured by reference must last as long.
Routine GameController::CallActionAfterDelayNumberOfFramesCoroutine(int delayFrames, std::function<void()> action) {
    co_await waitFrames(delayFrames);
    action();
}

void GameController::SetActiveListOfGameObjects(const std::vector<Ref<SceneObject>>& objects, bool activate) {
    // Empty entries are skipped, so a list may have gaps.
    for (const Ref<SceneObject>& listed : objects)
        if (listed)
            listed->setActive(activate);
}

std::string GameController::FirstLetterToUpper(std::string_view str) {
    return StringExtensions::FirstLetterToUpper(str);
}

std::string GameController::FirstLetterOfEachToUpper(std::string_view str) {
    return StringExtensions::FirstLetterOfEachToUpper(str);
}

}  // namespace tq
