/*
 * Connects the buttons of the menus to their handlers and holds the helpers that the screens share
 * for switching, focusing, fading, blurring and moving the camera. awake binds nearly every button
 * to the screens on which it may act, so a click anywhere else is dropped; the Back button is
 * connected directly, and BackButtonTouched picks the action from the current screen. Handlers
 * change the screen mostly through enterScreen, which also reports it. Fades and delayed focus run
 * as routines over several frames, so they check that their target still exists before they touch
 * it.
 */
#include "menus/navigation/ToolCanvasScript.h"

#include "core/rocket/RocketScript.h"
#include "menus/music/MusicManager.h"
#include "menus/settings/SettingsPanelScript.h"
#include "menus/settings/SettingsPanelScript1_8.h"
#include "menus/workshop/WorkshopPanelScript.h"
#include "platform/scene/Fields.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"

namespace tq {
namespace {

using enum ScreenType;

constexpr float pauseButtonInset = 10;

/// By `ScreenType`; empty for what is never reported.
constexpr std::string_view analyticsScreens[] = {
    GameController::gaScreenMainMenu,
    GameController::gaScreenLevelPacksMenu,
    GameController::gaScreenLevelsMenu,
    GameController::gaScreenLevelsEditorGeneratorMenu,
    GameController::gaScreenLevelsEditorGeneratorHint,
    GameController::gaScreenPlay,
    GameController::gaScreenEditorGeneratorPlay,
    GameController::gaScreenEditorGeneratorEdit,
    GameController::gaScreenEditorGeneratorLevelCreateScreen,
    GameController::gaScreenEditorGeneratorCreateOptionsLevelScreen,
    GameController::gaScreenSettingsMenu,
    GameController::gaScreenAboutMenu,
    {},
    GameController::gaScreenPlayPaused,
    GameController::gaScreenEditorGeneratorPlayPaused,
    GameController::gaScreenRateGame,
    GameController::gaScreenWorkshopMenu,
    {},
    GameController::gaScreenConsentPersonalizedAds,
};

// Gives an anchor with x = 1 for right and y = 1 for top: TopLeft becomes (0, 1), TopRight (1, 1).
Vec2 cornerOf(ButtonPosition position) {
    using enum ButtonPosition;
    return {position == BottomRight || position == TopRight, position == TopLeft || position == TopRight};
}

// Panels with a settings or workshop script are closed by their own Close; any other panel is
// simply destroyed.
void closeFadedPanel(SceneObject& panel) {
    if (const auto* olderSettings = panel.find<SettingsPanelScript>())
        olderSettings->Close();
    else if (auto* chooser = panel.find<WorkshopPanelScript>())
        chooser->Close();
    else
        panel.destroy();
}

}  // namespace

REGISTER_COMPONENT(ToolCanvasScript);

// awake dereferences the buttons listed here without a null check, so they have to be set before
// it runs.
void ToolCanvasScript::fields(Fields& f) {
    FIELDS(f, BackButton, PauseButton, SafeAreaTransform);
    FIELDS(f, PlayButton, SettingsButton, WorkshopButton, AboutButton, settingsPanelScript1_8, prefabAboutPanel,
           prefabWorkshopPanel, prefabAdConsentPanel, prefabToolFailedLoadSettings, prefabTutorialTouchPanel);
    FIELDS(f, numberOfLevelsShouldBeCompletedForSecondChapterSteam, chaptersCanvasGroup, chapterOneButton,
           chapterTwoButton, chapterThreeButton, chapterFourButton, hardcoreButton, LevelEditorGeneratorButton,
           LevelEditorGeneratorHintButton, chapterThreeBckg, hardcoreButtonAnimation, prefabHardcoreModeDescription);
    FIELDS(f, prefabLevelsPanel, prefabLevelItem, prefabLevelPackItem);
    FIELDS(f, SettingsButtonPauseMenu, MenuButton, ResumeButton, RestartButton, RecordGifButton, prefabGifRecorderPanel,
           prefabRateGamePanel);
    FIELDS(f, prefabLevelEditorGeneratorItem, prefabConfirmLevelClear, prefabLevelEditorGeneratorHint);
    FIELDS(f, mapEditor, mapGenerator, mapEditorGridWithItems, generatorEditorLevelCreatePanelUI,
           generatedMapSizePanelUI, PlayTestLevelEditorButton, PlayTestLevelEditorButtonImage, playIcon, stopIcon);
}

void ToolCanvasScript::awake() {
    BackButton->onClick.connect(*this, &ToolCanvasScript::BackButtonTouched);
    // The same handler as the Back button. On these two screens it leads to pause.
    bind(*PauseButton, {PlayScreen, EditorGeneratorPlayScreen}, [this] { BackButtonTouched(); });

    bind(*PlayButton, {MainMenuScreen}, [this] { PlayButtonTouched(); });
    bind(*SettingsButton, {MainMenuScreen}, [this] { SettingsButtonTouched(); });
    bind(*WorkshopButton, {MainMenuScreen}, [this] { WorkshopButtonTouched(); });
    bind(*AboutButton, {MainMenuScreen}, [this] { AboutButtonTouched(); });

    // The chapter buttons get pack ids from 1 upwards in the order of chapterButtons(), so that
    // order has to match the ids of the packs. The id is fixed when the handler is made, not when
    // the button is clicked.
    int packId = 0;
    for (const Ref<Button>& chapter : chapterButtons())
        bind(*chapter, {LevelPacksScreen}, [this, id = ++packId] { LevelPackItemTouched(id); });
    bind(*hardcoreButton, {LevelPacksScreen}, [this] { HardcoreButtonTouched(); });
    bind(*LevelEditorGeneratorButton, {LevelPacksScreen}, [this] { LevelEditorGeneratorButtonTouched(true); });
    bind(*LevelEditorGeneratorHintButton, {LevelPacksScreen}, [this] { LevelEditorGeneratorHintButtonTouched(); });

    const std::vector paused{PlayPausedScreen, EditorGeneratorPlayPausedScreen};
    bind(*ResumeButton, paused, [this] { ResumeButtonTouched(); });
    bind(*RestartButton, paused, [this] { RestartButtonTouched(); });
    bind(*MenuButton, paused, [this] { MenuButtonTouched(); });
    bind(*SettingsButtonPauseMenu, paused, [this] { SettingsButtonOnPauseScreenTouched(); });
    bind(*RecordGifButton, paused, [this] { OpenGifRecorderPanel(); });

    bind(*PlayTestLevelEditorButton, {EditorGeneratorEditScreen, EditorGeneratorPlayScreen},
         [this] { PlayTestLoadLevelInEditor(); });
}

// The screen is compared at the moment of the click, not when the button is bound. A button that
// is still visible while another screen has taken over therefore does nothing.
void ToolCanvasScript::bind(Button& button, std::vector<ScreenType> screens, std::function<void()> handler) {
    button.onClick.connect(*this, [screens = std::move(screens), handler = std::move(handler)] {
        if (std::ranges::count(screens, game().CurrentScreen()) > 0)
            handler();
    });
}

// The frame is noted even on the two screens where Back has no effect.
void ToolCanvasScript::BackButtonTouched() {
    MusicManager::playClick();
    backFrame_ = Time::frameCount();
    switch (game().CurrentScreen()) {
    case MainMenuScreen:
    case ConsentPersonalizedAdsScreen: return;
    case LevelPacksScreen: return leaveChapters();
    case LevelsScreen:
    case LevelsEditorGeneratorScreen:
    case LevelsEditorGeneratorHintScreen: return leaveList();
    case PlayScreen:
    case EditorGeneratorPlayScreen: return pause();
    case EditorGeneratorEditScreen:
    case EditorGeneratorLevelCreateScreen: return ReturnToLevelsEditorGeneratorScreen();
    case EditorGeneratorCreateOptionsLevelScreen: return leaveCreateOptions();
    case SettingsScreen: return leaveSettings();
    case AboutScreen: return leaveAbout();
    case PlayPausedScreen:
    case EditorGeneratorPlayPausedScreen: return ResumeButtonTouched();
    // Back gives up the level here, whereas the panel's own two buttons return to it.
    case RateGameScreen: return quitLevel();
    case WorkshopScreen: return leaveWorkshop();
    case GifRecorderScreen: return leaveGifRecorder();
    }
}

// Shows one of the two buttons and hides the other. The pause button goes to the corner the player
// chose in the settings record; in Back mode its anchor is reset to (0, 0).
void ToolCanvasScript::SetBackButtonMode(BackButtonMode mode) {
    const bool pausing = mode == BackButtonMode::PauseButton;
    setShown({BackButton}, !pausing);
    setShown({PauseButton}, pausing);
    PauseButton->label().setText(pausing ? "II" : "<");

    const Vec2 corner = pausing ? cornerOf(game().global.pausePosition) : Vec2();
    RectTransform& rect = PauseButton->rectTransform();
    rect.setAnchor(corner);
    // Moves the button inwards from whichever corner it is anchored to. TopRight (1, 1) gives
    // (-10, -10), TopLeft (0, 1) gives (10, -10) and (0, 0) gives (10, 10).
    rect.anchoredPosition = (1.f - 2.f * corner) * pauseButtonInset;
}

void ToolCanvasScript::enterScreen(ScreenType screen) {
    game().setCurrentScreen(screen);
    // The table is indexed by the numeric value of the screen, so a change to ScreenType needs the
    // same change at the same place there.
    if (const std::string_view name = analyticsScreens[static_cast<int>(screen)]; !name.empty())
        game().gaLogScreen(name);
}

// Gives up if the button has gone or is hidden by then, or if the screen changed in a later frame
// than the request. A change in the same frame is accepted, because callers such as showMainMenu
// ask for the focus just before they enter the screen.
Routine ToolCanvasScript::SelectButtonLaterTime(Ref<Button> button, float timeDelay) {
    const int askedInFrame = Time::frameCount();
    co_await realSeconds(timeDelay);
    if (button && button->object().activeInHierarchy() && game().screenLastFrameChange() <= askedInFrame) {
        // Clearing the selection first makes the button be selected afresh, even if it already was
        // the selected one.
        eventSystem().select(nullptr);
        button->select();
    }
}

void ToolCanvasScript::focusLater(Ref<Button> button) {
    startRoutine(SelectButtonLaterTime(button, focusDelay));
}

void ToolCanvasScript::ActivateBackButtonLater() {
    focusLater(BackButton);
}

// Runs on real time, so panels also fade while a pause has stopped the game's clock. Halfway
// through a fade from 1 to 0 the alpha is 0.5. The step that reaches progress 1 still writes the
// end value before the loop ends, and a duration of 0 jumps there at once without dividing by it.
Routine ToolCanvasScript::FadeCanvasGroup(Ref<CanvasGroup> group, float startAlpha, float endAlpha, float duration,
                                          bool destroyWhenFinished) {
    // A panel on its way out stops taking input at the start of the fade, not at its end.
    if (destroyWhenFinished)
        group->interactable = group->blocksRaycasts = false;
    const float startTime = Time::realTime();
    for (float progress = 0; group && progress < 1;) {
        progress = duration > 0 ? (Time::realTime() - startTime) / duration : 1;
        group->alpha = lerpClamped(startAlpha, endAlpha, progress);
        co_await nextFrame();
    }
    if (group && destroyWhenFinished)
        closeFadedPanel(group->object());
}

void ToolCanvasScript::fadeIn(SceneObject& panel) {
    startRoutine(FadeCanvasGroup(panel.get<CanvasGroup>(), 0, 1, fadeInTime, false));
}

// Ends with the panel closed or destroyed, so callers let go of their own reference to it
// beforehand.
void ToolCanvasScript::fadeAway(SceneObject& panel) {
    startRoutine(FadeCanvasGroup(panel.get<CanvasGroup>(), 1, 0, fadeOutTime, true));
}

void ToolCanvasScript::SetButtonChosenStyle(Button& button, bool chosen) {
    button.chosen = chosen;
}

// Widgets are dereferenced unchecked, so none of them may be null.
void ToolCanvasScript::setShown(std::initializer_list<Ref<Component>> widgets, bool shown) {
    for (const Ref<Component>& widget : widgets)
        widget->object().setActive(shown);
}

// Does nothing for a null reference, so callers needn't know whether the panel was ever opened.
// The reference is cleared first, and the object is hidden before it is destroyed so that it
// leaves the view at once.
void ToolCanvasScript::destroyAndForget(Ref<SceneObject>& object) {
    if (const Ref<SceneObject> doomed = std::exchange(object, nullptr)) {
        doomed->setActive(false);
        doomed->destroy();
    }
}

// Leaves the vector empty, which the list code takes as the sign that rows must be built again.
void ToolCanvasScript::destroyRows(std::vector<Ref<SceneObject>>& rows) {
    for (; !rows.empty(); rows.pop_back())
        destroyAndForget(rows.back());
}

void ToolCanvasScript::blurIn() {
    game().setBlur(true, 0, game().blurSizeDefault, fadeInTime, 0);
}

void ToolCanvasScript::blurOut() {
    game().setBlur(false, game().blurSizeDefault, 0, fadeOutTime, 0);
}

// A debug build keeps the text on screen.
void ToolCanvasScript::hideVersionText() {
    if (!game().isDebug)
        setShown({game().versionText}, false);
}

// Drops the padding that cameraBackToRocket sets, so the spot is framed without the rocket's
// offset.
void ToolCanvasScript::cameraToSpot(Ref<SceneObject> spot, float size, float speedFactor) {
    game().cameraPadding = {};
    game().setCameraMovingToObject(spot, size, game().cameraMenuSpeed * speedFactor);
}

// Needs a living rocket, as its engine block is the target.
void ToolCanvasScript::cameraBackToRocket(float speedFactor) {
    GameController& controller = game();
    controller.cameraPadding = controller.camerPaddingForRocket;
    controller.setCameraMovingToObject(controller.rocket->engineBlockGameObject, controller.cameraMenuSize,
                                       controller.cameraMenuSpeed * speedFactor);
}

}  // namespace tq
