/*
 * Puts the desktop's clipboard, link opener, language and clock behind one service. `connect` sets
 * the flag that decides whether the clipboard and links go through SDL or stay inside the object.
 * The clock is separate from that: it follows the system until `fixClock` gives it a start, and
 * from then on `now` adds the engine's running time to that start. Local times pass through the C
 * calendar in both directions.
 */
#include "platform/system/Host.h"

#include "platform/base/Log.h"
#include "platform/scene/Clock.h"

#include <SDL.h>

#include <ctime>

namespace tq {
namespace {

using std::chrono::system_clock;

constexpr int calendarBaseYear = 1900;

// The C calendar counts months from 0 and years from 1900, so March 2024 becomes month 2 of year
// 124. The -1 leaves it to `mktime` to find out whether summer time applies.
std::tm toCalendar(const LocalTime& time) {
    return {.tm_sec = time.second,
            .tm_min = time.minute,
            .tm_hour = time.hour,
            .tm_mday = time.day,
            .tm_mon = time.month - 1,
            .tm_year = time.year - calendarBaseYear,
            .tm_isdst = -1};
}

system_clock::duration timeRunning() {
    return std::chrono::round<std::chrono::microseconds>(std::chrono::duration<double>(service<Clock>().realTime));
}

template <class T>
using SdlMemory = std::unique_ptr<T, decltype([](T* memory) { SDL_free(memory); })>;

std::string fileUrl(const std::filesystem::path& file) {
    std::string url = "file://";
    for (const unsigned char c : std::filesystem::absolute(file).string()) {
        if (SDL_isalnum(c) || std::string_view("/-._~").find(char(c)) != std::string_view::npos)
            url += char(c);
        else
            url += fmt::format("%{:02X}", c);
    }
    return url;
}

}  // namespace

std::string LocalTime::format(const char* pattern) const {
    const std::tm calendar = toCalendar(*this);
    std::array<char, 128> text{};
    // `strftime` returns 0 when the text and its closing zero do not fit the buffer, which makes
    // the result empty.
    return {text.data(), std::strftime(text.data(), text.size(), pattern, &calendar)};
}

void Host::connect() {
    connected_ = true;
    // The first locale is the most preferred. Without one, the language stays as it was.
    if (const SdlMemory<SDL_Locale> locales{SDL_GetPreferredLocales()}; locales && locales->language)
        language = locales->language;
}

std::string Host::clipboard() const {
    if (!connected_)
        return clipboard_;
    const SdlMemory<char> text{SDL_GetClipboardText()};
    return text ? text.get() : "";
}

void Host::setClipboard(std::string text) {
    clipboard_ = std::move(text);
    if (connected_ && SDL_SetClipboardText(clipboard_.c_str()) != 0)
        logError("cannot write to the clipboard: {}", SDL_GetError());
}

void Host::openLink(const std::string& url) {
    opened.push_back(url);
    if (connected_ && SDL_OpenURL(url.c_str()) != 0)
        logError("cannot open {}: {}", url, SDL_GetError());
}

void Host::openFile(const std::filesystem::path& file) {
    openLink(fileUrl(file));
}

Host::TimePoint Host::now() const {
    return fixedStart_ ? *fixedStart_ + timeRunning() : system_clock::now();
}

LocalTime Host::toLocalTime(TimePoint moment) {
    // Rounds down, not towards zero, so that the milliseconds are never negative: 0.25 s before
    // 1970 is second -1 and 750 ms.
    const auto wholeSeconds = std::chrono::floor<std::chrono::seconds>(moment);
    const std::time_t seconds = system_clock::to_time_t(wholeSeconds);
    std::tm calendar{};
    ::localtime_r(&seconds, &calendar);
    return {.year = calendar.tm_year + calendarBaseYear,
            .month = calendar.tm_mon + 1,
            .day = calendar.tm_mday,
            .hour = calendar.tm_hour,
            .minute = calendar.tm_min,
            .second = calendar.tm_sec,
            .millisecond = int((moment - wholeSeconds) / std::chrono::milliseconds(1))};
}

void Host::fixClock(const LocalTime& time) {
    std::tm calendar = toCalendar(time);
    const TimePoint moment = system_clock::from_time_t(std::mktime(&calendar));
    // Taking off the time already run makes `now` give exactly `time` at this moment. Fixed to
    // 12:00:00 after 5 s of running, the start is 11:59:55, and at 8 s the clock shows 12:00:03.
    fixedStart_ = moment + std::chrono::milliseconds(time.millisecond) - timeRunning();
}

}  // namespace tq
