#pragma once

#include "platform/scene/Engine.h"

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace tq {

/// A moment as the clock on the player's wall shows it.
struct LocalTime {
    int year = 1970;
    int month = 1;  ///< 1..12
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;

    /// With the placeholders of `strftime`: "%Y%m%d%H%M%S".
    std::string format(const char* pattern) const;
};

/// The machine that the game runs on. Until `connect` is called it is a stand-in that touches nothing outside the
/// game: English, a clipboard of its own, and links that are only recorded.
class Host : public Service {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    /// The phone variant of the game.
    bool mobile = false;

    /// The command line asked for a window of a certain size, which holds over the stored full-screen setting.
    bool windowSizeGiven = false;

    /// The player's language as a lower-case ISO 639 code: "en", "ru", "zh".
    std::string language = "en";

    /// Every link and file that was to be opened, oldest first.
    std::vector<std::string> opened;

    /// From now on, uses the real desktop. It needs a window.
    void connect();

    std::string clipboard() const;
    void setClipboard(std::string text);

    /// Hands the link to the player's browser or whatever handles its scheme; no shell sees it. A failure is logged.
    void openLink(const std::string& url);
    void openFile(const std::filesystem::path& file);

    TimePoint now() const;
    LocalTime localTime() const { return toLocalTime(now()); }
    static LocalTime toLocalTime(TimePoint moment);

    /// Sets the clock, which from then on advances with the frames alone.
    void fixClock(const LocalTime& time);

private:
    std::string clipboard_;
    std::optional<TimePoint> fixedStart_;
    bool connected_ = false;
};

inline Host& host() {
    return service<Host>();
}

}  // namespace tq
