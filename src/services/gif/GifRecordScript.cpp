/*
 * Turns the stored GIF settings into calls on a `Recorder`, and that recorder's signals into a
 * status line and toasts. Starting a recording goes through validation, enabling, `Setup` and
 * `Record`, in that order. An export counts as running from the moment its frames have been read
 * back until it succeeds or fails, and both the visibility of the status line and its text depend
 * on that count.
 */
#include "services/gif/GifRecordScript.h"

#include "core/GameController.h"
#include "core/L.h"
#include "core/hud/Toast.h"
#include "platform/base/Log.h"
#include "platform/scene/Fields.h"
#include "platform/sdk/Texts.h"
#include "platform/system/Host.h"
#include "platform/text/Culture.h"
#include "platform/text/Unicode.h"
#include "platform/ui/graphics/Text.h"
#include "services/gif/Recorder.h"

namespace tq {
namespace {

using enum RecorderState;

constexpr float toastSeconds = 2;
constexpr float failureToastSeconds = 5;

}  // namespace

REGISTER_COMPONENT(GifRecordScript);

void GifRecordScript::fields(Fields& f) {
    FIELDS(f, DefaultRecordMode, ResolutionLargerSideArray, DefaultResolutionIndex, DefaultRecordTime, MinRecordTime,
           MaxRecordTime, DefaultFPS, MinFPS, MaxFPS, DefaultCompressionQuality, MinCompressionQuality,
           MaxCompressionQuality, DefaultAutomaticallyExportRecord, DefaultShowRecordStatusOverlayUI);
    FIELDS(f, reportText, reportPanel);
}

void GifRecordScript::awake() {
    m_Recorder = object().get<Recorder>();
    // The count rises only when the read-back ends, not in `Save`. Until then the `PreProcessing`
    // state marks the export, so `SetStatusUI` tests both and sees no gap between the two stages.
    m_Recorder->OnPreProcessingDone.connect(*this, [this] { countExports(+1); });
    // The export's number is dropped, so when several exports run at once the percentage is that
    // of whichever reported last. A share of 0.25 is stored as 25.
    m_Recorder->OnFileSaveProgress.connect(*this, [this](int, float share) { progress_ = share * 100; });
    m_Recorder->OnFileSaved.connect(*this, &GifRecordScript::exportSucceeded);
    m_Recorder->OnFileSaveFailed.connect(*this, &GifRecordScript::exportFailed);
}

RecorderState GifRecordScript::recorderState() const {
    return m_Recorder->State();
}

void GifRecordScript::SetWaitingToBeginRecordState() {
    m_Recorder->SetWaitingToBeginRecord();
    SetStatusUI();
}

void GifRecordScript::Record() {
    // Since the panel checked them, a record from the cloud may have brought other settings.
    ValidateGlobalGifRecordSettings();
    const Global& record = game().global;
    // `Recorder::finishRecording` switches the component off once a non-continuous recording is
    // full, so each new recording has to switch it on again.
    EnableRecorder(true);
    // The validation above keeps the index within the array; `at` would throw otherwise. Width and
    // height are 1 because the automatic aspect replaces them. Quality is turned round into a
    // sampling interval, where lower is finer: the default 85 becomes 15, 99 becomes 1 and 0
    // becomes 100, which all fit the range that `Setup` clamps to.
    m_Recorder->Setup(true, ResolutionLargerSideArray.at(std::size_t(record.gifRecordResolutionIndex)), 1, 1,
                      record.gifRecordFPS, float(record.gifRecordTime), 0, 100 - record.gifRecordCompressionQuality,
                      record.gifRecordMode, *this);
    m_Recorder->Record();
}

// Unlike `Record`, this leaves out `Setup`, which would drop the frames held so far.
void GifRecordScript::ContinueRecording() {
    EnableRecorder(true);
    m_Recorder->ContinueRecord();
}

// The recorder ends in `WaitingToContinueRecord`, not `Paused`, so the status line can tell a
// recording that may go on from an idle recorder. The frames stay.
void GifRecordScript::PauseRecord() {
    EnableRecorder(false);
    m_Recorder->SetWaitingToContinueRecord();
}

void GifRecordScript::EnableRecorder(bool enabled) {
    m_Recorder->setEnabled(enabled);
}

void GifRecordScript::Save() {
    // With frames to export, the recorder enters `PreProcessing` within this call, so the
    // `SetStatusUI` below already shows the export.
    m_Recorder->Save(game().global.gifRecordSaveDirectory, Recorder::GenerateFileName());
    progress_ = 0;
    SetStatusUI();
}

void GifRecordScript::countExports(int change) {
    exportsRunning_ += change;
    SetStatusUI();
}

void GifRecordScript::exportSucceeded(int /*id*/, const std::string& path) {
    m_LastFile = path;
    // The path is stored and the count lowered before the signal goes out, so its listeners find
    // both up to date.
    countExports(-1);
    OnFileSaveProgressAction.emit();
    Toast::ShowAppend(firstLetterToUpper(L::gifHasBeenSaved), toastSeconds, true);
}

// `m_LastFile` is left alone, so after a failure `OpenButton` still opens the last file that was
// exported successfully.
void GifRecordScript::exportFailed(int /*id*/, const std::string& reason) {
    countExports(-1);
    logError("The GIF was not saved: {}", reason);
    Toast::ShowAppend(sdk::text("gifNotSaved", reason), failureToastSeconds, true);
}

void GifRecordScript::OpenButton() const {
    if (m_LastFile.empty())
        Toast::ShowAppendInDebug(firstLetterToUpper(L::lastFileNameNullOrEmpty), toastSeconds, true);
    else
        host().openFile(m_LastFile);
}

// With the overlay setting on, the line is hidden only when the recorder is paused, holds no
// frames and exports nothing. With it off, the line appears only during an export, and only on the
// recorder screen. Visibility is worked out here alone, so whatever changes one of these
// conditions has to call this; `update` refreshes just the text.
void GifRecordScript::SetStatusUI() {
    const bool exporting = recorderState() == PreProcessing || isSaving();
    reportPanel->setActive(game().global.gifRecordShowStatusUIOverlay
                               ? exporting || recorderState() != Paused || m_Recorder->hasFrames()
                               : exporting && game().CurrentScreen() == ScreenType::GifRecorderScreen);
    update();
}

void GifRecordScript::update() {
    if (reportPanel->activeSelf())
        reportText->setText(statusText());
}

std::string GifRecordScript::statusText() const {
    const RecorderState state = recorderState();
    std::string text = GetRecordModeString(state);
    // These are the states in which the held length means something. It counts stored frames, not
    // time passed: 36 frames at 24 a second read as 1.5, and a continuous recording stops counting
    // up once its buffer is full.
    if (state == Recording || state == Paused || state == WaitingToContinueRecord)
        text = L::parenthesized(text, culture::fixed(m_Recorder->secondsHeld(), 1));
    if (isSaving())
        text += "\n" + L::labelled(firstLetterToUpper(L::export_), culture::percent(progress_, 2));
    return text;
}

std::string GifRecordScript::GetRecordModeString(RecorderState state) {
    switch (state) {
    case Recording: return firstLetterToUpper(L::recording);
    case Paused: return firstLetterToUpper(L::paused);
    case PreProcessing: return firstLetterToUpper(L::preProcessing);
    case WaitingToBeginRecord: return firstLetterToUpper(L::waitingToBeginRecord);
    case WaitingToContinueRecord: return firstLetterToUpper(L::waitingToContinueRecord);
    }
    // Reached only by a value outside the enumeration. Without a `default` label, a compiler can
    // point out a new state that has no case here.
    fail("value = {}", enumName(state));
}

}  // namespace tq
