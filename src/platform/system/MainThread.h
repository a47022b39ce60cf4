#pragma once

#include <functional>
#include <memory>

namespace tq {

/// The way back from another thread. Make one on the main thread and give copies to whoever works elsewhere.
/// A copy may outlive the run; what it posts then is dropped.
class MainThread {
public:
    MainThread();

    /// Safe from any thread. Actions run in order, in the next `Phase::Callbacks` that begins.
    void post(std::function<void()> action) const;

private:
    struct Queue;
    class Runner;

    std::weak_ptr<Queue> queue_;
};

}  // namespace tq
