/*
 * Brings the game from an empty scene to the main menu. `awake` sets up the single controller,
 * claims the game folder and reads the saved record; `start` loads the menu level and then either
 * applies the settings or shows the panel for a failed load. What depends on a loaded record sits
 * in doWhenSettingsFinallyLoaded, which must run after the menu level is loaded. `global` holds
 * the settings throughout, and `globalLoaded` tells whether they came from storage or are
 * defaults.
 */
#include "core/GameController.h"
#include "core/L.h"
#include "core/hud/MessageText.h"
#include "core/hud/Toast.h"
#include "core/rocket/RocketScript.h"
#include "core/settings/Volume.h"
#include "levelfiles/util/FileNameUtility.h"
#include "menus/music/MusicManager.h"
#include "menus/navigation/ToolCanvasScript.h"
#include "menus/settings/GraphicsPanelScript.h"
#include "objects/screen/BlurOptimizedScript.h"
#include "platform/base/EnumNames.h"
#include "platform/base/Log.h"
#include "platform/render/Camera.h"
#include "platform/sdk/Analytics.h"
#include "platform/system/Display.h"
#include "platform/system/Files.h"
#include "platform/system/Host.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Text.h"
#include "services/ads/GMA.h"

namespace tq {
namespace {

constexpr int frameCap = 60;
constexpr int orientationDelayFrames = 10;
constexpr int fullResolution = 100;

void loadTexts(Language language) {
    constexpr std::string_view failure = "Couldnt load localization";
    constexpr float toastSeconds = 20;
    // Nothing is read again when the language is already in place, which lets start-up call this
    // several times at little cost.
    if (L::lang_initialized != enumName(language) && !L::init(language)) {
        writeLog(LogLevel::Error, failure);
        Toast::Show(failure, toastSeconds);
    }
}

void loadRecord(GameController& game) {
    // What `Load` has to tell the player, it says in the language of the system.
    game.global = Global(game.systemLanguage);
    L::initStaticStrings();
    loadTexts(game.global.language);
    // Without the folder the defaults stay in `global` and `globalLoaded` is not set, so `start`
    // takes the failure path.
    if (!game.claimGameFolder())
        return;

    if (auto stored = Global::Load(true)) {
        game.global = std::move(*stored);
        game.globalLoaded = true;
    } else {
        logError("couldnt load settings");
    }
}

void showFailedSettingsPanel(GameController& game) {
    ToolCanvasScript& menus = *game.ToolCanvas;
    // The usual menu buttons go away, leaving the player with the panel.
    for (const Ref<Button>& button : {menus.PlayButton, menus.SettingsButton, menus.AboutButton})
        button->object().setActive(false);
    menus.failedLoadSettingsPanel = menus.prefabToolFailedLoadSettings.instantiate(&menus.object());
    game.gaLogScreen(GameController::gaScreenFailedLoadSettings);
}

void applyDisplaySettings(GameController& game) {
    if (!host().windowSizeGiven)
        GraphicsPanelScript::SetFullscreen();
    game.SetVSync();
    // The override also changes the stored setting, so the saved record agrees with what is
    // applied below.
    if (GameController::MSAAOverrideDisable && game.global.antialiasing != 0) {
        game.global.antialiasing = 0;
        Global::Save(game.global, true, true);
    }
    display().antialiasing = game.global.antialiasing;
    game.SetUIScale();
    // The routine refers to the controller by reference, so the controller must still exist ten
    // frames later.
    if (game.global.screenOrientation != Orientation::Auto)
        game.startRoutine(GameController::CallActionAfterDelayNumberOfFramesCoroutine(
            orientationDelayFrames, [&game] { game.SetScreenOrientation(); }));
    game.SetResolutionWithTwoFrameDelay(fullResolution);
}

void applySkinAndBackdrop(GameController& game) {
    // This comes first because it may change `rocketSkin`, which the comparison below reads.
    game.CheckRocketSkinAvailability();
    if (game.GetLevelMenuPrefab() != game.prefabLevelMenu) {
        // A menu level other than the default is loaded afresh. With the default one it is enough
        // to swap the rocket, and only if its skin differs from the setting.
        game.LoadLevel(game.GetLevelMenuPrefab());
    } else if (game.global.rocketSkin != game.rocket->rocketType) {
        game.RecreateRocket(game.global.rocketSkin);
        // The camera was following a part of the rocket just removed, so it needs the same part of
        // the new one.
        game.cameraFocusObject = game.rocket->engineBlockGameObject;
    }
}

/// Early versions kept the levels beside the data folder. One whose name is taken inside it gets a number.
void moveLevelFilesIntoDataFolder() {
    namespace fs = std::filesystem;
    // The first error ends the loop: files moved before it stay moved, and the rest stay where
    // they were.
    try {
        const fs::path folder = files::dataFolder();
        // The listing is taken in full before the first rename, since changing a directory during
        // iteration leaves it unspecified whether the iterator sees the change.
        const std::vector<fs::directory_entry> beside(fs::directory_iterator(folder.parent_path()), {});
        for (const fs::directory_entry& entry : beside)
            if (entry.is_regular_file() && entry.path().string().ends_with(".lvl"))
                fs::rename(entry, FileNameUtility::MakeUnique(folder / entry.path().filename()));
    } catch (const std::exception& error) {
        logError("Exception while copying *.lvl files: {}", error.what());
    }
}

}  // namespace

void GameController::awake() {
    object().keepAcrossScenes();
    // The first controller survives scene changes, so a scene that brings another one must drop it
    // before it touches any shared state.
    if (instance) {
        object().destroy();
        return;
    }
    instance = this;
    // The flag is static and would otherwise outlive the engine that it was set for.
    Engine::current().atEnd([] { MSAAOverrideDisable = false; });

    IsPC = !host().mobile;
    systemLanguage = host().language;
    PrevTimeChecked = Time::time();
    cam = object().get<Camera>();
    blurOptimized = object().get<BlurOptimizedScript>();
    blurSizeDefault = blurOptimized->blurSize;
    updateBackground = true;
    sunScript = sunScriptEarth;
    cloudsBottomInitialPos = CloudsBottomTiling->children().at(0)->position2D();
    InitGamePadControls();

    // The toast has to be ready before the record is read, because a failed language load reports
    // through it.
    toast->init();
    messageText->init();
    versionText->setText(debugVersion);
    versionText->object().setActive(isDebug);

    loadRecord(*this);
    // The first texts followed the system language; the record may name another. Without a record
    // they stay as they are.
    if (globalLoaded)
        loadTexts(global.language);
    SetLevels();
    setCurrentScreen(ScreenType::MainMenuScreen);
    // What `start` makes first, read while the rest of the main scene is built.
    GetLevelMenuPrefab().readAhead();
    GetRocketPrefab(global.rocketSkin).readAhead();
}

void GameController::start() {
    // A duplicate that `awake` turned away must not load a second menu level.
    if (instance.get() != this)
        return;
    display().frameCap = frameCap;
    LoadLevel(GetLevelMenuPrefab());
    SetCameraSize();
    if (globalLoaded) {
        doWhenSettingsFinallyLoaded();
    } else {
        // Only what the failure panel needs is set up here: a background and the scale of the
        // interface.
        SetBackground(activeBackground, false, false);
        SetUIScale();
        showFailedSettingsPanel(*this);
    }
}

bool GameController::claimGameFolder() {
    // A repeated attempt to load the record passes through here again and must not claim the
    // folder or start analytics twice.
    if (hasGameFolder)
        return true;
    // Two copies would each save their own record over the other's.
    if (!files::claimGameFolder()) {
        logError("Another copy of the game uses {}", files::gameFolder().string());
        return false;
    }
    hasGameFolder = true;
    // Drafts are swept only after the claim, so a copy of the game that was refused the folder
    // never deletes those of the one that holds it.
    files::removeAbandonedDrafts(files::gameFolder(), false);
    files::removeAbandonedDrafts(files::dataFolder(), true);
    analytics::start(files::gameFolder());
    return true;
}

void GameController::doWhenSettingsFinallyLoaded() {
    // A record that was read only at the second try may bring another language.
    loadTexts(global.language);
    SetLevels();
    // The key that answered the failed-settings panel must not go on to start play.
    screenLastFrameChange_ = Time::frameCount();

    gaLogScreen(gaScreenMainMenu);
    gma = object().get<GMA>();
    gma->init();
    FPSCounter->setActive(isDebug);
    setActiveSoundAndMusicAccordingToSettings();
    ToolCanvas->setMainMenuScreen(true);
    SetBackground(global.activeBckg, true, false);
    applyDisplaySettings(*this);
    applySkinAndBackdrop(*this);
    // Asked on mobile only, and no more once the record says that it was shown.
    if (!global.consentPersonalizedAdsShown && !IsPC)
        ToolCanvas->SetConsentPersonalizedAdsScreen();

    // The exchange sets the flag and returns its old value, so the move is tried once per record.
    // The flag is saved before the files move, so an interrupted move is not repeated at the next
    // launch.
    if (!std::exchange(global.moveLevelsToFilesFolderTriedFix, true)) {
        Global::Save(global, true, true);
        moveLevelFilesIntoDataFolder();
    }
}

void GameController::setActiveSoundAndMusicAccordingToSettings() {
    const Ref<MusicManager> music = MusicManager::instance;
    // A scene may have no music manager; the volumes then stay untouched.
    if (!music)
        return;
    music->setSoundsEnabled(true);
    music->setMusic(MusicManager::Music::Intro);
    // The mixer works in decibels, while the settings hold plain volumes, hence the conversion.
    music->masterAudioMixer.setFloat("musicVol", decibelsOfVolume(global.musicVol));
    music->masterAudioMixer.setFloat("soundsVol", decibelsOfVolume(global.soundVol));
}

void GameController::CheckRocketSkinAvailability() {
    // The fallback changes the setting in memory; nothing is saved here.
    if (!RocketScript::RequirementsForRocketSkinAreMet(global.rocketSkin))
        global.rocketSkin = RocketSkin::UsualSkin;
}

}  // namespace tq
