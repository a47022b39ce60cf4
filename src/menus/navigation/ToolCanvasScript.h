#pragma once

#include "core/GameController.h"
#include "platform/scene/Template.h"

#include <filesystem>
#include <map>

namespace tq {

class AboutPanelScript;
class Button;
class CanvasGroup;
class HardcoreModeDescriptionPanelScript;
class Image;
class LevelEditorGeneratorHintScript;
class LevelEditorGeneratorListItemScript;
class LevelsPanelScript;
class RectTransform;
class Scrollbar;
class SettingsPanelScript;
class SettingsPanelScript1_8;
class WorkshopPanelScript;

/// The navigation controller, `game().ToolCanvas`: it owns the menus on the screen canvas and moves the player between
/// the screens. Its fades and delays run on real time, since the game may be frozen beneath them.
/// Each group of members below is defined in its own file.
class ToolCanvasScript : public Component {
public:
    enum class BackButtonMode { BackButton, PauseButton };
    using EditorMode = GameController::SetLevelEditorGeneratorMode;

    static constexpr float focusDelay = 0.25f;
    static constexpr float fadeInTime = 0.7f;
    static constexpr float fadeOutTime = 0.35f;

    void fields(Fields& f) override;

    // The way back, and what all screens share

    Ref<Button> BackButton, PauseButton;
    Ref<SceneObject> SafeAreaTransform;

    void BackButtonTouched();

    /// True for the rest of a frame in which a screen was left, so that the same press confirms nothing on the next.
    bool BackButtonTouchedThisFrame() const { return backFrame_ == Time::frameCount(); }
    void SetBackButtonMode(BackButtonMode mode);
    void ActivateBackButtonLater();

    /// Switches the screen and tells analytics.
    static void enterScreen(ScreenType screen);

    /// Gives up when the button has gone, or the screen has changed in a later frame.
    static Routine SelectButtonLaterTime(Ref<Button> button, float timeDelay);
    void focusLater(Ref<Button> button);

    /// A group that is fading away for good takes no more input.
    static Routine FadeCanvasGroup(Ref<CanvasGroup> group, float startAlpha, float endAlpha, float duration,
                                   bool destroyWhenFinished);

    // Each kind of button has its usual and chosen looks in its own style, so these three do the same.
    static void SetButtonChosenStyle(Button& button, bool chosen);
    static void SetButtonImageTextChosenStyle(Button& button, bool chosen) { SetButtonChosenStyle(button, chosen); }
    static void SetCheckboxButtonChosenStyle(Button& button, bool chosen) { SetButtonChosenStyle(button, chosen); }

    static void setLoadedLevelAndRocketActive(bool active) { Time::setScale(active ? 1 : 0); }

    // Main menu and side screens

    Ref<Button> PlayButton, SettingsButton, WorkshopButton, AboutButton;  ///< Each has a canvas group.
    Ref<SettingsPanelScript1_8> settingsPanelScript1_8;
    Template prefabAboutPanel, prefabWorkshopPanel, prefabAdConsentPanel, prefabToolFailedLoadSettings,
        prefabTutorialTouchPanel;
    Ref<AboutPanelScript> aboutPanelScript;
    Ref<WorkshopPanelScript> workshopPanelScript;
    Ref<SceneObject> AdConsentPanel, failedLoadSettingsPanel, TutorialTouchPanel, TutorialTouchPanel2;

    void setMainMenuScreen(bool active);
    void PlayButtonTouched();
    void SettingsButtonTouched();
    void ActivateSettingsPanel1_8(bool active);
    void LanguageButtonTouched(Language language, SettingsPanelScript& settingsPanScript);
    void AboutButtonTouched();
    void WorkshopButtonTouched();
    void AddWorkshopPanel();
    void RocketSkinButtonTouched(RocketSkin rocketSkin);
    void SetConsentPersonalizedAdsScreen();
    void CloseConsentPersonalizedAdsScreen();
    void TryLoadSettingsAgainButtonTouched();
    void CreateNewSettingsButtonTouched();
    void CloseFailedLoadSettingsPanel();

    // Gates. All but the one of hardcore mode count the levels completed in the current mode.

    int numberOfLevelsShouldBeCompletedForSecondChapterSteam = 10;
    static int numberOfLevelsShouldBeCompletedForThirdChapter();
    static int numberOfLevelsShouldBeCompletedForFourthChapter();
    static int numberOfLevelsShouldBeCompletedForLevelEditorGenerator();
    bool IsSecondChapterAvailable() const;
    static bool IsThirdChapterAvailable();
    static bool IsFourthChapterAvailable();
    static bool IsLevelEditorGeneratorAvailable();
    static bool IsHardcoreModeAvailable();

    // Chapter screen

    Ref<CanvasGroup> chaptersCanvasGroup;
    Ref<Button> chapterOneButton, chapterTwoButton, chapterThreeButton, chapterFourButton;
    Ref<Button> hardcoreButton, LevelEditorGeneratorButton, LevelEditorGeneratorHintButton;
    Ref<SceneObject> chapterThreeBckg, hardcoreButtonAnimation;
    Template prefabHardcoreModeDescription;
    Ref<HardcoreModeDescriptionPanelScript> hardcoreModeDescriptionPanelScript;

    void SetChapterButtonsActive(bool active, bool instantTransitionToLevelsScreen);
    void SetHardcoreButton();
    void HardcoreButtonTouched();

    // Level lists

    Template prefabLevelsPanel, prefabLevelItem, prefabLevelPackItem;
    Ref<SceneObject> LevelsPanel;
    Ref<Scrollbar> LevelsPanelScrollBar;
    float levelsPanelScrollBarValue = 0;  ///< 1 is the top.
    std::vector<Ref<SceneObject>> levelItemsList, levelPackItemList;

    void LevelPackItemTouched(int levelPackId);
    void LevelItemTouched(int levelPackId, int levelId);
    void ActivateLevelsPanel();
    void SetLevelsPanelScrollBarValue(float value);
    void AddLevelPackItemsToScrollList();

    // Pause menu and what opens over a level

    Ref<Button> SettingsButtonPauseMenu, MenuButton, ResumeButton, RestartButton, RecordGifButton;
    Template prefabGifRecorderPanel, prefabRateGamePanel;
    Ref<SceneObject> GifRecorderPanel, RateGamePanel;
    float cameraPlaySizeToRemember = 0;
    bool needToReactivatePlayTestLevelButton = false;
    ScreenType screenToReturnFromGifScreen = ScreenType::MainMenuScreen;

    void SetPauseMenuButtonsEnabled(bool enabled);
    void setPauseMenuStrings();
    void ResumeButtonTouched();
    void RestartButtonTouched();
    void MenuButtonTouched();
    void SettingsButtonOnPauseScreenTouched() { SettingsButtonTouched(); }
    void OpenGifRecorderPanel();
    void CloseGifRecorderPanel();
    void ActivateRateGamePanel();

    // Editor slot list

    /// Level files by slot id, as of the last list that was built, plus what has been saved since.
    std::map<int, std::filesystem::path> LevelEditorSlotHashCodeAndFileInfoDict;
    Template prefabLevelEditorGeneratorItem, prefabConfirmLevelClear, prefabLevelEditorGeneratorHint;
    Ref<SceneObject> LevelsEditorGeneratorPanel;
    Ref<Scrollbar> LevelsEditorGeneratorPanelScrollBar;
    float levelsEditorGeneratorPanelScrollBarValue = 0;
    Ref<LevelEditorGeneratorHintScript> levelEditorGeneratorHintScript;

    void LevelEditorGeneratorButtonTouched(bool playClickSound);
    void LevelEditorGeneratorHintButtonTouched();
    void ActivateLevelsEditorGeneratorPanel();
    void AddLevelEditorSlotsLogicIsPC(LevelsPanelScript& levelsPanelScript, SceneObject& itemsGrid);

    // Into and out of editor levels

    Ref<SceneObject> mapEditor;     ///< The editing tools.
    Ref<SceneObject> mapGenerator;  ///< The map and all that stands on it.
    Ref<RectTransform> mapEditorGridWithItems;
    Ref<SceneObject> generatorEditorLevelCreatePanelUI, generatedMapSizePanelUI;
    Ref<Button> PlayTestLevelEditorButton;
    Ref<Image> PlayTestLevelEditorButtonImage;
    std::string playIcon, stopIcon;

    /// False when no level was opened; the screen then stays as it was.
    bool LoadLevelEditorGenerator(int id, ScreenType screenType, EditorMode setLevelEditorGeneratorMode);
    void PlayTestLoadLevelInEditor();
    void SetPlayTestLevelButtonImage();
    void ReturnToLevelsEditorGeneratorScreen();

private:
    void awake() override;

    /// Connects a handler that runs only on these screens, so that a second click of a button that has just led
    /// elsewhere does nothing.
    void bind(Button& button, std::vector<ScreenType> screens, std::function<void()> handler);
    static void setShown(std::initializer_list<Ref<Component>> widgets, bool shown);
    static void destroyAndForget(Ref<SceneObject>& object);
    static void destroyRows(std::vector<Ref<SceneObject>>& rows);
    void fadeIn(SceneObject& panel);
    void fadeAway(SceneObject& panel);
    static void blurIn();
    static void blurOut();
    static void hideVersionText();
    static void cameraToSpot(Ref<SceneObject> spot, float size, float speedFactor = 1);
    static void cameraBackToRocket(float speedFactor = 1);

    void showMainMenu();
    void leaveMainMenuFor(ScreenType screen);
    void leaveSettings();
    void leaveAbout();
    void leaveWorkshop();

    /// Why the chapter is closed, for the player; none when it is open.
    std::optional<std::string> whyChapterIsClosed(int levelPackId) const;
    std::array<Ref<Button>, 4> chapterButtons() const;
    void refreshChapter(int packIndex, Button& button) const;
    void showHardcoreDescription();
    void closeHardcoreDescription();
    void leaveChapters();

    void enterListScreen();
    void addLevelRows(const LevelPack& pack);
    Routine applyScrollPosition();
    void leaveList();

    void pause();
    static void hideMessages();
    static void restoreMessages();
    void closePauseMenu();
    void quitLevel();
    void leaveGifRecorder();
    void closeRatePanel(std::string_view answer);

    LevelEditorGeneratorListItemScript& addSlotRow(LevelsPanelScript& panel, SceneObject& itemsGrid) const;
    void wireSlotRow(LevelEditorGeneratorListItemScript& row, const std::filesystem::path& file);
    void askToClear(LevelEditorGeneratorListItemScript& row, const std::filesystem::path& file);
    void clearSlot(int id, const std::filesystem::path& file);
    void openLevelCreateMenu();
    void leaveCreateOptions();
    bool autosaveBeforeLeaving();

    int backFrame_ = -1;
    RoutineHandle pendingScroll_;
    std::optional<int> autosaveFailedOnScreenOf_;  ///< The frame in which that visit to the edit screen began.
};

}  // namespace tq
