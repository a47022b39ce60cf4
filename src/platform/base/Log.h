#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace tq {

enum class LogLevel {
    Info,
    Warning,
    Error,   ///< A failure that the game noticed and dealt with.
    Escaped  ///< An exception that left a hook, a routine or a handler: always a bug.
};

/// Safe from any thread. With no listener, warnings and worse go to standard error.
void writeLog(LogLevel level, std::string_view message);

/// Receives every log line for as long as it lives, on the thread that wrote the line. It must not log.
class LogListener {
public:
    using Handler = std::function<void(LogLevel, std::string_view)>;

    explicit LogListener(Handler handler);
    ~LogListener();
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;

private:
    Handler handler_;
};

template <class... Args>
void logInfo(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void logWarning(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void logError(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace tq
