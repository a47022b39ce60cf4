#pragma once

#include "platform/base/Log.h"

#include <mutex>
#include <utility>
#include <vector>

namespace tq {

/// Collects what is logged while it lives, on any thread.
class LogLines {
public:
    /// The lines since the last call.
    std::vector<std::string> take() {
        const std::scoped_lock lock(mutex_);
        return std::exchange(lines_, {});
    }

private:
    std::mutex mutex_;
    std::vector<std::string> lines_;
    LogListener listener_{[this](LogLevel, std::string_view line) {
        const std::scoped_lock lock(mutex_);
        lines_.emplace_back(line);
    }};
};

}  // namespace tq
