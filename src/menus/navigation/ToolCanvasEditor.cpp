#include "menus/navigation/ToolCanvasScript.h"

#include "editor/panels/LevelNamePanelUIScript.h"
#include "levelfiles/ProceduralLevelSerializer.h"
#include "menus/music/MusicManager.h"
#include "platform/base/EnumNames.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Scrollbar.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "terrain/voxel/VoxelMap.h"

namespace tq {
namespace {

using enum ScreenType;

/// As good as a cut.
constexpr float cameraJumpSpeed = 100;

bool isEditing() {
    return game().CurrentScreen() == EditorGeneratorEditScreen;
}

bool saveEditedLevel() {
    ProceduralLevelSerializer& serializer = *game().proceduralLevelSerializer;
    const bool saved = serializer.Save(ProceduralLevelSerializer::Mode::File);
    serializer.levelNamePanelUIScript->InitLevelNameText();
    return saved;
}

}  // namespace

bool ToolCanvasScript::LoadLevelEditorGenerator(int id, ScreenType screenType, EditorMode setLevelEditorGeneratorMode) {
    if (LevelsEditorGeneratorPanel)
        levelsEditorGeneratorPanelScrollBarValue = LevelsEditorGeneratorPanelScrollBar->value();

    const bool fromEditor = isEditing();
    const bool inEditor = fromEditor || game().CurrentScreen() == EditorGeneratorPlayScreen;
    const Background beforeEditor = inEditor ? game().prevBackground : game().activeBackground;
    const bool mapWasShown = mapGenerator->activeSelf();
    mapGenerator->setActive(true);
    if (!game().SetLevelEditorGenerator(screenType, setLevelEditorGeneratorMode, id)) {
        // A play-test that cannot start leaves the editor as it was.
        mapGenerator->setActive(mapWasShown);
        return false;
    }

    MusicManager::playClick();
    const bool editing = isEditing();
    generatorEditorLevelCreatePanelUI->setActive(false);
    generatedMapSizePanelUI->setActive(false);
    mapEditor->setActive(editing);
    if (editing)
        mapEditorGridWithItems->anchoredPosition.y = 0;
    setShown({PlayTestLevelEditorButton}, editing || fromEditor);
    SetPlayTestLevelButtonImage();

    destroyAndForget(LevelsEditorGeneratorPanel);
    game().setBlur(false);
    game().SetBackground(editing ? Background::EditorGenerator : Background::FourthChapter, true, true);
    // Play-tests switch between the editor's two backgrounds; the way out leads to the one from before the editor.
    game().prevBackground = beforeEditor;
    return true;
}

void ToolCanvasScript::PlayTestLoadLevelInEditor() {
    if (!isEditing() && game().CurrentScreen() != EditorGeneratorPlayScreen)
        fail("GameController.instance.CurrentScreen: {}", enumName(game().CurrentScreen()));
    // Without the save, reading the file back would throw the player's changes away.
    if (isEditing() && !saveEditedLevel())
        return;
    setShown({game().CompassText}, false);
    LoadLevelEditorGenerator(game().generatorEditorLastLevelId,
                             isEditing() ? EditorGeneratorPlayScreen : EditorGeneratorEditScreen,
                             EditorMode::LoadLevel);
}

void ToolCanvasScript::SetPlayTestLevelButtonImage() {
    PlayTestLevelEditorButtonImage->icon =
        Icon(game().CurrentScreen() == EditorGeneratorPlayScreen ? stopIcon : playIcon);
    // In flight the keys belong to the rocket.
    PlayTestLevelEditorButton->navigable = isEditing();
}

void ToolCanvasScript::leaveCreateOptions() {
    enterScreen(EditorGeneratorLevelCreateScreen);
    generatorEditorLevelCreatePanelUI->setActive(true);
    generatedMapSizePanelUI->setActive(false);
}

// False when the editor has to stay open. The first failure holds the player back; a second one lets them go.
bool ToolCanvasScript::autosaveBeforeLeaving() {
    if (!game().GeneratorEditorMap->isAutosave || saveEditedLevel())
        return true;
    const int visit = game().screenLastFrameChange();
    return std::exchange(autosaveFailedOnScreenOf_, visit) == visit;
}

void ToolCanvasScript::ReturnToLevelsEditorGeneratorScreen() {
    GameController& controller = game();
    if (isEditing() && !autosaveBeforeLeaving())
        return;
    if (isEditing() || controller.CurrentScreen() == EditorGeneratorPlayPausedScreen)
        controller.SetBackground(controller.prevBackground, true, true);
    for (const auto& shown : {mapEditor, mapGenerator, generatorEditorLevelCreatePanelUI, generatedMapSizePanelUI})
        shown->setActive(false);
    setShown({PlayTestLevelEditorButton}, false);
    controller.setBlur(true);

    LevelEditorGeneratorButtonTouched(false);
    // The editor may have closed meanwhile, as when a cloud load brought less progress.
    if (controller.CurrentScreen() != LevelsEditorGeneratorScreen)
        leaveList();
    controller.LoadLevel(controller.GetLevelMenuPrefab());
    cameraToSpot(controller.camLevelSelectPosition, controller.cameraStandartSize(), cameraJumpSpeed);
}

}  // namespace tq
