#include "menus/panels/FailedLoadSettingsPanelScript.h"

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
    FailedLoadText->setText(L::failedLoadSettings);
    TryLoadAgainButton->label().setText(L::tryAgain);
    CreateNewSettingsButton->label().setText(L::createNewSettingsStr);
}

}  // namespace tq
