#pragma once

#include "platform/base/Ref.h"

#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace tq {

/// Runs jobs in order on a thread of its own, which exists only while there is work. Use it from the main thread;
/// jobs find their way back through a `MainThread`.
class Worker : public Tracked {
public:
    enum class Priority { Normal, BelowNormal };

    explicit Worker(Priority priority = Priority::Normal);

    /// Waits for every job.
    ~Worker();

    /// An exception that leaves the job is logged.
    void post(std::function<void()> job);
    bool isIdle() const;
    void finish();

    /// While set, each frame of this run first waits for all workers, so that their answers arrive in the same frame
    /// on every machine. For tests and tools.
    static void keepInStep(bool inStep);

private:
    void work();
    std::function<void()> takeJob();

    const Priority priority_;
    mutable std::mutex mutex_;
    std::deque<std::function<void()>> jobs_;
    bool working_ = false;
    std::thread thread_;
};

}  // namespace tq
