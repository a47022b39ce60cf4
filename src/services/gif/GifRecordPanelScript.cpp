/*
 * Supplies the recorder screen's mode and switches as a dropdown and two toggles, on top of what
 * GifPanel does. connectChoices writes the player's changes into the record, and showChoices reads
 * them back into the controls.
 */
#include "services/gif/GifRecordPanelScript.h"

#include "core/GameController.h"
#include "core/L.h"
#include "menus/Captions.h"
#include "platform/scene/Fields.h"
#include "platform/ui/controls/Dropdown.h"
#include "platform/ui/controls/Toggle.h"

namespace tq {

REGISTER_COMPONENT(GifRecordPanelScript);

void GifRecordPanelScript::fields(Fields& f) {
    GifPanel::fields(f);
    FIELDS(f, RecordModeDropdown, AutomaticallyExportToggle, ShowRecordStatusToggle);
}

void GifRecordPanelScript::connectChoices() {
    // The dropdown gives a plain index, which is cast to the mode. It is checked before the record
    // is touched, so an index that matches no enumerator is reported through fail and not stored
    // as it stands.
    RecordModeDropdown->onValueChanged.connect(*this, [this](int value) {
        const auto mode = static_cast<GifRecordMode>(value);
        if (!isNamedValue(mode))
            fail("value = {}", value);
        changeRecord().gifRecordMode = mode;
    });
    AutomaticallyExportToggle->onValueChanged.connect(
        *this, [this](bool on) { changeRecord().gifRecordAutomaticallyExport = on; });
    // Goes through setShowsStatus, because the overlay has to be updated along with the record.
    ShowRecordStatusToggle->onValueChanged.connect(*this, [this](bool on) { setShowsStatus(on); });
}

void GifRecordPanelScript::showChoices() {
    const Global& record = game().global;
    // The order must follow the values of GifRecordMode, since the position in this list is cast
    // to the mode and back. The options are filled before a value is selected from them.
    RecordModeDropdown->options = {GameController::FirstLetterOfEachToUpper(L::continous),
                                   GameController::FirstLetterOfEachToUpper(L::nonContinous)};
    RecordModeDropdown->setValueWithoutNotify(static_cast<int>(record.gifRecordMode));
    setLabel(*AutomaticallyExportToggle, L::automaticallyExportGif);
    setLabel(*ShowRecordStatusToggle, L::showRecordStatusInOverlayUI);
    AutomaticallyExportToggle->chosen = record.gifRecordAutomaticallyExport;
    ShowRecordStatusToggle->chosen = record.gifRecordShowStatusUIOverlay;
}

std::string GifRecordPanelScript::caption(std::string_view text) const {
    return firstLetterToUpper(text);
}

}  // namespace tq
