/*
 * Writes the panel's title in capitals and lists its references as fields for whoever fills the
 * grid.
 */
#include "menus/lists/LevelsPanelScript.h"

#include "menus/Captions.h"
#include "platform/scene/Fields.h"

namespace tq {

REGISTER_COMPONENT(LevelsPanelScript);

void LevelsPanelScript::fields(Fields& f) {
    FIELDS(f, maskRT, gridWithItems, titleText);
}

void LevelsPanelScript::setTitle(std::string_view title) const {
    titleText->setText(toUpper(title));
}

}  // namespace tq
