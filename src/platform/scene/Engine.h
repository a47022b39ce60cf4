#pragma once

#include "platform/base/Random.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace tq {

/// The points of a frame at which systems run, in order. The components' hooks are shown between them.
enum class Phase {
    Input,          ///< Devices are read.
    Callbacks,      ///< Answers from other threads and from services arrive.
    Interface,      ///< Widgets get the input and call their handlers.
    BeforePhysics,  ///< Once a frame, even with no step due.   Then, for each step: fixedUpdate,
    PhysicsStep,    ///< the step with its contact notices.
    AfterPhysics,   ///< Once a frame: poses are interpolated.  Then update, and routines,
    Animation,      ///< animators.                             Then lateUpdate,
    Effects,        ///< particles and trails.                  Then destruction,
    Layout,         ///< widgets are placed.
    Draw,
    Audio,
};

/// Something that exists once in a run of the game; see `service`. Game code keeps in one what would otherwise be
/// static, so that it resets with the run.
class Service {
public:
    Service() = default;
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;
    virtual ~Service() = default;

    virtual void run(Phase) {}
};

/// One run of the game: the clocks, the random sources, the scene and the services. At most one exists at a time.
/// It knows no window and no real clock; whoever owns it says how long each frame was.
class Engine {
public:
    /// With a seed, the unseeded random sources repeat from run to run.
    explicit Engine(std::optional<std::int64_t> seed = std::nullopt);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& current();
    static bool exists();

    void runFrame(double realSeconds);

    /// Asks the owner to end the run after this frame.
    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    /// Runs when this run ends, after the scene has gone. The place to reset a static.
    void atEnd(std::function<void()> action) { endActions_.push_back(std::move(action)); }

    /// Starts the random sources afresh.
    void reseed(std::int64_t seed);

private:
    template <class T>
    friend T& service();
    template <class T>
    friend T* findService();

    static std::size_t newServiceId();
    template <class T>
    static std::size_t serviceId() {
        static const std::size_t id = newServiceId();
        return id;
    }
    Service* find(std::size_t id) const { return id < byId_.size() ? byId_[id] : nullptr; }
    Service& adopt(std::size_t id, std::unique_ptr<Service> service);
    void runPhase(Phase phase);
    void runPhysics();

    std::vector<std::unique_ptr<Service>> services_;
    std::vector<Service*> byId_;
    std::vector<std::function<void()>> endActions_;
    bool quitRequested_ = false;
};

/// This run's `T`, or null while nothing has asked for it.
template <class T>
T* findService() {
    return static_cast<T*>(Engine::current().find(Engine::serviceId<T>()));
}

/// This run's `T`, made on first use. Services outlive the scene's objects and end in reverse order of creation.
template <class T>
T& service() {
    if (T* existing = findService<T>())
        return *existing;
    return static_cast<T&>(Engine::current().adopt(Engine::serviceId<T>(), std::make_unique<T>()));
}

/// For whatever can change a flight or a level.
Random& gameRandom();

/// For what is only seen or heard, so that a changed puff of smoke never changes a flight.
Random& effectsRandom();

/// A generator "seeded from the clock": different on every call, yet repeatable in a seeded run.
Random unseededRandom();

}  // namespace tq
