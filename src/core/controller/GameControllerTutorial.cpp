/*
 * Runs the tutorial as a chain of five steps held in `currentTutorialStep`. SetLevelAsTutorial
 * enters the first step, each call of SetNextTutorialStep moves on by one, and the call after the
 * last step closes the tutorial. A step decides which touch panels are on, where the camera looks
 * and what prompt is shown. The two panels belong to the tool canvas and are replaced at each
 * beginning.
 */
#include "core/GameController.h"
#include "core/L.h"
#include "core/hud/MessageText.h"
#include "core/hud/TimerScript.h"
#include "core/rocket/RocketScript.h"
#include "menus/navigation/ToolCanvasScript.h"
#include "platform/ui/RectTransform.h"

namespace tq {
namespace {

// A panel is as wide as the screen and scaled down, so its pivot says which side it covers.
const Vec2 leftEdge(0, 0.5f);
const Vec2 rightEdge(1, 0.5f);
// Each panel shrinks towards its own edge to 0.4 of the width, which leaves 1 - 2 * 0.4 = 0.2 of
// the screen free in the middle.
const Vec3 scaleForBothSides(0.4f, 1, 0);

const Vec3 landingSitePadding(0, 3, 0);

std::string keyPrompt(const std::string& engine, bool leftKeys) {
    return L::parenthesized(GameController::FirstLetterToUpper(engine),
                            leftKeys ? L::leftThrustTurningHintPC : L::rightThrustTurningHintPC);
}

std::string promptOf(const GameController& game) {
    using enum GameController::TutorialStep;
    // Inverse controls act differently by platform: a key prompt keeps the engine and names the
    // other keys, while a touch prompt keeps the side and names the other engine.
    const bool inverse = game.global.controlsInverse;
    switch (game.currentTutorialStep) {
    case TouchLeftSide:
        if (game.IsPC)
            return keyPrompt(L::turnOnLeftThrust, !inverse);
        return inverse ? L::touchLeftScreenRightThrust : L::touchLeftScreenLeftThrust;
    case TouchRightSide:
        if (game.IsPC)
            return keyPrompt(L::turnOnRightThrust, inverse);
        return inverse ? L::touchRightScreenLeftThrust : L::touchRightScreenRightThrust;
    case CanTurnOnBothEngines:
        return game.IsPC ? GameController::FirstLetterToUpper(L::turnOnBothEngines) : L::touchBothSidesTutorial;
    case LandHereCameraClose: return L::landRocketHere;
    case LandHereCameraUsual: break;
    }
    return L::landRocketLandingPlatform;
}

SceneObject& makePanel(ToolCanvasScript& menus) {
    SceneObject& panel = menus.prefabTutorialTouchPanel.instantiate(&menus.object());
    panel.setSiblingIndex(0);
    RectTransform::of(panel).pivot = leftEdge;
    return panel;
}

void removePanels(ToolCanvasScript& menus) {
    // Each reference is emptied before its panel is destroyed, so calling this again, or with no
    // panels made, does nothing.
    for (Ref<SceneObject>* panel : {&menus.TutorialTouchPanel, &menus.TutorialTouchPanel2})
        if (const Ref<SceneObject> old = std::exchange(*panel, nullptr))
            old->destroy();
}

}  // namespace

void GameController::SetLevelAsTutorial() {
    isTutorial = true;
    currentTutorialStep = TutorialStep::TouchLeftSide;
    // A won tutorial leaves its panels behind, narrowed and switched off.
    removePanels(*ToolCanvas);
    ToolCanvas->TutorialTouchPanel = makePanel(*ToolCanvas);
    ToolCanvas->TutorialTouchPanel2 = makePanel(*ToolCanvas);
    // The second panel waits for the step that needs both sides; until then the first one serves
    // alone.
    ToolCanvas->TutorialTouchPanel2->setActive(false);
    MessageText::Show(promptOf(*this), false);
}

void GameController::SetNextTutorialStep() {
    using enum TutorialStep;
    // Outside a tutorial the call has no effect, so callers need not check.
    if (!isTutorial)
        return;
    const std::vector panels{ToolCanvas->TutorialTouchPanel, ToolCanvas->TutorialTouchPanel2};
    switch (currentTutorialStep) {
    case TouchLeftSide:
        currentTutorialStep = TouchRightSide;
        // The first panel moves to the right. The second still has its left pivot, so the next
        // step covers both sides without moving either.
        RectTransform::of(*panels.front()).pivot = rightEdge;
        break;
    case TouchRightSide:
        currentTutorialStep = CanTurnOnBothEngines;
        SetActiveListOfGameObjects(panels, true);
        for (const Ref<SceneObject>& panel : panels)
            panel->setLocalScale(scaleForBothSides);
        break;
    case CanTurnOnBothEngines:
        currentTutorialStep = LandHereCameraClose;
        SetActiveListOfGameObjects(panels, false);
        cameraPadding = landingSitePadding;
        // The camera leaves the rocket for a close look at the landing site; the next step brings
        // it back and restores the padding.
        setCameraMovingToObject(LandingSite, cameraCloseUpSize);
        break;
    case LandHereCameraClose:
        currentTutorialStep = LandHereCameraUsual;
        cameraPadding = camerPaddingForRocket;
        setCameraMovingToObject(rocket->engineBlockGameObject, cameraStandartSize());
        // The clock starts only now, so the time spent on the earlier steps is not counted.
        Timer->StartTimer(true);
        break;
    // Returns rather than breaks, since the call below would bring back the message that closing
    // has just hidden.
    case LandHereCameraUsual: CloseTutorial(); return;
    }
    // The step has already advanced, so the prompt is that of the new step.
    MessageText::Show(promptOf(*this), false);
}

void GameController::CloseTutorial() {
    isTutorial = false;
    removePanels(*ToolCanvas);
    MessageText::Hide();
}

}  // namespace tq
