/*
 * Supplies the recorder screen's choices as buttons, and adds a pair of step buttons to each
 * slider. Mode and switch buttons change the record and then call showChoices, which redraws all
 * four from it, so their look doesn't depend on which was pressed. The sliders and the saving of
 * changes are left to GifPanel, which calls connectChoices once from start.
 */
#include "services/gif/GifRecordPanelScript1_8.h"

#include "core/L.h"
#include "menus/Captions.h"
#include "menus/Presses.h"
#include "menus/navigation/ToolCanvasScript.h"
#include "platform/scene/Fields.h"
#include "platform/ui/controls/Slider.h"

namespace tq {

REGISTER_COMPONENT(GifRecordPanelScript1_8);

void GifRecordPanelScript1_8::fields(Fields& f) {
    // The base class adds its own fields first; without this call the shared controls would not be
    // listed.
    GifPanel::fields(f);
    FIELDS(f, RecordModeContinuousButton, RecordModeNonContinuousButton, AutomaticallyExportButton,
           ShowRecordStatusButton);
    FIELDS(f, ResolutionDecrementStepButton, ResolutionIncrementStepButton, RecordTimeDecrementStepButton,
           RecordTimeIncrementStepButton, FPSDecrementStepButton, FPSIncrementStepButton,
           CompressionQualityDecrementStepButton, CompressionQualityIncrementStepButton);
}

void GifRecordPanelScript1_8::connectChoices() {
    onPress(*this, *RecordModeContinuousButton, [this] { SetRecordMode(GifRecordMode::Continuous); });
    onPress(*this, *RecordModeNonContinuousButton, [this] { SetRecordMode(GifRecordMode::NonContinuous); });
    onPress(*this, *AutomaticallyExportButton, [this] { OnAutomaticallyExportButtonTouched(); });
    onPress(*this, *ShowRecordStatusButton, [this] { OnShowStatusUIOverlayButtonTouched(); });

    using Panel = GifRecordPanelScript1_8;
    // Ties one slider's pair of buttons to one method: decrement passes true and increment false,
    // matching the `decrease` parameter of step. The method pointer is captured by value, because
    // the handlers outlive this local function object.
    const auto connectSteps = [this](void (Panel::*change)(bool), Button& decrement, Button& increment) {
        onPress(*this, decrement, [this, change] { std::invoke(change, this, true); });
        onPress(*this, increment, [this, change] { std::invoke(change, this, false); });
    };
    connectSteps(&Panel::ResolutionChangeStep, *ResolutionDecrementStepButton, *ResolutionIncrementStepButton);
    connectSteps(&Panel::RecordTimeChangeStep, *RecordTimeDecrementStepButton, *RecordTimeIncrementStepButton);
    connectSteps(&Panel::FPSChangeStep, *FPSDecrementStepButton, *FPSIncrementStepButton);
    connectSteps(&Panel::CompressionQualityChangeStep, *CompressionQualityDecrementStepButton,
                 *CompressionQualityIncrementStepButton);
}

// Moves the slider by one whole unit: from 15, a decrease asks for 14 and an increase for 16. It
// uses setValue and not setValueWithoutNotify, because the new value has to reach the record
// through the slider's change handler.
void GifRecordPanelScript1_8::step(Slider& slider, bool decrease) {
    slider.setValue(slider.value() + (decrease ? -1.f : 1.f));
}

void GifRecordPanelScript1_8::showChoices() {
    const auto show = [](const Ref<Button>& button, std::string_view text, bool chosen) {
        setCaption(*button, text);
        ToolCanvasScript::SetButtonChosenStyle(*button, chosen);
    };
    const Global& record = game().global;
    // Each mode button is compared with the record separately, so at most one of the two is shown
    // as chosen.
    show(RecordModeContinuousButton, L::continous, record.gifRecordMode == GifRecordMode::Continuous);
    show(RecordModeNonContinuousButton, L::nonContinous, record.gifRecordMode == GifRecordMode::NonContinuous);
    show(AutomaticallyExportButton, L::automaticallyExportGif, record.gifRecordAutomaticallyExport);
    show(ShowRecordStatusButton, L::showRecordStatusInOverlayUI, record.gifRecordShowStatusUIOverlay);
}

std::string GifRecordPanelScript1_8::caption(std::string_view text) const {
    return toUpper(text);
}

void GifRecordPanelScript1_8::SetRecordMode(GifRecordMode mode) {
    changeRecord().gifRecordMode = mode;
    // Both mode buttons need redrawing: one gains the chosen style and the other loses it.
    showChoices();
}

void GifRecordPanelScript1_8::OnAutomaticallyExportButtonTouched() {
    // A reference into the live record, so flipping it below changes the setting itself.
    // changeRecord has already marked the record for saving.
    bool& automatic = changeRecord().gifRecordAutomaticallyExport;
    automatic = !automatic;
    showChoices();
}

void GifRecordPanelScript1_8::OnShowStatusUIOverlayButtonTouched() {
    // The current value is read straight from the record, and its opposite goes through
    // setShowsStatus, which marks the record for saving and updates the overlay. showChoices then
    // restyles the button from the new value.
    setShowsStatus(!game().global.gifRecordShowStatusUIOverlay);
    showChoices();
}

}  // namespace tq
