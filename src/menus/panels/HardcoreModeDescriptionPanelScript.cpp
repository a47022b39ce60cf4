#include "menus/panels/HardcoreModeDescriptionPanelScript.h"

#include "core/L.h"
#include "menus/Captions.h"
#include "platform/scene/Fields.h"

namespace tq {

REGISTER_COMPONENT(HardcoreModeDescriptionPanelScript);

void HardcoreModeDescriptionPanelScript::fields(Fields& f) {
    FIELDS(f, titleText, descriptionText, okButton);
}

void HardcoreModeDescriptionPanelScript::setStrings() const {
    titleText->setText(firstLetterToUpper(L::hardcoreMode));
    descriptionText->setText(fmt::format("- {}\n- {}\n- {}\n\n{}", L::thrustMorePowerful, L::legsWeaker,
                                         L::separateTimeRecordsAndProgress,
                                         firstLetterToUpper(L::toTurnTouchHardcoreButton)));
}

}  // namespace tq
