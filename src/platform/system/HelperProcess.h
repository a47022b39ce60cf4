#pragma once

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <sys/types.h>

namespace tq {

/// A copy of this program, started with other arguments, that cannot outlast this one.
class HelperProcess {
public:
    /// `whenEnded` is told on a thread of its own whether the helper ended well, unless it was stopped.
    HelperProcess(const std::vector<std::string>& arguments, std::function<void(bool succeeded)> whenEnded);

    /// Stops the helper if it is still running.
    ~HelperProcess();

    HelperProcess(const HelperProcess&) = delete;
    HelperProcess& operator=(const HelperProcess&) = delete;

    bool hasStarted() const { return id_ > 0; }
    void waitForEnd();

    /// For the helper: ends it with this program, and lets it take only the time that this one leaves.
    static void becomeHelper();

private:
    pid_t id_ = 0;
    std::jthread waiter_;
};

}  // namespace tq
