/*
 * Runs the menu that starts a level. The empty, procedural and random choices go through
 * openOptions, which swaps this menu for the shared options panel in the right mode; the random
 * one then builds at once. The import bypasses that panel and asks the tool canvas to load the
 * last level id in import mode.
 */
#include "editor/panels/create/GeneratorEditorLevelCreatePanelUI.h"

#include "editor/panels/PanelWidgets.h"
#include "menus/navigation/ToolCanvasScript.h"

namespace tq {

REGISTER_COMPONENT(GeneratorEditorLevelCreatePanelUI);

void GeneratorEditorLevelCreatePanelUI::fields(Fields& f) {
    FIELDS(f, GeneratorEditorCreateOptionsPanel, TitleText, CreateEmptyLevelButton, GenerateProceduralLevelButton,
           GenerateRandomLevelButton, ImportLevelFromTextInClipboardButton);
}

void GeneratorEditorLevelCreatePanelUI::awake() {
    onPress(*this, *CreateEmptyLevelButton, [this] { GenerateEmptyLevelButtonTouched(); });
    onPress(*this, *GenerateProceduralLevelButton, [this] { GenerateProceduralLevelButtonTouched(); });
    onPress(*this, *GenerateRandomLevelButton, [this] { GenerateRandomLevelButtonTouched(); });
    // This handler is static and needs no captured panel.
    onPress(*this, *ImportLevelFromTextInClipboardButton, ImportLevelFromTextInClipboardButtonTouched);
}

void GeneratorEditorLevelCreatePanelUI::onEnable() {
    TitleText->setText(toUpper(L::editorGenerator));
    setCaption(*CreateEmptyLevelButton, L::createEmptyLevel);
    setCaption(*GenerateProceduralLevelButton, L::generateProceduralLevel);
    setCaption(*GenerateRandomLevelButton, L::generateRandomLevel);
    setCaption(*ImportLevelFromTextInClipboardButton, L::importFromTextInClipboard);
}

void GeneratorEditorLevelCreatePanelUI::openOptions(GenerateMapPanelMode mode) const {
    // The mode goes in while the panel is still to be shown, because what the panel sets up on
    // showing depends on it.
    GeneratorEditorCreateOptionsPanel->SetGenerateMapPanelMode(mode);
    GeneratorEditorCreateOptionsPanel->object().setActive(true);
    ToolCanvasScript::enterScreen(ScreenType::EditorGeneratorCreateOptionsLevelScreen);
    object().setActive(false);
}

void GeneratorEditorLevelCreatePanelUI::GenerateRandomLevelButtonTouched() const {
    openOptions(GenerateMapPanelMode::RandomLevel);
    // Has to follow openOptions: showing the panel is what fills in the defaults and a new seed,
    // and the build uses those settings.
    GeneratorEditorCreateOptionsPanel->GenerateMapButtonTouched();
}

// A level that opens takes this menu away.
void GeneratorEditorLevelCreatePanelUI::ImportLevelFromTextInClipboardButtonTouched() {
    game().ToolCanvas->LoadLevelEditorGenerator(game().generatorEditorLastLevelId,
                                                ScreenType::EditorGeneratorEditScreen,
                                                ToolCanvasScript::EditorMode::ImportLevelFromTextInCLipboard);
}

}  // namespace tq
