/*
 * Adds a title for the kind of level and two buttons for the mode after generation to the shared
 * options panel. awake and onEnable run the base class's version first. A press stores the mode
 * and restyles both buttons from it, so the stored mode alone decides which one looks chosen.
 */
#include "editor/panels/create/GeneratedMapSizePanelUI1_8v.h"

#include "editor/panels/PanelWidgets.h"
#include "menus/navigation/ToolCanvasScript.h"

namespace tq {

using enum GenerationOptions::ModeAfterGeneration;

REGISTER_COMPONENT(GeneratedMapSizePanelUI1_8v);

void GeneratedMapSizePanelUI1_8v::fields(Fields& f) {
    GenerationOptions::fields(f);
    FIELDS(f, TitleText, PlayModeAfterGenerationButton, EditModeAfterGenerationButton);
}

void GeneratedMapSizePanelUI1_8v::awake() {
    GenerationOptions::awake();
    onPress(*this, *PlayModeAfterGenerationButton, [this] { ModeAfterGenerationButtonTouched(Play); });
    onPress(*this, *EditModeAfterGenerationButton, [this] { ModeAfterGenerationButtonTouched(Edit); });
}

void GeneratedMapSizePanelUI1_8v::onEnable() {
    GenerationOptions::onEnable();
    // The panel mode's number picks the title, so the order must match GenerateMapPanelMode: 0
    // takes the first title, 2 the last, and at() throws beyond that.
    const std::array titles{L::createEmptyLevel, L::generateProceduralLevel, L::generateRandomLevel};
    TitleText->setText(toUpper(titles.at(static_cast<std::size_t>(generateMapPanelMode))));
    setCaption(*PlayModeAfterGenerationButton, L::play);
    setCaption(*EditModeAfterGenerationButton, L::edit);
    SetModeAfterGenerationButtonStyles();
    game().ToolCanvas->ActivateBackButtonLater();
}

void GeneratedMapSizePanelUI1_8v::ModeAfterGenerationButtonTouched(ModeAfterGeneration mode) {
    modeAfterGeneration = mode;
    SetModeAfterGenerationButtonStyles();
}

void GeneratedMapSizePanelUI1_8v::SetModeAfterGenerationButtonStyles() const {
    PlayModeAfterGenerationButton->chosen = modeAfterGeneration == Play;
    EditModeAfterGenerationButton->chosen = modeAfterGeneration == Edit;
}

}  // namespace tq
