/*
 * Carries actions from other threads to the main loop through a locked queue. A service owns the
 * queue and empties it once per callback phase, while each `MainThread` holds only a weak pointer
 * to it.
 */
#include "platform/system/MainThread.h"

#include "platform/base/Log.h"
#include "platform/scene/Engine.h"

#include <mutex>
#include <utility>

namespace tq {

struct MainThread::Queue {
    std::mutex mutex;
    std::vector<std::function<void()>> actions;

    std::vector<std::function<void()>> take() {
        // The lock covers only the exchange. Actions run without it, so one may post another,
        // which waits for the next callback phase.
        const std::scoped_lock lock(mutex);
        return std::exchange(actions, {});
    }
};

class MainThread::Runner : public Service {
public:
    const std::shared_ptr<Queue> queue = std::make_shared<Queue>();

    void run(Phase phase) override {
        if (phase != Phase::Callbacks)
            return;
        for (const auto& action : queue->take()) {
            try {
                action();
            } catch (const std::exception& error) {
                writeLog(LogLevel::Escaped, error.what());
            }
        }
    }
};

MainThread::MainThread() : queue_(service<Runner>().queue) {}

void MainThread::post(std::function<void()> action) const {
    // Holds the queue alive until the push is done, even if its service goes away meanwhile.
    if (const auto queue = queue_.lock()) {
        const std::scoped_lock lock(queue->mutex);
        queue->actions.push_back(std::move(action));
    }
}

}  // namespace tq
