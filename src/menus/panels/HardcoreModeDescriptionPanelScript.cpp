/*
 * Builds the panel's title and its one multi-line description from localized strings when the
 * component starts.
 */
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
    const auto item = [](const std::string& text) { return L::format(L::listItem, text); };
    // Three list items on lines of their own, a blank line from the double break, then the closing
    // sentence. The look of an item comes from the `L::listItem` pattern.
    descriptionText->setText(fmt::format("{}\n{}\n{}\n\n{}", item(L::thrustMorePowerful), item(L::legsWeaker),
                                         item(L::separateTimeRecordsAndProgress),
                                         firstLetterToUpper(L::toTurnTouchHardcoreButton)));
}

}  // namespace tq
