/*
 * Freezes a running level behind the pause menu and handles the ways out of it: resume, restart,
 * quit, the GIF recorder and the rating panel. pause stores the camera size and whether the
 * play-test button was visible, then hides the prompts, swaps the buttons and stops time;
 * closePauseMenu undoes this, while its callers choose the next screen. Settings and the GIF
 * recorder open on top of the pause with time still stopped. The rating panel has its own pair of
 * methods and slows time instead of stopping it.
 */
#include "menus/navigation/ToolCanvasScript.h"

#include "core/L.h"
#include "core/hud/MessageText.h"
#include "core/hud/TimerScript.h"
#include "core/hud/Toast.h"
#include "core/levels/LevelFittings.h"
#include "core/rocket/RocketScript.h"
#include "menus/Captions.h"
#include "menus/music/MusicManager.h"
#include "menus/panels/RateGamePanelScript.h"
#include "platform/base/EnumNames.h"
#include "platform/render/Camera.h"
#include "platform/ui/CanvasGroup.h"
#include "services/gif/GifRecordPanelScript1_8.h"
#include "services/gif/GifRecordScript.h"

namespace tq {
namespace {

using enum ScreenType;

/// Not quite frozen, so that the fireworks drift on behind the panel.
constexpr float ratePanelTimeScale = 0.001f;

// False on the settings and GIF screens opened from a pause, although time stands still there too.
bool isPaused() {
    return game().CurrentScreen() == PlayPausedScreen || game().CurrentScreen() == EditorGeneratorPlayPausedScreen;
}

void setFrozen(bool frozen) {
    MusicManager::instance->setMusicLowpassed(frozen);
    Time::setScale(frozen ? 0 : 1);
}

// A running stopwatch is paused and a stopped one is hidden; any other mode is left alone.
void putStopwatchAway(TimerScript& timer) {
    if (timer.mode == TimerScript::Mode::Play)
        timer.PauseTimer(true);
    else if (timer.mode == TimerScript::Mode::Stopped)
        timer.Hide();
}

void setPromptsShown(bool shown) {
    if (MessageText::IsActive())
        MessageText::selfObj->setActive(shown);
    // The compass and the hints are drawn over the blur, and would stand sharp behind a menu.
    game().CameraUIWorldSpaceForeground->setEnabled(shown);
    // Which of them is active is the tutorial's business.
    for (const auto& panel : {game().ToolCanvas->TutorialTouchPanel, game().ToolCanvas->TutorialTouchPanel2})
        if (panel)
            panel->get<CanvasGroup>().alpha = shown ? 1 : 0;
}

}  // namespace

void ToolCanvasScript::hideMessages() {
    Toast::Hide(true);
    setPromptsShown(false);
}

void ToolCanvasScript::restoreMessages() {
    Toast::Unhide();
    setPromptsShown(true);
}

void ToolCanvasScript::pause() {
    if (game().rocket)
        game().rocket->DisableThrustSound();
    // ResumeButtonTouched gives this size back to the camera.
    cameraPlaySizeToRemember = game().currentLandscapeCameraSize;
    enterScreen(game().CurrentScreen() == PlayScreen ? PlayPausedScreen : EditorGeneratorPlayPausedScreen);
    // Has to be read before the button is hidden a few lines down; otherwise it would come out
    // false and closePauseMenu would not bring the button back.
    needToReactivatePlayTestLevelButton = PlayTestLevelEditorButton->object().activeSelf();

    hideMessages();
    putStopwatchAway(*game().Timer);
    setShown({PlayTestLevelEditorButton, PauseButton}, false);
    SetPauseMenuButtonsEnabled(true);
    setPauseMenuStrings();
    blurIn();
    setFrozen(true);
}

// Passing false doesn't leave the corner empty: it puts the Back button there, for the screen that
// opens on top or follows. Passing true hides the Back button, since Resume takes its role in the
// menu.
void ToolCanvasScript::SetPauseMenuButtonsEnabled(bool enabled) {
    setShown({SettingsButtonPauseMenu, MenuButton, ResumeButton, RestartButton, RecordGifButton}, enabled);
    if (enabled)
        focusLater(ResumeButton);
    else
        SetBackButtonMode(BackButtonMode::BackButton);
    setShown({BackButton}, !enabled);
}

void ToolCanvasScript::setPauseMenuStrings() {
    setCaption(*SettingsButtonPauseMenu, L::settings);
    setCaption(*ResumeButton, L::resume);
    setCaption(*MenuButton, L::menu);
    setCaption(*RestartButton, L::restart);
    setCaption(*RecordGifButton, L::recordGif);
}

// Leaves the screen type and the camera size as they are. Callers can therefore still tell from
// the current screen which kind of level was paused.
void ToolCanvasScript::closePauseMenu() {
    MusicManager::playClick();
    setFrozen(false);
    restoreMessages();
    hideVersionText();
    blurOut();
    SetPauseMenuButtonsEnabled(false);
    // Must follow SetPauseMenuButtonsEnabled(false), which has just put the Back button in the
    // corner.
    SetBackButtonMode(BackButtonMode::PauseButton);
    setShown({PlayTestLevelEditorButton}, std::exchange(needToReactivatePlayTestLevelButton, false));
}

// Also reached through BackButtonTouched on a paused screen. Play goes on by way of the 3-2-1
// countdown.
void ToolCanvasScript::ResumeButtonTouched() {
    if (!isPaused())
        fail("currentScreen: {}", enumName(game().CurrentScreen()));
    closePauseMenu();
    enterScreen(game().CurrentScreen() == PlayPausedScreen ? PlayScreen : EditorGeneratorPlayScreen);
    game().SetCameraCurrentLandscapeSize(cameraPlaySizeToRemember);
    game().Start321Timer(true);
}

// A chapter level closes the menu first and then loads. An editor level is loaded first, as the
// menu must stay if that fails.
void ToolCanvasScript::RestartButtonTouched() {
    GameController& controller = game();
    if (controller.CurrentScreen() == PlayPausedScreen) {
        closePauseMenu();
        enterScreen(PlayScreen);
        controller.LoadLevel(controller.currentLevelPackId, controller.currentLevelId, false, true);
        return;
    }
    // A file that can no longer be read leaves the player in the pause menu, with the reader's toast over it.
    if (controller.SetLevelEditorGenerator(EditorGeneratorPlayScreen, EditorMode::LoadLevel, controller.currentLevelId))
        closePauseMenu();
}

void ToolCanvasScript::MenuButtonTouched() {
    if (isPaused())
        quitLevel();
}

// Comes from the pause menu or, through the Back button, from the rating panel, so it clears up
// after both. Time may be at 0 or at ratePanelTimeScale and goes back to 1 either way, and a
// RateGamePanel that isn't there is skipped.
void ToolCanvasScript::quitLevel() {
    GameController& controller = game();
    MessageText::Hide();
    setPromptsShown(true);
    hideVersionText();
    SetPauseMenuButtonsEnabled(false);
    setFrozen(false);
    destroyAndForget(RateGamePanel);
    removeHints(*controller.UICanvasWorldSpace);

    if (controller.CurrentScreen() == EditorGeneratorPlayPausedScreen) {
        ReturnToLevelsEditorGeneratorScreen();
    } else {
        enterScreen(LevelsScreen);
        controller.setBlur(true);
        // These buttons are what the player is left with if LevelPackItemTouched refuses the
        // chapter. If it opens, enterListScreen hides them again.
        SetChapterButtonsActive(true, true);
        LevelPackItemTouched(controller.currentLevelPackId);
        // The value is read after the rows were built, so it is the position of the next level to
        // play. For a chapter whose last level is completed, it is still the one kept by
        // LevelItemTouched.
        SetLevelsPanelScrollBarValue(levelsPanelScrollBarValue);
        // The chapter may have closed meanwhile, as when a cloud load brought less progress.
        if (!LevelsPanel)
            enterScreen(LevelPacksScreen);
        controller.LoadLevel(controller.GetLevelMenuPrefab());
        if (controller.isTutorial)
            controller.CloseTutorial();
    }
    MusicManager::instance->setMusic(MusicManager::Music::Intro);
    controller.Timer->Hide();
}

void ToolCanvasScript::OpenGifRecorderPanel() {
    MusicManager::playClick();
    GifRecorderPanel = prefabGifRecorderPanel.instantiate(&object());
    auto& panel = GifRecorderPanel->get<GifRecordPanelScript1_8>();
    panel.cam = game().cam;
    panel.gifRecordScript = game().object().get<GifRecordScript>();
    GifRecorderPanel->setSiblingIndex(0);
    // Must come before enterScreen, which replaces the current screen. The button is bound to the
    // two paused screens, so the value is one of those.
    screenToReturnFromGifScreen = game().CurrentScreen();
    enterScreen(GifRecorderScreen);
    ActivateBackButtonLater();
    SetPauseMenuButtonsEnabled(false);
}

void ToolCanvasScript::CloseGifRecorderPanel() {
    destroyAndForget(GifRecorderPanel);
    SetPauseMenuButtonsEnabled(true);
}

// Returns to the paused screen with time still frozen. It uses setCurrentScreen, not enterScreen,
// so this return isn't reported to analytics.
void ToolCanvasScript::leaveGifRecorder() {
    CloseGifRecorderPanel();
    game().setCurrentScreen(screenToReturnFromGifScreen);
    game().object().get<GifRecordScript>().SetStatusUI();
}

// A second call while the panel is open is ignored, so there is no second panel and no second set
// of handlers.
void ToolCanvasScript::ActivateRateGamePanel() {
    if (game().CurrentScreen() == RateGameScreen)
        return;
    hideMessages();
    SetBackButtonMode(BackButtonMode::BackButton);
    enterScreen(RateGameScreen);
    game().SetCameraSize();
    game().setBlur(true);

    RateGamePanel = prefabRateGamePanel.instantiate(&object());
    const auto& panel = RateGamePanel->get<RateGamePanelScript>();
    bind(*panel.CancelButton, {RateGameScreen}, [this] { closeRatePanel("CancelButton"); });
    bind(*panel.RateGameButton, {RateGameScreen}, [this] {
        // Closing destroys the panel before the rating itself starts. That works because
        // RateButtonTouched is called without a panel object.
        closeRatePanel("RateGameButton");
        RateGamePanelScript::RateButtonTouched();
    });
    focusLater(panel.RateGameButton);
    // The delayed focus above waits in real seconds, so the slowed time doesn't hold it back.
    Time::setScale(ratePanelTimeScale);
}

// Goes straight back to PlayScreen, without a countdown. The music filter needs no reset, as
// opening the panel didn't set it.
void ToolCanvasScript::closeRatePanel(std::string_view answer) {
    MusicManager::playClick();
    game().gaLogEvent("RateGamePanel", answer, "", 1);
    game().setCurrentScreen(PlayScreen);
    destroyAndForget(RateGamePanel);
    Time::setScale(1);
    SetBackButtonMode(BackButtonMode::PauseButton);
    game().setBlur(false);
    restoreMessages();
}

}  // namespace tq
