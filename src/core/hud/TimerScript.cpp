/*
 * Drives the stopwatch through `mode`: `update` adds time only in Play, and the other methods
 * switch between the modes. Starting reads the level's best time, and that decides which parts are
 * visible, how wide the panel is and how the running time is coloured. Showing and pausing also
 * move the GIF recorder along, so that a recording follows the flight.
 */
#include "core/hud/TimerScript.h"

#include "core/GameController.h"
#include "platform/scene/Fields.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "services/gif/GifRecordScript.h"

namespace tq {
namespace {

bool showsRunningTime(TimerMode timerMode, bool hasBestTime) {
    switch (timerMode) {
    case TimerMode::OnReplays: return hasBestTime;
    case TimerMode::Always: return true;
    case TimerMode::Never: return false;
    }
    // Reached only by a value that is not one of the enumerators.
    fail("timerMode = {}", enumName(timerMode));
}

void startWaitingRecording() {
    auto& recorder = game().object().get<GifRecordScript>();
    if (recorder.recorderState() == RecorderState::WaitingToBeginRecord)
        recorder.Record();
    else if (recorder.recorderState() == RecorderState::WaitingToContinueRecord)
        recorder.ContinueRecording();
}

}  // namespace

REGISTER_COMPONENT(TimerScript);

void TimerScript::fields(Fields& f) {
    FIELDS(f, timerText, textSplit, bestTimeText, bckgImages, SingleTimeWidth, DoubleTimeWidth, TextDefaultColor,
           TextBetterColor, TextWorseColor);
}

void TimerScript::StartTimer(bool resetTime) {
    if (resetTime)
        timePassed = 0;
    mode = Mode::Play;
    // Must be read before `showParts` is called below, since `ShowingTimer` depends on it.
    bestTime = game().getBestLevelTime(game().currentLevelPackId, game().currentLevelId);

    // Clears the colour that a crash or a comparison with the best time left behind.
    timerText->color = TextDefaultColor;
    timerText->setText(GetTimeString(timePassed, false));
    bestTimeText->setText(GetTimeString(bestTime, false));
    showParts(showsRunningTime(game().global.timerMode, bestTime > 0), ShowingTimer());
    Show();
}

void TimerScript::showParts(bool running, bool best) {
    timerText->object().setActive(running);
    for (const Ref<Image>& background : bckgImages)
        background->object().setActive(running);
    bestTimeText->object().setActive(best);
    textSplit->object().setActive(best);
    RectTransform::of(object()).sizeDelta.x = best ? DoubleTimeWidth : SingleTimeWidth;
}

// From Stopped it starts at zero, from Paused it keeps the time passed, and in Play it does
// nothing, so a repeated call is harmless.
void TimerScript::ResumeTimer() {
    if (mode != Mode::Play)
        StartTimer(mode == Mode::Stopped);
}

void TimerScript::Show() {
    object().setActive(true);
    startWaitingRecording();
}

void TimerScript::PauseTimer(bool hideTimer) {
    // A stopped stopwatch stays stopped, so that a later resume still begins at zero.
    if (mode == Mode::Play)
        mode = Mode::Paused;
    if (hideTimer)
        Hide();
    auto& recorder = game().object().get<GifRecordScript>();
    // On the play screen the recording runs on although the clock is paused.
    if (game().CurrentScreen() != ScreenType::PlayScreen && recorder.recorderState() == RecorderState::Recording)
        recorder.PauseRecord();
}

void TimerScript::StopTimer(bool hideTimer) {
    mode = Mode::Stopped;
    timePassed = 0;
    if (hideTimer)
        Hide();
}

void TimerScript::Hide() {
    object().setActive(false);
}

// The parts are switched off one by one as well, because `Show` reactivates only the object that
// holds them.
void TimerScript::Clear() {
    StopTimer(true);
    showParts(false, false);
}

// While the clock runs against a best time, `update` chooses the colour again on the next frame.
void TimerScript::RocketCrashed() {
    timerText->color = TextWorseColor;
}

// Meant for a clock at rest: in Play, `update` writes the running time with hundredths again.
void TimerScript::UpdateTimerTextWithHighestPrecision() {
    timerText->setText(GetTimeString(timePassed, true));
    bestTimeText->setText(GetTimeString(bestTime, true));
}

bool TimerScript::ShowingTimer() const {
    const TimerMode timerMode = game().global.timerMode;
    return bestTime > 0 && (timerMode == TimerMode::OnReplays || timerMode == TimerMode::Always);
}

std::string TimerScript::GetTimeString(float time, bool thousandFractionPrecision) {
    const float scale = thousandFractionPrecision ? 1000 : 100;
    return fmt::format("{:02.0f}:{:02.0f}:{:0{}.0f}", std::trunc(time / 60), std::trunc(std::fmod(time, 60.f)),
                       std::trunc(std::fmod(time * scale, scale)), thousandFractionPrecision ? 3 : 2);
}

void TimerScript::update() {
    if (mode != Mode::Play)
        return;
    timePassed += Time::deltaTime();
    if (timerText->object().activeSelf())
        timerText->setText(GetTimeString(timePassed, false));
    // A time equal to the best already counts as worse.
    if (bestTime > 0)
        timerText->color = timePassed < bestTime ? TextBetterColor : TextWorseColor;
}

}  // namespace tq
