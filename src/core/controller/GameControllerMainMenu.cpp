/*
 * Runs the idle cycle of the main menu: after a while without input the title appears and the
 * buttons fade out, and the next press brings them back. handleInput calls updateMainMenu while
 * the menu is the current screen. The cycle rests on whether the title is active, on the idle time
 * in gameTitleHiddenTime, and on the running fade in menuFade_, which wakeMainMenu resets
 * together.
 */
#include "core/GameController.h"
#include "core/hud/MessageText.h"
#include "menus/navigation/ToolCanvasScript.h"
#include "menus/panels/TQTitleMeshScript.h"
#include "platform/input/Input.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/events/EventSystem.h"

namespace tq {
namespace {

constexpr float idleTimeBeforeTitle = 5;
constexpr float menuFadeTime = 1;
constexpr float titleFadeTime = 2;
constexpr float focusDelay = 0.5f;

/// The four buttons and, if it has something to say, the message line.
std::vector<Ref<SceneObject>> menuObjects(const ToolCanvasScript& menus) {
    // Gathered anew for each call, because the message line may come or go between two frames.
    std::vector<Ref<SceneObject>> objects{menus.AboutButton->object(), menus.SettingsButton->object(),
                                          menus.WorkshopButton->object(), menus.PlayButton->object()};
    if (MessageText::IsActive())
        objects.push_back(MessageText::selfObj);
    return objects;
}

void setMenuAlpha(const ToolCanvasScript& menus, float alpha) {
    for (const Ref<SceneObject>& part : menuObjects(menus))
        part->get<CanvasGroup>().alpha = alpha;
}

// Fades evenly over menuFadeTime: after 0.25 s the alpha is 0.75. The buttons are then deactivated
// and made opaque again, so that whoever activates them next does not find them invisible.
Routine FadeOutMainMenuUI(Ref<ToolCanvasScript> menus) {
    for (float elapsed = 0; elapsed < menuFadeTime; elapsed += Time::deltaTime()) {
        setMenuAlpha(*menus, 1 - elapsed / menuFadeTime);
        co_await nextFrame();
    }
    GameController::SetActiveListOfGameObjects(menuObjects(*menus), false);
    setMenuAlpha(*menus, 1);
}

// F8 and F9 cancel keys and clicks of the same frame, but not a touch or the gamepad. The start
// button is a held state, not a single press.
bool confirmPressed(const GameController& game) {
    const InputState& in = input();
    const bool keyOrClick = in.pressed(Key::Space) || in.pressed(Key::Return) || in.pressed(Key::KeypadEnter) ||
                            in.pressed(MouseButton::Left);
    return (keyOrClick && !in.pressed(Key::F8) && !in.pressed(Key::F9)) || in.firstTouchBegan() ||
           game.GamePadStartButton;
}

}  // namespace

void GameController::updateMainMenu() {
    const InputState& in = input();
    // Read before wakeMainMenu hides the title, so the press that wakes the menu ends at the
    // return below and does not also start play.
    const bool titleShows = tqTitleMeshScript->object().activeSelf();
    if (in.anyKeyPressed() || in.firstTouchBegan()) {
        wakeMainMenu();
        if (titleShows) {
            startRoutine(ToolCanvas->SelectButtonLaterTime(ToolCanvas->PlayButton, focusDelay));
            // Still held in the next frame, it would start play.
            GamePadStartButton = false;
        }
    }
    if (titleShows)
        return;

    // A press that has just worked the back button or led to this screen must not start play as
    // well.
    const bool inputIsSpent = ToolCanvas->BackButtonTouchedThisFrame() || screenLastFrameChange_ == Time::frameCount();
    if (!inputIsSpent && confirmPressed(*this) && !IsPointerOverUIObject(in.pointerPosition())) {
        ToolCanvas->PlayButtonTouched();
    } else if (ToolCanvas->SettingsButton->object().activeSelf() && !in.held(MouseButton::Left) &&
               in.touches().empty()) {
        // Holding the mouse or a finger down halts the idle time without resetting it; only a new
        // press sets it back to 0.
        gameTitleHiddenTime += Time::deltaTime();
        if (gameTitleHiddenTime >= idleTimeBeforeTitle) {
            tqTitleMeshScript->Show(Color::white().withAlpha(0), Color::white(), titleFadeTime, menuFadeTime);
            // Kept so that wakeMainMenu can stop the fade halfway.
            menuFade_ = startRoutine(FadeOutMainMenuUI(ToolCanvas));
            eventSystem().select(nullptr);
        }
    }
}

void GameController::wakeMainMenu() {
    tqTitleMeshScript->Hide();
    gameTitleHiddenTime = 0;
    // Stopped before the buttons return; a fade still running would go on dimming them and finally
    // switch them off.
    menuFade_.stop();
    SetActiveListOfGameObjects(menuObjects(*ToolCanvas), true);
    setMenuAlpha(*ToolCanvas, 1);
}

}  // namespace tq
