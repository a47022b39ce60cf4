#pragma once

#include "platform/scene/Component.h"

#include <functional>

namespace tq {

class Text;

/// The one timed message: full strength for a while, then a fade. It runs on game time, and so waits while the game is
/// frozen, unless `updateInCoroutine` puts it on real time. Its object has a canvas group.
class Toast : public Component {
public:
    static constexpr float timeWithFullAlphaDefault = 2;
    static constexpr float timeForFadeDefault = 1;

    Ref<Text> text;

    void fields(Fields& f) override;
    void init();

    static void Show(std::string_view message, float timeWithFullAlpha = timeWithFullAlphaDefault,
                     bool updateInCoroutine = false);
    static void Show(std::string_view message, float timeWithFullAlpha, float timeForFade, bool updateInCoroutine);

    /// Shows what `words` return, and asks them again whenever the message comes back from hiding.
    static void ShowWords(std::function<std::string()> words, float timeWithFullAlpha = timeWithFullAlphaDefault);

    /// Adds a line below whatever is showing, and starts the time afresh.
    static void ShowAppend(std::string_view message, float timeWithFullAlpha, bool updateInCoroutine);
    static void ShowAppendInDebug(std::string_view message, float timeWithFullAlpha, bool updateInCoroutine);

    /// Logs a failure and appends it, unless it is showing. On real time, so that it leaves a paused game's panels
    /// free.
    static void ShowError(std::string_view message);

    /// With `abilityToUnhide` the message keeps its remaining time for `Unhide`; without, it ends.
    static void Hide(bool abilityToUnhide);
    static void Unhide();

    /// Empty once the message has faded.
    static std::string currentText();

private:
    static inline Ref<Toast> instance_;

    void awake() override;
    void update() override;
    void showStrength();

    float timeForFade_ = timeForFadeDefault;
    float timeLeft_ = 0;
    bool hidden_ = false;
    bool onRealTime_ = false;
    std::function<std::string()> words_;  ///< Of the message showing, if it was given so.
};

}  // namespace tq
