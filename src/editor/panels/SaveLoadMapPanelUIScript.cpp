/*
 * Connects the save, load, export and import buttons to the level serializer, and the autosave
 * button to a flag on the map. The four level buttons share one wrapper, which runs the operation
 * and then refreshes the panels that show the level's name and room size. The autosave flag is
 * held by the map alone; the button copies it on enabling and after each toggle.
 */
#include "editor/panels/SaveLoadMapPanelUIScript.h"

#include "core/GameController.h"
#include "editor/panels/InitialCameraScalePanelUI.h"
#include "editor/panels/LevelNamePanelUIScript.h"
#include "editor/panels/PanelWidgets.h"
#include "levelfiles/ProceduralLevelSerializer.h"
#include "terrain/voxel/VoxelMap.h"

namespace tq {

REGISTER_COMPONENT(SaveLoadMapPanelUIScript);

void SaveLoadMapPanelUIScript::fields(Fields& f) {
    FIELDS(f, map, SaveLoadText, SaveButton, LoadButton, ExportButton, ImportButton, AutoSaveCheckmarkButton,
           AutosaveHintButton, levelNamePanel, cameraScalePanel);
}

void SaveLoadMapPanelUIScript::awake() {
    using Serializer = ProceduralLevelSerializer;
    // The member pointer selects the operation, while the serializer itself is looked up at each
    // press and not in awake.
    const auto connect = [this](Button& button, void (Serializer::*operation)()) {
        onPress(*this, button, [this, operation] {
            std::invoke(operation, *game().proceduralLevelSerializer);
            // The refresh must follow the operation; before it, the widgets would be filled from
            // the level about to be replaced.
            levelNamePanel->InitLevelNameText();
            cameraScalePanel->InitRoomSizeSliders();
        });
    };
    connect(*SaveButton, &Serializer::SaveToFile);
    connect(*LoadButton, &Serializer::LoadLevelInEditMode);
    connect(*ExportButton, &Serializer::ExportLevelAsTextToClipboard);
    connect(*ImportButton, &Serializer::LoadLevelFromSystemBufferStringInEditMode);
    onPress(*this, *AutoSaveCheckmarkButton, [this] { AutosaveToggleChanged(); });
    onPress(*this, *AutosaveHintButton, AutosaveHintButtonTouched);
}

void SaveLoadMapPanelUIScript::onEnable() {
    SetAutosaveToggle();
    SaveLoadText->setText(toUpper(L::saveLoad));
    setCaption(*SaveButton, L::saveLevel);
    setCaption(*LoadButton, L::loadLevel);
    setCaption(*AutoSaveCheckmarkButton, L::autosave);
    setCaption(*ExportButton, L::exportAsTextToClipboard);
    setCaption(*ImportButton, L::importFromTextInClipboard);
}

void SaveLoadMapPanelUIScript::SetAutosaveToggle() const {
    AutoSaveCheckmarkButton->chosen = map->isAutosave;
}

void SaveLoadMapPanelUIScript::AutosaveToggleChanged() const {
    map->isAutosave = !map->isAutosave;
    SetAutosaveToggle();
}

void SaveLoadMapPanelUIScript::AutosaveHintButtonTouched() {
    showHint(L::autosaveHint);
}

}  // namespace tq
