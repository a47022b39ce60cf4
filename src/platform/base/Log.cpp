/*
 * Passes each message to all registered listeners in turn, under one mutex that also guards their
 * registration.
 */
#include "platform/base/Log.h"

#include <cstdio>
#include <mutex>
#include <vector>

namespace tq {
namespace {

struct Listeners {
    std::mutex mutex;
    std::vector<const LogListener::Handler*> handlers;
};

Listeners& listeners() {
    // Built on first use, so logging works even during static initialization.
    static Listeners all;
    return all;
}

}  // namespace

void writeLog(LogLevel level, std::string_view message) {
    // Held while the handlers run, so a handler that logs would lock the mutex twice.
    const std::scoped_lock lock(listeners().mutex);
    for (const auto* handler : listeners().handlers)
        (*handler)(level, message);
    if (listeners().handlers.empty() && level != LogLevel::Info)
        std::fputs(fmt::format("{}\n", message).c_str(), stderr);
}

LogListener::LogListener(Handler handler) : handler_(std::move(handler)) {
    const std::scoped_lock lock(listeners().mutex);
    listeners().handlers.push_back(&handler_);
}

LogListener::~LogListener() {
    // Waits for a message in progress, so `handler_` is not destroyed while it runs.
    const std::scoped_lock lock(listeners().mutex);
    std::erase(listeners().handlers, &handler_);
}

}  // namespace tq
