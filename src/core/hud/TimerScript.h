#pragma once

#include "platform/base/Color.h"
#include "platform/scene/Component.h"

namespace tq {

class Image;
class Text;

/// The level stopwatch, `game().Timer`. It counts game time, and shows the best time beside it.
class TimerScript : public Component {
public:
    enum class Mode { Play, Paused, Stopped };

    Ref<Text> timerText, textSplit, bestTimeText;
    std::vector<Ref<Image>> bckgImages;
    float SingleTimeWidth = 85;
    float DoubleTimeWidth = 160;
    Color TextDefaultColor = Color::fromBytes(50, 50, 50);
    Color TextBetterColor = TextDefaultColor;
    Color TextWorseColor = TextDefaultColor;

    Mode mode = Mode::Stopped;
    float timePassed = 0;
    float bestTime = -1;  ///< Not above 0 when the level has none.

    void fields(Fields& f) override;

    /// These three also start a GIF recording that waits for the flight.
    void StartTimer(bool resetTime);
    void ResumeTimer();
    void Show();

    void PauseTimer(bool hideTimer);

    /// The texts keep what they show.
    void StopTimer(bool hideTimer);
    void Hide();

    /// Stops and hides it, and leaves nothing of the last flight for `Show` to bring back.
    void Clear();

    void RocketCrashed();
    void UpdateTimerTextWithHighestPrecision();

    /// Whether the best time is on screen.
    bool ShowingTimer() const;
    float getTimePassed() const { return timePassed; }

    /// "01:15:50", or "01:15:500" with thousandths; cut off, not rounded.
    static std::string GetTimeString(float time, bool thousandFractionPrecision);

private:
    void update() override;
    void showParts(bool running, bool best);
};

}  // namespace tq
