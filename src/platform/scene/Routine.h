#pragma once

#include "platform/base/Ref.h"

#include <coroutine>
#include <exception>
#include <utility>

namespace tq {

class Component;
class RunningRoutine;

/// What a routine waits for. Each takes at least one frame.
struct Wait {
    enum class Kind { Frames, GameSeconds, RealSeconds };
    Kind kind = Kind::Frames;
    double amount = 0;
};

inline Wait nextFrame() {
    return {Wait::Kind::Frames, 1};
}

inline Wait seconds(float gameSeconds) {
    return {Wait::Kind::GameSeconds, gameSeconds};
}

inline Wait realSeconds(float amount) {
    return {Wait::Kind::RealSeconds, amount};
}

/// A coroutine that runs across frames. It does nothing until it is given to `Component::startRoutine` or awaited
/// by another routine. Take its parameters by value (`Ref`, not `&`), and never make it a lambda with captures.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        RunningRoutine* runner = nullptr;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        std::suspend_always final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { error = std::current_exception(); }
        std::suspend_always await_transform(Wait wait) const;
        std::suspend_always await_transform(Routine&& inner) const;
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

private:
    friend class RunningRoutine;
    using Handle = std::coroutine_handle<promise_type>;

    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

/// Names a started routine. Dropping the handle leaves the routine running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Ref<RunningRoutine> routine) : routine_(routine) {}

    bool running() const;

    /// Safe at any time; a routine that stops itself ends at its next wait.
    void stop() const;

private:
    Ref<RunningRoutine> routine_;
};

/// Takes each frame's game time off `delay`, beginning with this frame's; a delay of 0 or less does not wait at all.
Routine countDown(float delay);

/// Does not wait for a count of 0.
Routine waitFrames(int count);

}  // namespace tq
