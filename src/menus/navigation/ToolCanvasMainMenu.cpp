/*
 * Runs the main menu and the screens that open from it: settings, about, workshop, the ad consent
 * and the panel for settings that failed to load. Opening goes through leaveMainMenuFor, which
 * swaps the menu's buttons for the Back button, and then brings in a panel and moves the camera;
 * the matching leave method returns through showMainMenu and sends the camera back to the rocket.
 * Settings can also be opened from a paused level, so leaving them depends on the previous screen.
 * The global record is saved wherever a choice in it changes.
 */
#include "menus/navigation/ToolCanvasScript.h"

#include "core/L.h"
#include "core/hud/MessageText.h"
#include "core/hud/Toast.h"
#include "core/rocket/RocketScript.h"
#include "menus/Captions.h"
#include "menus/music/MusicManager.h"
#include "menus/panels/AboutPanelScript.h"
#include "menus/panels/FailedLoadSettingsPanelScript.h"
#include "menus/settings/LanguagePanelScript.h"
#include "menus/settings/SettingsPanelScript.h"
#include "menus/settings/SettingsPanelScript1_8.h"
#include "menus/workshop/WorkshopPanelScript.h"
#include "platform/base/EnumNames.h"
#include "platform/ui/CanvasGroup.h"

namespace tq {
namespace {

using enum ScreenType;

// A factor on cameraMenuSpeed, used on the way in and on the way out, so both moves run at half
// the usual speed.
constexpr float workshopCameraSpeed = 0.5f;

}  // namespace

// The captions are set anew on each showing. That is how a language chosen in the settings reaches
// these buttons, since LanguageButtonTouched doesn't touch them.
void ToolCanvasScript::setMainMenuScreen(bool active) {
    setShown({WorkshopButton, SettingsButton, AboutButton, PlayButton}, active);
    if (!active) {
        MessageText::Hide();
        return;
    }
    if (!game().IsPC)
        MessageText::Show(L::tapToProceed, true);
    setCaption(*WorkshopButton, L::workshop);
    setCaption(*SettingsButton, L::settings);
    setCaption(*PlayButton, L::play);
    focusLater(PlayButton);
}

void ToolCanvasScript::showMainMenu() {
    setMainMenuScreen(true);
    setShown({BackButton}, false);
    enterScreen(MainMenuScreen);
    game().SetCameraSize();
}

void ToolCanvasScript::leaveMainMenuFor(ScreenType screen) {
    setMainMenuScreen(false);
    setShown({BackButton}, true);
    enterScreen(screen);
    game().SetCameraSize();
}

void ToolCanvasScript::PlayButtonTouched() {
    leaveMainMenuFor(LevelPacksScreen);
    cameraToSpot(game().camLevelSelectPosition, game().cameraStandartSize());
    SetChapterButtonsActive(true, false);
    fadeIn(chaptersCanvasGroup->object());
    blurIn();
    MusicManager::playClick();
}

// The screen has to be tested before enterScreen replaces it. From a pause the camera stays where
// it is and the pause buttons give way to the Back button.
void ToolCanvasScript::SettingsButtonTouched() {
    if (game().CurrentScreen() == MainMenuScreen) {
        leaveMainMenuFor(SettingsScreen);
        cameraToSpot(game().camSettingsPosition, game().cameraMenuSize);
    } else {
        SetPauseMenuButtonsEnabled(false);
        enterScreen(SettingsScreen);
        game().SetCameraSize();
    }
    ActivateSettingsPanel1_8(true);
    fadeIn(settingsPanelScript1_8->object());
    blurIn();
    ActivateBackButtonLater();
    MusicManager::playClick();
}

void ToolCanvasScript::ActivateSettingsPanel1_8(bool active) {
    settingsPanelScript1_8->object().setActive(active);
    if (!active)
        settingsPanelScript1_8->Close();
}

// From the main menu the camera and the blur are taken back. From a pause the level stays frozen
// and blurred, and the pause buttons return in place of the Back button.
void ToolCanvasScript::leaveSettings() {
    hideVersionText();
    ActivateSettingsPanel1_8(false);

    const ScreenType previous = game().PrevScreen();
    if (previous == MainMenuScreen) {
        showMainMenu();
        cameraBackToRocket();
        blurOut();
    } else if (previous == PlayPausedScreen || previous == EditorGeneratorPlayPausedScreen) {
        // The camera never left the rocket. A move that began now, with time frozen, would end only after the resume,
        // and at the menu's size.
        game().SetCameraSize();
        enterScreen(previous);
        SetPauseMenuButtonsEnabled(true);
    } else {
        fail("prevScreen: {}", enumName(previous));
    }
}

void ToolCanvasScript::AboutButtonTouched() {
    leaveMainMenuFor(AboutScreen);
    SceneObject& panel = prefabAboutPanel.instantiate(SafeAreaTransform.get());
    panel.setSiblingIndex(0);
    aboutPanelScript = panel.get<AboutPanelScript>();
    cameraToSpot(game().camSettingsPosition, game().cameraMenuSize);
    fadeIn(panel);
    blurIn();
    focusLater(aboutPanelScript->tarnwikButton);
    MusicManager::playClick();
}

// The member is cleared before the fade begins, so it no longer points to a panel that is about to
// go; closeFadedPanel disposes of the panel when the fade ends.
void ToolCanvasScript::leaveAbout() {
    showMainMenu();
    blurOut();
    fadeAway(std::exchange(aboutPanelScript, nullptr)->object());
    cameraBackToRocket();
}

void ToolCanvasScript::WorkshopButtonTouched() {
    leaveMainMenuFor(WorkshopScreen);
    game().SetRocketForWorkshopScreen();
    AddWorkshopPanel();
    fadeIn(workshopPanelScript->object());
    cameraToSpot(game().camWorkshopPosition, game().cameraWorkshopSize, workshopCameraSpeed);
    focusLater(workshopPanelScript->usualSkinButton);
    MusicManager::playClick();
}

void ToolCanvasScript::AddWorkshopPanel() {
    workshopPanelScript = prefabWorkshopPanel.instantiate(SafeAreaTransform.get()).get<WorkshopPanelScript>();
    // The skin is copied into the handler, which outlives the loop. Binding to WorkshopScreen also
    // keeps a late touch on a fading panel from reaching RocketSkinButtonTouched, which would find
    // workshopPanelScript null by then.
    for (const WorkshopPanelScript::Choice& choice : workshopPanelScript->choices())
        bind(*choice.button, {WorkshopScreen}, [this, skin = choice.skin] { RocketSkinButtonTouched(skin); });
}

// A skin whose requirements are not met can still be tried on: the rocket and the panel change,
// but the global record does not. leaveWorkshop then rebuilds the rocket from that record, which
// drops the trial.
void ToolCanvasScript::RocketSkinButtonTouched(RocketSkin rocketSkin) {
    MusicManager::playClick();
    if (rocketSkin == workshopPanelScript->chosenRocketType)
        return;
    if (RocketScript::RequirementsForRocketSkinAreMet(rocketSkin)) {
        WorkshopPanelScript::SetGlobalRocketSkin(rocketSkin);
        Global::Save(game().global, true, true);
    }
    workshopPanelScript->chosenRocketType = rocketSkin;
    workshopPanelScript->setButtons();
    game().RecreateRocket(rocketSkin);
    // The rocket has just been made anew, so it needs the same setup for this screen as on
    // entering it.
    game().SetRocketForWorkshopScreen();
}

void ToolCanvasScript::leaveWorkshop() {
    showMainMenu();
    fadeAway(std::exchange(workshopPanelScript, nullptr)->object());
    // Comes before the camera move, which takes its target from the current rocket.
    game().RecreateRocket(game().global.rocketSkin);
    cameraBackToRocket(workshopCameraSpeed);
}

void ToolCanvasScript::SetConsentPersonalizedAdsScreen() {
    enterScreen(ConsentPersonalizedAdsScreen);
    setMainMenuScreen(false);
    AdConsentPanel = prefabAdConsentPanel.instantiate(&object());
}

void ToolCanvasScript::CloseConsentPersonalizedAdsScreen() {
    backFrame_ = Time::frameCount();
    showMainMenu();
    destroyAndForget(AdConsentPanel);
    game().global.consentPersonalizedAdsShown = true;
    Global::Save(game().global, true, true);
}

// Replaces the record in memory only after a successful read. If the folder can't be claimed or
// the read fails, the current record stays, globalLoaded is not touched and the panel remains open
// for another try.
void ToolCanvasScript::TryLoadSettingsAgainButtonTouched() {
    if (!game().claimGameFolder()) {
        Toast::Show(L::gameFolderInUse);
        return;
    }
    std::optional<Global> record = Global::Load(true);
    if (!record) {
        Toast::Show(L::failedLoadSettings);
        if (failedLoadSettingsPanel)
            failedLoadSettingsPanel->get<FailedLoadSettingsPanelScript>().setStrings();
        return;
    }
    game().global = std::move(*record);
    game().globalLoaded = true;
    CloseFailedLoadSettingsPanel();
}

// Takes the record now in memory as the new settings. The flag is set before the panel closes,
// because closing runs doWhenSettingsFinallyLoaded, and the save comes after it.
void ToolCanvasScript::CreateNewSettingsButtonTouched() {
    if (!game().hasGameFolder)
        return;
    game().globalLoaded = true;
    CloseFailedLoadSettingsPanel();
    Global::Save(game().global, true, true);
}

// Without a panel it does nothing, so the follow-up work runs once per panel even if this is
// called again.
void ToolCanvasScript::CloseFailedLoadSettingsPanel() {
    if (!failedLoadSettingsPanel)
        return;
    backFrame_ = Time::frameCount();
    destroyAndForget(failedLoadSettingsPanel);
    setShown({SettingsButton, WorkshopButton, AboutButton}, true);
    game().doWhenSettingsFinallyLoaded();
}

void ToolCanvasScript::LanguageButtonTouched(Language language, SettingsPanelScript& settingsPanScript) {
    const bool isOffered =
        language == Language::EN || language == Language::RU || language == Language::DE || language == Language::JA;
    if (!isOffered || !LanguagePanelScript::switchTo(language))
        return;
    Global::Save(game().global, true, true);
    settingsPanScript.setStrings();
    // The settings may lie over a paused level, and leaveSettings shows the pause buttons again
    // without setting their captions.
    setPauseMenuStrings();
}

}  // namespace tq
