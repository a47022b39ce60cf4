/*
 * Turns one frame's input into actions: steering during flight, going on after a win or a crash,
 * the back button, and the main menu. InitGamePadControls has to run before handleInput, which
 * uses vehicleControls without a check. Gamepad turns, sticks and the start button arrive through
 * callbacks that write into controller fields, and the polling code reads those fields later.
 */
#include "core/GameController.h"
#include "core/input/VehicleControls.h"
#include "core/rocket/RocketScript.h"
#include "menus/navigation/ToolCanvasScript.h"
#include "platform/input/Input.h"
#include "platform/system/Display.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/events/EventSystem.h"

namespace tq {
namespace {

// The callback keeps a reference to the flag, so the flag must live as long as the connection;
// here both belong to the controller. The flag stays true from performed until canceled.
void follow(Component& owner, InputAction& action, bool& held) {
    action.performed.connect(owner, [&held](Vec2) { held = true; });
    action.canceled.connect(owner, [&held] { held = false; });
}

// Only the horizontal part is kept. Without the reset on release, the last deflection would go on
// steering.
void follow(Component& owner, InputAction& stick, float& sideways) {
    stick.performed.connect(owner, [&sideways](Vec2 value) { sideways = value.x; });
    stick.canceled.connect(owner, [&sideways] { sideways = 0; });
}

/// A key, a gamepad button, or a touch or click beside the interface.
bool wantsToGoOn() {
    const InputState& in = input();
    // A mouse press in the same frame leads to the test below, so a click on the interface does
    // not slip through as a key.
    if ((in.anyKeyboardKeyPressed() || in.anyGamepadButtonPressed()) && !in.anyMouseButtonPressed())
        return true;
    return (in.firstTouchBegan() || in.pressed(MouseButton::Left)) &&
           !GameController::IsPointerOverUIObject(in.pointerPosition());
}

}  // namespace

void GameController::InitGamePadControls() {
    vehicleControls = std::make_shared<VehicleControls>();
    vehicleControls->Enable();
    const VehicleControls::GameplayActions& actions = vehicleControls->Gameplay;
    follow(*this, actions.LeftTurn, GamePadLeftTurn);
    follow(*this, actions.RightTurn, GamePadRightTurn);
    follow(*this, actions.StartButton, GamePadStartButton);
    follow(*this, actions.LeftStick, GamePadLeftTurnStick);
    follow(*this, actions.RightStick, GamePadRightTurnStick);
}

void GameController::handleInput() {
    if (IsPC)
        updateDesktopDevices();

    const bool cancel = vehicleControls->UI.Cancel.triggered();
    // A cancel that the interface has already consumed must not also act as the back button.
    if (cancel && !eventSystem().usedCancel()) {
        if (currentScreen_ == ScreenType::MainMenuScreen)
            Engine::current().quit();
        else
            ToolCanvas->BackButtonTouched();
    }

    if (isPlayScreen(currentScreen_) && rocket) {
        // Controls stay locked while a countdown exists. During it the second branch may still be
        // taken, but advanceOrRestart then finds neither a win nor a crash and does nothing. The
        // frame check keeps the press that opened a screen from also leaving it.
        if (!rocket->isRocketExploded && !isLevelWon && !blockyTimer)
            updateFlight();
        else if (!cancel && screenLastFrameChange_ != Time::frameCount() && wantsToGoOn())
            advanceOrRestart();
    }
    if (currentScreen_ == ScreenType::MainMenuScreen && globalLoaded)
        updateMainMenu();
}

void GameController::updateDesktopDevices() {
    const InputState& in = input();
    // The exchange stores the new position and yields the old one, so this compares two successive
    // frames.
    const bool moved = std::exchange(prevMousePosition_, in.pointerPosition()) != in.pointerPosition();
    if (moved || in.pressed(MouseButton::Left) || in.pressed(MouseButton::Right))
        lastMouseActivity_ = Time::time();
    display().cursorVisible = Time::time() - lastMouseActivity_ < hideMouseCursorAfterInactivityTime;

    const int gamepads = deviceInput().gamepadCount();
    // Plugging in counts as well as unplugging. Play in the editor is not interrupted, as its
    // screen differs.
    if (std::exchange(gamepadNumber_, gamepads) != gamepads && currentScreen_ == ScreenType::PlayScreen)
        ToolCanvas->BackButtonTouched();
}

// A win is tested before a crash, so a rocket that explodes after winning still leads to the next
// level.
void GameController::advanceOrRestart() {
    if (isLevelWon)
        LoadNextLevel(currentLevelPackId, currentLevelId);
    else if (!rocket->isRocketExploded)
        return;
    else if (currentScreen_ == ScreenType::EditorGeneratorPlayScreen)
        SetLevelEditorGenerator(currentScreen_, SetLevelEditorGeneratorMode::LoadLevel, currentLevelId);
    else
        LoadLevel(currentLevelPackId, currentLevelId, false, true);
}

bool GameController::IsPointerOverUIObject(Vec2 screenPoint) {
    return eventSystem().isOverInterface(screenPoint);
}

// Looks at everything under the point, not just the first hit.
bool GameController::IsPointerOverUIBackOrPauseButtonObject(Vec2 screenPoint) const {
    return std::ranges::any_of(eventSystem().raycastAll(screenPoint), [&](const SceneObject* hit) {
        return hit->isInside(ToolCanvas->BackButton->object()) || hit->isInside(ToolCanvas->PauseButton->object());
    });
}

}  // namespace tq
