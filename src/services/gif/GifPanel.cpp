/*
 * Drives the controls of the GIF recorder screen that both layouts share. Values flow from the
 * record into the controls through showSettings, and back through the change handlers, which write
 * by way of changeRecord and so mark the record for saving on destruction. Recording itself
 * belongs to GifRecordScript and its Recorder, whose signals and state decide which buttons and
 * file name are shown. A layout supplies the remaining choices and its letter case by overriding
 * the virtual methods.
 */
#include "services/gif/GifPanel.h"

#include "core/GameController.h"
#include "core/L.h"
#include "core/hud/Toast.h"
#include "menus/Captions.h"
#include "menus/Presses.h"
#include "platform/render/Camera.h"
#include "platform/scene/Fields.h"
#include "platform/ui/controls/InputField.h"
#include "platform/ui/controls/Slider.h"
#include "services/gif/GifRecordScript.h"
#include "services/gif/Recorder.h"

namespace tq {

void GifPanel::fields(Fields& f) {
    FIELDS(f, GifRecordText, RecordModeText, ExportPathText, LastSavedGifText, ExportPathInputField);
    FIELDS(f, ResolutionText, RecordTimeText, FPSText, CompressionQualityText);
    FIELDS(f, ResolutionSlider, RecordTimeSlider, FPSSlider, CompressionQualitySlider);
    FIELDS(f, RecordModeHintButton, ResetToDefaultSettingsButton, ExportGifButton, RecordGifButton, CancelButton,
           OpenLastGifButton);
}

// Ties each slider to its setting and limits, so that start and showSettings can treat all four in
// one loop. The resolution slider holds an index, not a size: with five entries in the array it
// runs from 0 to 4.
std::array<GifPanel::Number, 4> GifPanel::numbers() const {
    const GifRecordScript& rules = *gifRecordScript;
    return {{{ResolutionSlider, &Global::gifRecordResolutionIndex, 0, int(rules.ResolutionLargerSideArray.size()) - 1},
             {RecordTimeSlider, &Global::gifRecordTime, rules.MinRecordTime, rules.MaxRecordTime},
             {FPSSlider, &Global::gifRecordFPS, rules.MinFPS, rules.MaxFPS},
             {CompressionQualitySlider, &Global::gifRecordCompressionQuality, rules.MinCompressionQuality,
              rules.MaxCompressionQuality}}};
}

void GifPanel::start() {
    // The settings are validated before they are read, and the ranges set before the values, so
    // each slider receives a value that belongs in its range.
    gifRecordScript->ValidateGlobalGifRecordSettings();
    for (const Number& number : numbers()) {
        number.slider->wholeNumbers = true;
        number.slider->setRange(float(number.least), float(number.most));
    }
    showSettings();
    showLastExport();
    showActions();

    // The handlers are connected after the first fill, so nothing set up above can count as a
    // change by the player.
    connectChoices();
    ResolutionSlider->onValueChanged.connect(*this, [this](float) { OnResolutionSliderValueChanged(); });
    RecordTimeSlider->onValueChanged.connect(*this, [this](float) { OnRecordTimeSliderValueChanged(); });
    FPSSlider->onValueChanged.connect(*this, [this](float) { OnFPSSliderValueChanged(); });
    CompressionQualitySlider->onValueChanged.connect(*this,
                                                     [this](float) { OnCompressionQualitySliderValueChanged(); });
    ExportPathInputField->onEndEdit.connect(*this, &GifPanel::OnEndEditInputFieldDirectory);
    onPress(*this, *RecordModeHintButton, RecordModeHintButtonTouched);
    onPress(*this, *ResetToDefaultSettingsButton, [this] { ResetToDefaultSettingsButtonTouched(); });
    onPress(*this, *RecordGifButton, [this] { RecordButtonTouched(); });
    onPress(*this, *ExportGifButton, [this] { ExportButtonTouched(); });
    onPress(*this, *CancelButton, [this] { CancelButtonTouched(); });
    onPress(*this, *OpenLastGifButton, [this] { OpenButtonTouched(); });
    // A save or the end of pre-processing can come while the panel is open without a press, so
    // these signals refresh the parts that depend on them.
    gifRecordScript->OnFileSaveProgressAction.connect(*this, &GifPanel::showLastExport);
    gifRecordScript->m_Recorder->OnPreProcessingDone.connect(*this, &GifPanel::showActions);
}

void GifPanel::update() {
    // The frame size in the resolution label depends on the camera's aspect. showValues stores the
    // new aspect, so the labels are rebuilt once per change, not on every update.
    if (cam->aspect() != lastAspect_)
        showValues();
}

void GifPanel::onDestroy() {
    // Saves once for all changes made while the panel was open, and not at all if there were none.
    // The controller may already be gone when the panel is destroyed, and the record with it.
    if (requiredGlobalSave_ && GameController::instance)
        Global::Save(game().global, false, true);
}

// Use this for writing and game().global for reading: calling it marks the record for saving even
// if nothing is then changed.
Global& GifPanel::changeRecord() {
    requiredGlobalSave_ = true;
    return game().global;
}

void GifPanel::setShowsStatus(bool shows) {
    changeRecord().gifRecordShowStatusUIOverlay = shows;
    gifRecordScript->SetStatusUI();
}

void GifPanel::showSettings() {
    // Setting values without notifying keeps a refresh from running the change handlers, which
    // would mark the record for saving.
    for (const Number& number : numbers())
        number.slider->setValueWithoutNotify(float(game().global.*number.setting));
    // Must follow the loop above, because the labels are built from the sliders and not from the
    // record.
    showValues();
    showChoices();
    ExportPathInputField->setTextWithoutNotify(game().global.gifRecordSaveDirectory);

    GifRecordText->setText(caption(L::recordGif));
    RecordModeText->setText(caption(L::recordMode));
    ExportPathText->setText(L::format(L::labelForm, caption(L::exportLocation)));
    ResetToDefaultSettingsButton->label().setText(caption(L::resetSettingsToDefault));
    ExportGifButton->label().setText(caption(L::export_));
    CancelButton->label().setText(caption(L::cancel));
    RecordGifButton->label().setText(caption(L::recordGifButton));
    OpenLastGifButton->label().setText(caption(L::open));
}

void GifPanel::showValues() {
    const auto valueOf = [](const Ref<Slider>& slider) { return roundToInt(slider->value()); };
    const auto show = [](const Ref<Text>& label, std::string_view name, const auto& value) {
        label->setText(L::labelled(firstLetterToUpper(name), fmt::format("{}", value)));
    };
    lastAspect_ = cam->aspect();
    // The slider's value is a position in the array, so 2 picks the third size. The range set in
    // start keeps it within bounds, and `at` would throw otherwise.
    const int largerSide = gifRecordScript->ResolutionLargerSideArray.at(std::size_t(valueOf(ResolutionSlider)));
    const IVec2 size = Recorder::frameSizeFor(largerSide, lastAspect_);
    show(ResolutionText, L::resolution, fmt::format("{} x {}", size.x, size.y));
    show(RecordTimeText, L::recordTime, L::format(L::inSeconds, valueOf(RecordTimeSlider)));
    show(FPSText, L::framesPerSecond, valueOf(FPSSlider));
    show(CompressionQualityText, L::compressionQuality, valueOf(CompressionQualitySlider));
}

// An empty name means there is no file to open, so the label and its button are hidden together.
void GifPanel::showLastExport() {
    const std::string& file = gifRecordScript->m_LastFile;
    LastSavedGifText->object().setActive(!file.empty());
    OpenLastGifButton->object().setActive(!file.empty());
    if (!file.empty())
        LastSavedGifText->setText(L::labelled(firstLetterToUpper(L::lastExportedGif), file));
}

// Offers either Record or Cancel, never both. Record appears during pre-processing or when paused
// with no frames; in all other cases Cancel takes its place, joined by Export once there are
// frames. Paused with 30 frames, for instance, shows Cancel and Export.
void GifPanel::showActions() {
    const Recorder& recorder = *gifRecordScript->m_Recorder;
    const bool isFree = recorder.State() == RecorderState::PreProcessing ||
                        (recorder.State() == RecorderState::Paused && !recorder.hasFrames());
    // Read before the buttons are switched, since hiding the selected one could lose the
    // selection.
    const bool hadFocus = RecordGifButton->isSelected() || ExportGifButton->isSelected() || CancelButton->isSelected();
    RecordGifButton->object().setActive(isFree);
    CancelButton->object().setActive(!isFree);
    ExportGifButton->object().setActive(!isFree && recorder.hasFrames());
    // Focus goes to whichever of the two is now visible, so keyboard or gamepad navigation isn't
    // left on a hidden button. If none of the three had it, the selection is left alone.
    if (hadFocus)
        (isFree ? RecordGifButton : CancelButton)->select();
}

void GifPanel::RecordModeHintButtonTouched() {
    constexpr float seconds = 4;
    Toast::Show(fmt::format("{}\n{}\n{}", L::continuousHint, L::nonContinuousHint, L::nSpecifiedRecordTime), seconds,
                Toast::timeForFadeDefault, true);
}

// The shared path of the four slider handlers. The member pointer names the setting to write, and
// the float is rounded because the settings are whole numbers.
void GifPanel::storeValue(const Slider& slider, int Global::*setting) {
    changeRecord().*setting = roundToInt(slider.value());
    showValues();
}

void GifPanel::OnResolutionSliderValueChanged() {
    storeValue(*ResolutionSlider, &Global::gifRecordResolutionIndex);
}

void GifPanel::OnRecordTimeSliderValueChanged() {
    storeValue(*RecordTimeSlider, &Global::gifRecordTime);
}

void GifPanel::OnFPSSliderValueChanged() {
    storeValue(*FPSSlider, &Global::gifRecordFPS);
}

void GifPanel::OnCompressionQualitySliderValueChanged() {
    storeValue(*CompressionQualitySlider, &Global::gifRecordCompressionQuality);
}

// An empty or unwritable path is replaced by the default directory. The field is then filled from
// the record, so the player sees the directory in force and not the rejected text.
void GifPanel::OnEndEditInputFieldDirectory(const std::string& input) {
    Global& record = changeRecord();
    if (!input.empty() && GifRecordScript::IsDirectoryWritable(input))
        record.gifRecordSaveDirectory = input;
    else
        GifRecordScript::SetDefaultSaveDirectory();
    ExportPathInputField->setTextWithoutNotify(record.gifRecordSaveDirectory);
}

// The defaults go into the record first, and then the overlay and all controls are brought into
// line with it.
void GifPanel::ResetToDefaultSettingsButtonTouched() {
    gifRecordScript->SetDefaultSettingsToGlobal();
    gifRecordScript->SetStatusUI();
    showSettings();
}

void GifPanel::RecordButtonTouched() {
    gifRecordScript->SetWaitingToBeginRecordState();
    showActions();
}

void GifPanel::ExportButtonTouched() {
    gifRecordScript->Save();
    showActions();
}

void GifPanel::CancelButtonTouched() {
    // During pre-processing the recorder's memory is left alone. In any other state its frames are
    // dropped, after which showActions can offer Record again if it is paused.
    if (gifRecordScript->recorderState() != RecorderState::PreProcessing)
        gifRecordScript->m_Recorder->FlushMemory();
    gifRecordScript->SetStatusUI();
    showActions();
}

void GifPanel::OpenButtonTouched() {
    gifRecordScript->OpenButton();
}

}  // namespace tq
