/*
 * Adds folding and a dropdown for the mode after generation to the shared options panel. awake and
 * onEnable run the base class's version first and then handle their own widgets.
 */
#include "editor/panels/create/GeneratedMapSizePanelUI.h"

#include "editor/panels/PanelWidgets.h"
#include "platform/ui/controls/Dropdown.h"

namespace tq {

REGISTER_COMPONENT(GeneratedMapSizePanelUI);

void GeneratedMapSizePanelUI::fields(Fields& f) {
    GenerationOptions::fields(f);
    FIELDS(f, DropdownModeAfterGeneration, CollapseButton, dropdownArrowImageRT, CollapsibleElements, collapsed);
}

void GeneratedMapSizePanelUI::awake() {
    GenerationOptions::awake();
    onPress(*this, *CollapseButton, [this] { CollapsePanel(); });
    DropdownModeAfterGeneration->onValueChanged.connect(*this, [this](int value) {
        // The index is cast to the mode, so the options set in onEnable must keep the enum's
        // order; an index past Edit is reported.
        if (value > static_cast<int>(ModeAfterGeneration::Edit))
            fail("value = {}", value);
        modeAfterGeneration = ModeAfterGeneration(value);
    });
}

void GeneratedMapSizePanelUI::onEnable() {
    GenerationOptions::onEnable();
    turnArrow();
    DropdownModeAfterGeneration->options = {firstLetterToUpper(L::play), firstLetterToUpper(L::edit)};
    DropdownModeAfterGeneration->setValueWithoutNotify(static_cast<int>(modeAfterGeneration));
}

void GeneratedMapSizePanelUI::CollapsePanel() {
    collapsed = !collapsed;
    setAllShown(CollapsibleElements, !collapsed);
    turnArrow();
    // Comes last, since the check shows or hides the size warnings itself and setAllShown may have
    // just changed them.
    CheckAcceptableRoomAndMapSize();
}

void GeneratedMapSizePanelUI::turnArrow() const {
    dropdownArrowImageRT->setLocalAngle(collapsed ? 0 : 180);
}

}  // namespace tq
