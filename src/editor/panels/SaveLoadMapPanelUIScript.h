#pragma once

#include "platform/scene/Component.h"

namespace tq {

class Button;
class InitialCameraScalePanelUI;
class LevelNamePanelUIScript;
class Text;
class VoxelMap;

/// The side panel's section for saving, reloading, exporting and importing the level.
class SaveLoadMapPanelUIScript : public Component {
public:
    Ref<VoxelMap> map;
    Ref<Text> SaveLoadText;
    Ref<Button> SaveButton, LoadButton, ExportButton, ImportButton, AutoSaveCheckmarkButton, AutosaveHintButton;

    // These show something of the level, and must follow when another one comes in.
    Ref<LevelNamePanelUIScript> levelNamePanel;
    Ref<InitialCameraScalePanelUI> cameraScalePanel;

    void SetAutosaveToggle() const;
    void AutosaveToggleChanged() const;
    static void AutosaveHintButtonTouched();

    void fields(Fields& f) override;

private:
    void awake() override;
    void onEnable() override;
};

}  // namespace tq
