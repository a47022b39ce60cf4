/*
 * Takes campaign levels in and out of play and finds the one that follows. Entering from the menu,
 * going on and restarting all lead to LoadLevel with ids, which checks the level, sets screen,
 * music and current ids, and then calls the overload for templates to swap the level and the
 * rocket. Landing site, hints and the tutorial or countdown come after that, because they build on
 * the new level. The countdown also serves the generator's play screen, and a new one replaces any
 * that still runs.
 */
#include "core/GameController.h"
#include "core/L.h"
#include "core/helpers/HSBColor.h"
#include "core/hud/MessageText.h"
#include "core/hud/TimerBlockyNumbers.h"
#include "core/hud/TimerScript.h"
#include "core/hud/Toast.h"
#include "core/levels/LevelFittings.h"
#include "core/levels/LevelPrefabScript.h"
#include "core/rocket/RocketScript.h"
#include "menus/music/MusicManager.h"
#include "menus/navigation/ToolCanvasScript.h"
#include "menus/panels/TQTitleMeshScript.h"
#include "platform/base/Assets.h"
#include "platform/base/EnumNames.h"
#include "platform/base/Log.h"
#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/scene/file/SceneFile.h"

namespace tq {
namespace {

// This and the next are pack ids, not positions in the list. This one selects the music, the other
// keeps the landing site that the level brings along.
constexpr int darkPackId = 3;
constexpr int depthPackId = 4;

/// Outside play the dark world is not quite black.
void setDarkness(Camera& lightCamera, bool inPlay) {
    // Only the brightness is replaced; hue and saturation stay. 6 / 255 is about 0.024.
    constexpr float menuBrightness = 6.f / 255;
    HSBColor color(lightCamera.backgroundColor);
    color.b = inPlay ? 0 : menuBrightness;
    lightCamera.backgroundColor = color.ToColor();
}

void playMusicOf(int levelPackId) {
    using Music = MusicManager::Music;
    if (MusicManager::instance)
        MusicManager::instance->setMusic(levelPackId == darkPackId ? Music::GameChapterThree : Music::GameChapterOneTwo,
                                         MusicManager::levelStartFade);
}

// The index counts from 0 and the title from 1, so index 0 is shown as level 1. A level without a
// name gets the plain title.
std::string levelTitle(const LevelPack& pack, const Level& level, int index) {
    const std::string title = L::format(L::levelBanner, L::chapter, pack.name, L::levelStr, index + 1);
    return level.levelName.empty() ? title : L::format(L::levelBannerNamed, title, level.levelName);
}

// Lets LoadLevel give up before it has changed anything, so the current level plays on if the file
// is missing.
bool hasFile(const Level& level) {
    const bool found = assets::find(level.prefabLevel.name() + ".xml").has_value();
    if (!found)
        logError("The level {} is missing", level.prefabLevel.name());
    return found;
}

/// Written out, a level's file takes up to a few megabytes. Only the last is kept, for its restarts.
class LastLevelFile : public Service {
public:
    void changeTo(const Template& level) {
        // A restart asks for the same name and keeps the file. Otherwise the new name is stored
        // and the file of the old one forgotten.
        if (level.name() != name_)
            forgetSceneFile(std::exchange(name_, level.name()));
    }

private:
    std::string name_;
};

}  // namespace

// Also works with no level loaded. The pointers are cleared at once, so that nothing reaches for
// markers of a level about to vanish.
void GameController::unloadLevel() {
    // Destruction waits for the end of the frame; until then the old level must not touch the new rocket.
    if (loadedLevel) {
        loadedLevel->setActive(false);
        loadedLevel->destroy();
    }
    removeRocket();
    loadedLevel = RocketPosition = LandingSite = nullptr;
}

// Expects the current screen to be set already, since steam and darkness depend on it.
void GameController::LoadLevel(const Template& prefabOfLevel) {
    isLevelWon = false;
    unloadLevel();
    service<LastLevelFile>().changeTo(prefabOfLevel);
    loadedLevel = prefabOfLevel.instantiate();
    const auto& markers = loadedLevel->get<LevelPrefabScript>();
    RocketPosition = markers.RocketPosition;
    LandingSite = markers.LandingSite;

    RecreateRocket(global.rocketSkin);
    FocusCameraOnRocket();
    if (isPlayScreen(currentScreen_))
        hideRocketSteam();
    if (activeBackground == Background::ExperimentalLightBackground)
        setDarkness(*SpriteLightCamera, currentScreen_ == ScreenType::PlayScreen);
}

// Returns false, with nothing changed, for an unknown id or a missing file.
bool GameController::LoadLevel(int levelPackId, int levelId, bool showToastWithLevelPAckAndLevel, bool isRestart) {
    const Level* level = getLevel(levelPackId, levelId);
    if (!level || !hasFile(*level))
        return false;

    MessageText::Hide();
    isCameraShaking = false;
    setCurrentScreen(ScreenType::PlayScreen);
    ToolCanvas->SetBackButtonMode(ToolCanvasScript::BackButtonMode::PauseButton);
    playMusicOf(levelPackId);
    gaLogScreen(gaScreenPlay);

    currentLevelPackId = levelPackId;
    currentLevelId = levelId;
    LoadLevel(level->prefabLevel);
    SetCameraSize();
    startRoutine(SetCameraSizeOneFrameDelayed());
    Timer->Clear();

    // Has to follow the loading above, which sets LandingSite to the level's own marker.
    if (levelPackId != depthPackId)
        LandingSite = replaceLandingSite(loadedLevel->get<LevelPrefabScript>(), landingPSprefab);
    // Hints live on a canvas outside the level, so unloading does not remove them.
    removeHints(*UICanvasWorldSpace);
    addHints(levelPackId, levelId, *loadedLevel, UIHintPrefab, *UICanvasWorldSpace);
    if (showToastWithLevelPAckAndLevel)
        // Composed anew when it returns, in case the language changed in between.
        Toast::ShowWords([this, levelPackId, levelId] {
            // Looked up again by id, because a stored pointer would not survive a rebuilt level
            // list. A level that is gone gives an empty text.
            const Level* shown = getLevel(levelPackId, levelId);
            return shown ? levelTitle(*getLevelPack(levelPackId), *shown, getLevelIndex(levelPackId, levelId)) : "";
        });

    // Only a first entry to level 1-1 outside hardcore becomes the tutorial; a restart of it gets
    // the usual countdown.
    if (levelPackId == 1 && levelId == 1 && !isRestart && !global.hardcore)
        SetLevelAsTutorial();
    else
        Start321Timer(false);
    // The next level may lie in the next pack. After the last one there is nothing to read ahead.
    if (const auto [pack, next] = levelAfter(levelPackId, levelId); next)
        next->prefabLevel.readAhead();
    return true;
}

bool GameController::enterLevelFromMainMenu(int levelPackId, int levelId) {
    tqTitleMeshScript->Hide();
    ToolCanvas->setMainMenuScreen(false);
    CloseTutorial();
    // Set before loading, because LoadLevel checks the active background for its darkness. A pack
    // without a background of its own keeps the present one.
    SetBackground(backgroundOfLevelPack(levelPackId).value_or(activeBackground), true, true);
    return LoadLevel(levelPackId, levelId, true, false);
}

// The flag outlives the inner loop, so the search crosses packs. If pack 1 ends with level 2, the
// level after 1-2 is the first of pack 2, and an empty pack between them is skipped. The last
// level and an unknown one both give two null pointers.
std::pair<const LevelPack*, const Level*> GameController::levelAfter(int levelPackId, int levelId) const {
    bool passedCurrent = false;
    for (const LevelPack& pack : levelPacksList) {
        for (const Level& level : pack.levelsList) {
            if (passedCurrent)
                return {&pack, &level};
            passedCurrent = pack.id == levelPackId && level.id == levelId;
        }
    }
    return {};
}

// Returns false at the end of the campaign, and the won level stays loaded.
bool GameController::LoadNextLevel(int levelPackId, int levelId) {
    const auto [pack, next] = levelAfter(levelPackId, levelId);
    if (!next)
        return false;
    SetBackground(backgroundOfLevelPack(pack->id).value_or(activeBackground), true, true);
    return LoadLevel(pack->id, next->id, true, false);
}

void GameController::Start321Timer(bool onResume) {
    const Vec3 aboveCamera(0, 5, 0);
    constexpr float delay = 0.035f;
    // An earlier countdown would let time run while this one still locks the controls. If it was to begin the flight,
    // this one does so in its place.
    if (blockyTimer) {
        // Stays true only if both countdowns resume a flight. A pause during the opening countdown
        // gives true && false, so the new one still begins the flight.
        onResume = onResume && blockyTimer->get<TimerBlockyNumbers>().resumes();
        blockyTimer->setActive(false);
        blockyTimer->destroy();
    }
    blockyTimer = BlockyNumbersTimerPrefab.instantiate();
    // Moves the camera first, as the digits are placed 5 units from the position read next.
    UpdateCamera();
    blockyTimer->get<TimerBlockyNumbers>().StartTimer321(object().position() + aboveCamera, true, delay, onResume);
}

const Template& GameController::GetLevelMenuPrefab() const {
    switch (activeBackground) {
    case Background::Earth:
    case Background::Mars: return prefabLevelMenu;
    case Background::ExperimentalLightBackground: return prefabLevelMenuWithLights;
    case Background::FourthChapter: return prefabLevelMenu3D;
    default: fail("Not implemented background: {}", enumName(activeBackground));
    }
}

}  // namespace tq
