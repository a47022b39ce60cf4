/*
 * Opens a cave in the generator's map, to be edited or to be flown. SetLevelEditorGenerator fills
 * the map first and touches the running level, the screen and the music only once that has worked.
 * Filling and saving share the UnsavedCave service, through which a restart can bring back a cave
 * that has no file. The controller's generatorEditorLastLevelId ties these steps together: it is
 * set before filling, may change during a save, and is read again at the end.
 */
#include "core/GameController.h"
#include "core/helpers/SystemBufferUtility.h"
#include "core/hud/MessageText.h"
#include "core/hud/TimerScript.h"
#include "core/rocket/RocketScript.h"
#include "editor/objects/LaunchPad.h"
#include "levelfiles/ProceduralLevelSerializer.h"
#include "levelfiles/SaveLoadLevelXml.h"
#include "menus/music/MusicManager.h"
#include "menus/navigation/ToolCanvasScript.h"
#include "platform/base/EnumNames.h"
#include "platform/scene/Engine.h"
#include "terrain/voxel/VoxelMap.h"
#include "terrain/voxel/VoxelMapData.h"

namespace tq {
namespace {

using Mode = GameController::SetLevelEditorGeneratorMode;

constexpr float musicTransitionTime = 0.01f;

/// How far the rocket may go from its start, in diagonals of the map.
constexpr float flightRange = 1.2f;

/// Stands in for the file of a cave that was made for play and could not be saved, until another level is opened.
struct UnsavedCave : Service {
    // Compared only together with a non-empty text, so the initial 0 matches no level by itself.
    int levelId = 0;
    std::string text;
};

// Runs after the failed save and files the cave under the id the controller holds at that moment.
// SetLevelEditorGenerator copies the same field to currentLevelId, and a restart passes that back,
// so fillMap recognises the cave.
void keepUnsaved(const VoxelMap& map) {
    VoxelMapData data;
    map.SetVoxelMapData(data);
    auto& cave = service<UnsavedCave>();
    cave.levelId = game().generatorEditorLastLevelId;
    cave.text = SaveLoadLevelXml::SaveLevelToString(data, ProceduralLevelSerializer::XmlLevelSerializationVersion, "");
}

/// A cave made for play is saved first, so that the reload after a crash finds it.
bool generateLevel(VoxelMap& map, ProceduralLevelSerializer& serializer, ScreenType screen) {
    if (!map.GenerateProceduralMap(screen))
        return false;
    // The screen is tested first, so a cave generated for editing is not saved here.
    if (screen == ScreenType::EditorGeneratorPlayScreen && !serializer.Save(ProceduralLevelSerializer::Mode::File))
        keepUnsaved(map);
    return true;
}

bool fillMap(VoxelMap& map, ProceduralLevelSerializer& serializer, ScreenType screen, Mode mode, int levelId) {
    auto& unsaved = service<UnsavedCave>();
    // Must come before the text is cleared. With a cave kept as level 7, loading 7 reads the text
    // and keeps it for further restarts, while loading 8 drops it and reads a file.
    if (mode == Mode::LoadLevel && levelId == unsaved.levelId && !unsaved.text.empty())
        return serializer.LoadLevel(screen, levelId, false, unsaved.text, ProceduralLevelSerializer::Mode::Text);
    // Cleared before the switch, because generateLevel may store a new text there.
    unsaved.text.clear();

    switch (mode) {
    case Mode::LoadLevel:
        return serializer.LoadLevel(screen, levelId, false, {}, ProceduralLevelSerializer::Mode::File);
    case Mode::CreateEmptyLevel: map.CreateEmptyLevel(screen); return true;
    case Mode::GenerateRandomLevel: map.SetRandomGenerationParameters(); [[fallthrough]];
    case Mode::GenerateProceduralLevel: return generateLevel(map, serializer, screen);
    case Mode::ImportLevelFromTextInCLipboard:
        // A clipboard that holds a whole pack is imported, but the result is still false: no
        // single cave was opened, so the caller leaves the screen as it is.
        return !ProceduralLevelSerializer::TryImportLevelPackFromXmlText(SystemBufferUtility::ReadSystemBuffer()) &&
               serializer.LoadLevelFromSystemBufferString(screen);
    }
    fail("setLevelEditorGeneratorMode: {}", enumName(mode));
}

void enterEditScreen(GameController& controller) {
    // A play-test may have been stopped while its countdown held the game frozen.
    Time::setScale(1);
    controller.ToolCanvas->SetBackButtonMode(ToolCanvasScript::BackButtonMode::BackButton);
    MusicManager::instance->setMusic(MusicManager::Music::Intro, musicTransitionTime);
    controller.gaLogScreen(GameController::gaScreenEditorGeneratorEdit);
    controller.cameraFocusObject = controller.FollowObjectEditMode;
    controller.currentCameraState = GameController::CameraState::FocusOnObject;
    controller.cameraPadding = {};
}

// Needs a filled map, whose start position is used without a check, and must follow unloadLevel,
// which would reset the landing site set here.
void enterPlayScreen(GameController& controller, const VoxelMap& map) {
    controller.ToolCanvas->SetBackButtonMode(ToolCanvasScript::BackButtonMode::PauseButton);
    MusicManager::instance->setMusic(MusicManager::Music::GameChapterThree, musicTransitionTime);
    controller.gaLogScreen(GameController::gaScreenEditorGeneratorPlay);

    const SceneObject& start = *map.StartPosition;
    RocketScript& rocket = controller.spawnRocket(controller.global.rocketSkin, start.position(), start.rotation());
    // With half sizes 30 and 40 the diagonal is 2 * 50 = 100 and the limit 120. A rocket that
    // already has a larger limit keeps it.
    const float diagonal = 2 * std::hypot(map.halfSizeX, map.halfSizeY);
    rocket.maxDistanceFormStartPosition = std::max(rocket.maxDistanceFormStartPosition, flightRange * diagonal);
    controller.hideRocketSteam();
    start.get<LaunchPad>().putUp(map.RocketsEffectContainerTransform.get());
    controller.LandingSite = map.LandingPositionGameObject;
    controller.FocusCameraOnRocket();
}

}  // namespace

// Returns false if the map could not be filled. A screen other than the two of the generator is an
// error.
bool GameController::SetLevelEditorGenerator(ScreenType screenType, SetLevelEditorGeneratorMode mode, int levelId) {
    const bool forPlay = screenType == ScreenType::EditorGeneratorPlayScreen;
    if (!forPlay && screenType != ScreenType::EditorGeneratorEditScreen)
        fail("screenType: {}", enumName(screenType));

    generatorEditorLastLevelId = levelId;
    if (!fillMap(*GeneratorEditorMap, *proceduralLevelSerializer, screenType, mode, levelId))
        return false;

    // Done only after filling, so that a failure leaves the former level and rocket in place.
    unloadLevel();
    MessageText::Hide();
    isLevelWon = false;
    isCameraShaking = false;
    setCurrentScreen(screenType);
    if (forPlay)
        enterPlayScreen(*this, *GeneratorEditorMap);
    else
        enterEditScreen(*this);

    currentLevelPackId = generatorEditorLevelPackId;
    currentLevelId = generatorEditorLastLevelId;  // Saving a generated level has given it a new id.
    Timer->Hide();
    // Comes after enterPlayScreen has turned the camera to the rocket, since the countdown is
    // placed relative to the camera.
    if (forPlay)
        Start321Timer(false);
    return true;
}

}  // namespace tq
