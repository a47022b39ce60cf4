/*
 * Declares the menu that picks how a new level begins; three of its handlers share openOptions,
 * while the import handler is static and works through the global game object.
 */
#pragma once

#include "editor/panels/create/GenerationOptions.h"

namespace tq {

/// The four ways to fill the empty slot.
class GeneratorEditorLevelCreatePanelUI : public Component {
public:
    Ref<GenerationOptions> GeneratorEditorCreateOptionsPanel;
    Ref<Text> TitleText;
    Ref<Button> CreateEmptyLevelButton, GenerateProceduralLevelButton, GenerateRandomLevelButton,
        ImportLevelFromTextInClipboardButton;

    void GenerateEmptyLevelButtonTouched() const { openOptions(GenerateMapPanelMode::EmptyLevel); }
    void GenerateProceduralLevelButtonTouched() const { openOptions(GenerateMapPanelMode::ProceduralLevel); }
    void GenerateRandomLevelButtonTouched() const;
    static void ImportLevelFromTextInClipboardButtonTouched();

    void fields(Fields& f) override;

private:
    void awake() override;
    void onEnable() override;
    // Shows the options panel in this mode, then hides this menu.
    void openOptions(GenerateMapPanelMode mode) const;
};

}  // namespace tq
