/*
 * Fills in the texts of the two answers and the question when the panel starts.
 */
#include "menus/lists/ConfirmLevelClearPanelScript.h"

#include "core/L.h"
#include "menus/Captions.h"
#include "platform/scene/Fields.h"

namespace tq {

REGISTER_COMPONENT(ConfirmLevelClearPanelScript);

void ConfirmLevelClearPanelScript::fields(Fields& f) {
    FIELDS(f, YesButton, CancelButton, AreYouSureText);
}

void ConfirmLevelClearPanelScript::SetStrings() const {
    setCaption(*YesButton, L::yes);
    setCaption(*CancelButton, L::cancel);
    // Only the inserted words become capitals, not the pattern around them.
    AreYouSureText->setText(L::format(L::question, toUpper(L::areYouSure)));
}

}  // namespace tq
