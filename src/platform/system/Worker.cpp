/*
 * Drains a queue of jobs on a background thread, which is started when a job finds none working
 * and ends when the queue is empty. `working_` changes only under the mutex, so a new job is
 * either seen by the running thread or starts another. Workers also register with a service, which
 * in step mode joins them all at the input phase.
 */
#include "platform/system/Worker.h"

#include "platform/base/Log.h"
#include "platform/scene/Engine.h"

#include <sys/resource.h>
#include <unistd.h>

#include <utility>

namespace tq {
namespace {

constexpr int belowNormalNiceness = 4;

struct Workers : Service {
    std::vector<Ref<Worker>> all;
    bool inStep = false;

    void run(Phase phase) override {
        if (!inStep || phase != Phase::Input)
            return;
        for (const Ref<Worker>& worker : all)
            if (worker)
                worker->finish();
    }
};

void lowerThisThreadsPriority() {
    // On Linux a thread id given here changes that thread alone, not the process. The step is
    // relative: niceness 0 becomes 4.
    const auto thread = id_t(::gettid());
    ::setpriority(PRIO_PROCESS, thread, ::getpriority(PRIO_PROCESS, thread) + belowNormalNiceness);
}

}  // namespace

Worker::Worker(Priority priority) : priority_(priority) {
    auto& all = service<Workers>().all;
    // Clears out null entries, so that the list does not grow with every worker ever made.
    std::erase(all, nullptr);
    all.emplace_back(this);
}

Worker::~Worker() {
    finish();
}

void Worker::keepInStep(bool inStep) {
    service<Workers>().inStep = inStep;
}

void Worker::post(std::function<void()> job) {
    const std::scoped_lock lock(mutex_);
    jobs_.push_back(std::move(job));
    if (working_)
        return;
    finish();  // The last thread has found nothing more to do, and needs the lock no longer.
    // The lock is still held, so the new thread waits in `takeJob` until `working_` is set and
    // cannot have it overwritten after clearing it.
    thread_ = std::thread(&Worker::work, this);
    working_ = true;
}

bool Worker::isIdle() const {
    const std::scoped_lock lock(mutex_);
    return !working_;
}

void Worker::finish() {
    if (thread_.joinable())
        thread_.join();
}

std::function<void()> Worker::takeJob() {
    const std::scoped_lock lock(mutex_);
    // Must happen under the same lock as the look at the queue; otherwise a job posted in between
    // would find a thread that is about to end.
    working_ = !jobs_.empty();
    if (!working_)
        return nullptr;
    std::function<void()> job = std::move(jobs_.front());
    jobs_.pop_front();
    return job;
}

void Worker::work() {
    if (priority_ == Priority::BelowNormal)
        lowerThisThreadsPriority();
    while (const std::function<void()> job = takeJob()) {
        try {
            job();
        } catch (const std::exception& error) {
            writeLog(LogLevel::Escaped, error.what());
        }
    }
}

}  // namespace tq
