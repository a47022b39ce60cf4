/*
 * Shows one message at a time through a single registered component. `timeLeft_` covers both the
 * full-strength part and the fade; `update` counts it down and `showStrength` turns it into the
 * canvas group's alpha. Hiding stops the countdown without losing the message, and every new
 * message ends the hiding. Once the time is up the text is emptied, which is what appending and
 * error reports rely on to see whether something is showing.
 */
#include "core/hud/Toast.h"

#include "core/GameController.h"
#include "platform/base/Log.h"
#include "platform/scene/Fields.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/graphics/Text.h"

namespace tq {

REGISTER_COMPONENT(Toast);

void Toast::fields(Fields& f) {
    FIELDS(f, text);
}

void Toast::awake() {
    init();
}

void Toast::init() {
    if (instance_.get() == this)
        return;
    instance_ = this;
    // With no time left, this blanks the text and makes the toast transparent from the start.
    showStrength();
}

void Toast::Show(std::string_view message, float timeWithFullAlpha, bool updateInCoroutine) {
    Show(message, timeWithFullAlpha, timeForFadeDefault, updateInCoroutine);
}

void Toast::Show(std::string_view message, float timeWithFullAlpha, float timeForFade, bool updateInCoroutine) {
    if (!instance_) {
        logInfo("Toast is not initialized");
        return;
    }
    Toast& toast = *instance_;
    toast.text->setText(message);
    toast.object().setActive(true);
    toast.timeForFade_ = timeForFade;
    // With 2 seconds at full strength and 1 of fading, this is 3, and the fade begins when 1 is
    // left.
    toast.timeLeft_ = timeWithFullAlpha + timeForFade;
    toast.onRealTime_ = updateInCoroutine;
    // Must be dropped before `Unhide`, which would otherwise ask the old words and overwrite the
    // new message if the toast was hidden.
    toast.words_ = nullptr;
    Unhide();
}

void Toast::ShowWords(std::function<std::string()> words, float timeWithFullAlpha) {
    Show(words(), timeWithFullAlpha);
    // Stored after `Show`, which clears it.
    if (instance_)
        instance_->words_ = std::move(words);
}

void Toast::ShowAppend(std::string_view message, float timeWithFullAlpha, bool updateInCoroutine) {
    // Copied before `Show` replaces it. A hidden message still counts, and comes back with the new
    // line.
    const std::string shown = currentText();
    Show(fmt::format("{}{}{}", shown, shown.empty() ? "" : "\n", message), timeWithFullAlpha, updateInCoroutine);
}

void Toast::ShowAppendInDebug(std::string_view message, float timeWithFullAlpha, bool updateInCoroutine) {
    // The instance is checked first, so that `game()` is not used without a controller.
    if (GameController::instance && game().isDebug)
        ShowAppend(message, timeWithFullAlpha, updateInCoroutine);
}

void Toast::ShowError(std::string_view message) {
    // Logged on every call, even when the message on screen is only renewed.
    writeLog(LogLevel::Error, message);
    // On a full disk every crash fails to save, and quick ones would otherwise fill the screen.
    if (const std::string shown = currentText(); shown.find(message) != std::string::npos)
        Show(shown, timeWithFullAlphaDefault, true);
    else
        ShowAppend(message, timeWithFullAlphaDefault, true);
}

void Toast::Hide(bool abilityToUnhide) {
    // With nothing left to show, `hidden_` stays as it is.
    if (!instance_ || instance_->timeLeft_ <= 0)
        return;
    instance_->hidden_ = abilityToUnhide;
    if (!abilityToUnhide)
        instance_->timeLeft_ = 0;
    instance_->showStrength();
}

void Toast::Unhide() {
    if (!instance_)
        return;
    // The words are asked only on a real return from hiding, not on each call.
    if (instance_->hidden_ && instance_->words_ && instance_->timeLeft_ > 0)
        instance_->text->setText(instance_->words_());
    instance_->hidden_ = false;
    instance_->showStrength();
}

std::string Toast::currentText() {
    return instance_ ? instance_->text->text() : "";
}

void Toast::update() {
    if (hidden_ || timeLeft_ <= 0)
        return;
    timeLeft_ -= onRealTime_ ? Time::realDeltaTime() : Time::deltaTime();
    showStrength();
}

void Toast::showStrength() {
    // With a fade of 1 second and 0.25 left, alpha is 0.25; above 1 second left it stays at 1.
    object().get<CanvasGroup>().alpha = hidden_ ? 0 : inverseLerp(0, timeForFade_, timeLeft_);
    if (timeLeft_ <= 0)
        text->setText("");
}

}  // namespace tq
