/*
 * Owns the services and drives them through each frame in a fixed order of phases, with the
 * scene's hooks in between. One engine at a time can exist in the process, and the free functions
 * for random numbers draw on a service of its own. Physics runs in as many steps as the clock
 * grants, possibly none.
 */
#include "platform/scene/Engine.h"

#include "platform/base/Error.h"
#include "platform/base/Log.h"
#include "platform/scene/Clock.h"
#include "platform/scene/Scene.h"

#include <random>

namespace tq {
namespace {

Engine* currentEngine = nullptr;

struct RandomSources : Service {
    Random game{0};
    Random effects{0};
    Random seeds{0};
};

}  // namespace

Engine::Engine(std::optional<std::int64_t> seed) {
    if (currentEngine)
        fail("the game is already running in this process");
    currentEngine = this;
    reseed(seed ? *seed : std::random_device()());
    service<Clock>();
    service<Scene>();
}

Engine::~Engine() {
    // The scene goes first, while its objects can still reach the services. These then go newest
    // first, each taken out of both lists before it is destroyed at the end of its turn.
    // `currentEngine` stays set until the last is gone.
    scene().clear();
    for (const auto& action : endActions_)
        action();
    while (!services_.empty()) {
        const std::unique_ptr<Service> last = std::move(services_.back());
        services_.pop_back();
        std::ranges::replace(byId_, last.get(), nullptr);
    }
    currentEngine = nullptr;
}

Engine& Engine::current() {
    if (!currentEngine)
        fail("the game is not running");
    return *currentEngine;
}

bool Engine::exists() {
    return currentEngine != nullptr;
}

void Engine::reseed(std::int64_t seed) {
    auto& sources = service<RandomSources>();
    // `seeds` must be set first, since the other two sources are drawn from it, in this order.
    sources.seeds = Random(seed);
    sources.game = unseededRandom();
    sources.effects = unseededRandom();
}

void Engine::runFrame(double realSeconds) {
    Scene& world = scene();
    service<Clock>().beginFrame(realSeconds);
    world.advanceLoading();
    runPhase(Phase::Input);
    runPhase(Phase::Callbacks);
    runPhase(Phase::Interface);
    world.removeDestroyed();

    runPhysics();

    world.runHook(Hook::Update);
    world.resumeRoutines();
    runPhase(Phase::Animation);
    world.runHook(Hook::LateUpdate);
    runPhase(Phase::Effects);
    // This comes after the hooks and before layout and drawing, so a component that became live
    // during them has started before it is drawn.
    world.startNewComponents();
    world.removeDestroyed();

    runPhase(Phase::Layout);
    runPhase(Phase::Draw);
    runPhase(Phase::Audio);
}

void Engine::runPhysics() {
    auto& clock = service<Clock>();
    runPhase(Phase::BeforePhysics);
    while (clock.beginStep()) {
        scene().runHook(Hook::FixedUpdate);
        runPhase(Phase::PhysicsStep);
        // A flight must not depend on how many steps share a frame.
        scene().removeDestroyed();
        clock.endStep();
    }
    runPhase(Phase::AfterPhysics);
}

void Engine::runPhase(Phase phase) {
    // By index: a service may ask for a new one.
    for (std::size_t i = 0; i < services_.size(); ++i) {
        // Each service has its own guard, so one that throws does not keep the rest from this
        // phase.
        try {
            services_[i]->run(phase);
        } catch (const std::exception& error) {
            writeLog(LogLevel::Escaped, error.what());
        }
    }
}

std::size_t Engine::newServiceId() {
    // Ids are counted for the process, not for each engine.
    static std::size_t count = 0;
    return count++;
}

Service& Engine::adopt(std::size_t id, std::unique_ptr<Service> service) {
    // The table only grows: id 5 in a table of 2 makes it 6 long, with nulls in the gap.
    byId_.resize(std::max(byId_.size(), id + 1));
    byId_[id] = service.get();
    return *services_.emplace_back(std::move(service));
}

Random& gameRandom() {
    return service<RandomSources>().game;
}

Random& effectsRandom() {
    return service<RandomSources>().effects;
}

Random unseededRandom() {
    return Random(static_cast<std::int64_t>(service<RandomSources>().seeds.nextBits()));
}

}  // namespace tq
