/*
 * Drives coroutines from frame to frame. A `co_await` hands its wait or inner routine to the
 * RunningRoutine and suspends, which returns control to the loop in resumeIfDue. That loop resumes
 * the top of the stack until a wait is set or the routine ends.
 */
#include "platform/scene/Routine.h"

#include "platform/scene/Clock.h"
#include "platform/scene/Component.h"
#include "platform/scene/RunningRoutine.h"

namespace tq {
namespace {

/// Delays are floats; this absorbs their rounding against the clocks' doubles.
constexpr double deadlineTolerance = 1e-6;

double reading(Wait::Kind kind) {
    const auto& clock = service<Clock>();
    switch (kind) {
    case Wait::Kind::GameSeconds: return clock.gameTime;
    case Wait::Kind::RealSeconds: return clock.realTime;
    case Wait::Kind::Frames: break;
    }
    return clock.frame;
}

}  // namespace

Routine::~Routine() {
    // A moved-from Routine has no handle; the frame belongs to the one that took it.
    if (handle_)
        handle_.destroy();
}

std::suspend_always Routine::promise_type::await_transform(Wait wait) const {
    runner->await(wait);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine&& inner) const {
    runner->await(std::move(inner));
    return {};
}

RunningRoutine::RunningRoutine(Component& owner, Routine routine) : owner_(owner), ownerEpoch_(owner.routineEpoch_) {
    await(std::move(routine));
}

RunningRoutine::~RunningRoutine() {
    // An inner routine may refer to the locals of the one awaiting it.
    while (!stack_.empty())
        stack_.pop_back();
}

bool RunningRoutine::running() const {
    // A change of the owner's epoch ends each routine started before it, with no need to find
    // them.
    return !stopped_ && !stack_.empty() && owner_ && owner_->routineEpoch_ == ownerEpoch_;
}

void RunningRoutine::await(Wait wait) {
    waiting_ = true;
    waitFrame_ = Time::frameCount();
    clock_ = wait.kind;
    deadline_ = reading(wait.kind) + wait.amount;
}

void RunningRoutine::await(Routine inner) {
    // Must be set before the first resume, because the coroutine's awaits go through `runner`.
    inner.handle_.promise().runner = this;
    stack_.push_back(std::move(inner));
}

bool RunningRoutine::due() const {
    // The frame test makes even a wait of 0 seconds last one frame. A new routine has waitFrame_
    // -1 and deadline 0, so it is due at once.
    return Time::frameCount() > waitFrame_ && reading(clock_) + deadlineTolerance >= deadline_;
}

void RunningRoutine::resumeIfDue() {
    if (!running() || !due())
        return;
    waiting_ = false;
    while (!waiting_ && running()) {
        // Copied, since resuming may push an inner routine and move the stack's entries.
        const Routine::Handle innermost = stack_.back().handle_;
        innermost.resume();
        if (!innermost.done())
            continue;
        if (const std::exception_ptr error = innermost.promise().error) {
            // An inner error is not rethrown into the awaiting routine; it stops the whole stack.
            stop();
            owner_->guarded([&] { std::rethrow_exception(error); });
        }
        // The awaiting routine is now on top and goes on within the same frame.
        stack_.pop_back();
    }
}

bool RoutineHandle::running() const {
    return routine_ && routine_->running();
}

void RoutineHandle::stop() const {
    if (routine_)
        routine_->stop();
}

Routine countDown(float delay) {
    // A delay of 0.25 with frames of 0.1 leaves 0.15, 0.05 and -0.05, so it waits three times.
    while (delay > 0) {
        delay -= Time::deltaTime();
        co_await nextFrame();
    }
}

Routine waitFrames(int count) {
    for (; count > 0; --count)
        co_await nextFrame();
}

}  // namespace tq
