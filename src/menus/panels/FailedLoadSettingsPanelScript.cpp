/*
 * Fills the start-up failure panel with its texts and connects both buttons to the tool canvas,
 * whose handlers receive the touches. `game().hasGameFolder` picks between two forms of the panel:
 * unreadable settings with both buttons, or a folder in use with the retry button alone.
 */
#include "menus/panels/FailedLoadSettingsPanelScript.h"

#include "core/GameController.h"
#include "core/L.h"
#include "menus/Captions.h"
#include "menus/navigation/ToolCanvasScript.h"
#include "platform/scene/Fields.h"

namespace tq {

REGISTER_COMPONENT(FailedLoadSettingsPanelScript);

void FailedLoadSettingsPanelScript::fields(Fields& f) {
    FIELDS(f, FailedLoadText, TryLoadAgainButton, CreateNewSettingsButton);
}

void FailedLoadSettingsPanelScript::start() {
    setStrings();
    ToolCanvasScript& navigation = *game().ToolCanvas;
    TryLoadAgainButton->onClick.connect(navigation, &ToolCanvasScript::TryLoadSettingsAgainButtonTouched);
    CreateNewSettingsButton->onClick.connect(navigation, &ToolCanvasScript::CreateNewSettingsButtonTouched);
    navigation.focusLater(TryLoadAgainButton);
}

void FailedLoadSettingsPanelScript::setStrings() const {
    // While another copy of the game has the folder, starting over would replace that one's record.
    const bool folderInUse = !game().hasGameFolder;
    FailedLoadText->setText(folderInUse ? L::gameFolderInUse : L::failedLoadSettings);
    TryLoadAgainButton->label().setText(L::tryAgain);
    CreateNewSettingsButton->label().setText(L::createNewSettingsStr);
    // Set on both paths, so a later call of setStrings() brings the button back once
    // `hasGameFolder` has turned true.
    CreateNewSettingsButton->object().setActive(!folderInUse);
}

}  // namespace tq
