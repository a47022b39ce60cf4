#include "core/GameController.h"
#include "core/input/VehicleControls.h"
#include "core/rocket/RocketScript.h"
#include "platform/input/Input.h"
#include "platform/system/Display.h"

namespace tq {
namespace {

/// What the player asks for in one frame.
struct Controls {
    bool left = false;
    bool right = false;
    bool legs = false;
};

/// With manual legs, the middle of the screen is their button.
void pressScreen(Controls& controls, Vec2 point, bool justBegan, bool manualLegs) {
    const float leftLimit = manualLegs ? 0.35f : 0.5f;
    const float rightLimit = manualLegs ? 0.65f : 0.5f;
    const float x = point.x / float(display().width());
    if (x <= leftLimit)
        controls.left = true;
    else if (x > rightLimit)
        controls.right = true;
    else if (justBegan)
        controls.legs = true;
}

Controls readControls(const GameController& game) {
    const InputState& in = input();
    // Only a press counts: a cursor that merely rests on the pause button must not lock the keys.
    const bool pointerDown = in.held(MouseButton::Left) || !in.touches().empty();
    if (pointerDown && game.IsPointerOverUIBackOrPauseButtonObject(in.pointerPosition()))
        return {};

    Controls controls{
        .left = in.held(Key::A) || in.held(Key::LeftArrow) || game.GamePadLeftTurn || game.GamePadLeftTurnStick < 0 ||
                game.GamePadRightTurnStick < 0,
        .right = in.held(Key::D) || in.held(Key::RightArrow) || game.GamePadRightTurn ||
                 game.GamePadLeftTurnStick > 0 || game.GamePadRightTurnStick > 0,
        .legs = in.pressed(Key::E) || in.pressed(Key::Space) ||
                game.vehicleControls->Gameplay.ManualLegDeployment.triggered(),
    };
    const bool manualLegs = game.global.legDeployment == LegDeployment::Manual;
    for (const Touch& touch : in.touches())
        if (touch.isDown())
            pressScreen(controls, touch.position, touch.phase == TouchPhase::Began, manualLegs);
    if (in.held(MouseButton::Left))
        pressScreen(controls, in.pointerPosition(), in.pressed(MouseButton::Left) && in.touches().size() < 2,
                    manualLegs);
    return controls;
}

/// Lets through only the engines that the present step teaches. Returns whether the player has done that step.
bool gateForTutorial(const GameController& game, Controls& engines) {
    using enum GameController::TutorialStep;
    const Controls wish = engines;
    const GameController::CameraState camera = game.currentCameraState;
    switch (game.currentTutorialStep) {
    case TouchLeftSide:
    case TouchRightSide: {
        // The prompts for keys name an engine, those for touch a side of the screen.
        const bool crossed = game.global.controlsInverse && !game.IsPC;
        const bool teachesLeft = (game.currentTutorialStep == TouchLeftSide) != crossed;
        (teachesLeft ? engines.right : engines.left) = false;
        return engines.left || engines.right;
    }
    case CanTurnOnBothEngines: engines.left = engines.right = false; return wish.left && wish.right;
    case LandHereCameraClose:
        engines.left = engines.right = false;
        return (wish.left || wish.right) && camera == GameController::CameraState::FocusOnObject;
    case LandHereCameraUsual:
        if (camera == GameController::CameraState::MovingToObject)
            engines.left = engines.right = false;
        break;
    }
    return false;
}

}  // namespace

void GameController::updateFlight() {
    Controls controls = readControls(*this);
    if (global.controlsInverse)
        std::swap(controls.left, controls.right);
    if (isTutorial && gateForTutorial(*this, controls))
        SetNextTutorialStep();

    rocket->setLeftThrust(controls.left);
    rocket->setRightThrust(controls.right);
    if (controls.legs && global.legDeployment == LegDeployment::Manual)
        rocket->setLegsDeployed(!rocket->isLegsDeployed);
}

}  // namespace tq
