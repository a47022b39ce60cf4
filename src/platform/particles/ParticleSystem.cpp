/*
 * Runs the life cycle and motion of particle systems. Enabling a system enters it in the updater's
 * list, and in Phase::Effects the updater calls advance, which moves the living particles first
 * and then, while the system plays, emits new ones. Stopping ends only the emission, so particles
 * live on, whereas pausing freezes them because advance is no longer called. Moving particles can
 * also make other systems emit, along their way or where they die.
 */
#include "platform/particles/ParticleSystem.h"

#include "platform/scene/Engine.h"
#include "platform/scene/Fields.h"

namespace tq {
namespace {

constexpr float gravityStrength = 9.81f;

/// Skipping ahead takes steps of this length, or longer ones where there would be too many.
constexpr float skipStep = 1.f / 20;
constexpr float mostSkipSteps = 100;

/// A move farther than this in one frame is a jump, and leaves no trail.
constexpr float longestTravel = 8;

}  // namespace

/// Advances every enabled system once all of the frame's movement is done.
class ParticleUpdater : public Service {
public:
    std::vector<Ref<ParticleSystem>> systems;

    void run(Phase phase) override {
        if (phase != Phase::Effects)
            return;
        // The assignment clears listed_ for a system that leaves the list, so its next onEnable
        // enters it again. One that was switched off and on between two runs is still listed and
        // is not entered twice.
        std::erase_if(systems, [](const Ref<ParticleSystem>& system) {
            return !system || !(system->listed_ = system->isActiveAndEnabled());
        });
        // Zero game time must not reach advance, which divides by the seconds.
        if (const float seconds = Time::deltaTime(); seconds > 0)
            for (const auto& system : systems)
                if (!system->isPaused())
                    system->advance(seconds);
    }
};

REGISTER_COMPONENT(ParticleSystem);

void ParticleSystem::fields(Fields& f) {
    Renderer::fields(f);
    settingsFields(f);
    FIELDS(f, playOnAwake, prewarm, destroyWhenDone, emitOnDeath, emitOnDeathCount, trail, trailRate, inheritColor);
    FIELDS(f, form, sprite, aspect, stretch, tumble);
    // A system feeding itself would add particles while moveParticles is still walking through
    // them.
    if (trail == this || std::ranges::count(emitOnDeath, Ref(this)) > 0)
        fail("a system cannot emit into itself");
}

void ParticleSystem::onEnable() {
    Renderer::onEnable();
    if (!std::exchange(listed_, true))
        service<ParticleUpdater>().systems.emplace_back(this);
    if (playOnAwake)
        play(WithChildren::No);
}

void ParticleSystem::onDisable() {
    Renderer::onDisable();
    stop(WithChildren::No);
    clear(WithChildren::No);
}

// Callbacks that call play, stop or similar pass WithChildren::No, since the walk through the
// children happens here.
template <class Action>
void ParticleSystem::forSystems(WithChildren children, Action action) {
    action(*this);
    if (children == WithChildren::Yes)
        for (const SceneObject* child : object().children())
            if (child->activeSelf())
                for (ParticleSystem* system : child->findAllInChildren<ParticleSystem>())
                    action(*system);
}

// A system that was paused after it had been stopped goes back to Stopped: its last particles move
// on, but no new ones come.
void ParticleSystem::play(WithChildren children) {
    forSystems(children, [](ParticleSystem& system) {
        if (system.isPaused())
            system.state_ = system.emitsWhenResumed_ ? State::Playing : State::Stopped;
        else if (system.isStopped())
            system.begin();
    });
}

void ParticleSystem::pause(WithChildren children) {
    forSystems(children, [](ParticleSystem& system) {
        // A second pause must not get through, as it would find Paused as the old state and forget
        // that the system was playing.
        if (!system.isPaused())
            system.emitsWhenResumed_ = std::exchange(system.state_, State::Paused) == State::Playing;
    });
}

void ParticleSystem::stop(WithChildren children) {
    forSystems(children, [](ParticleSystem& system) { system.state_ = State::Stopped; });
}

void ParticleSystem::clear(WithChildren children) {
    forSystems(children, [](ParticleSystem& system) {
        system.particles_.clear();
        system.bounds_ = {};
    });
}

void ParticleSystem::simulate(float seconds, WithChildren children, bool restart) {
    forSystems(children, [=](ParticleSystem& system) {
        if (restart) {
            system.stop(WithChildren::No);
            system.clear(WithChildren::No);
        }
        // Without a restart this resumes a paused system or leaves a playing one as it is, and the
        // time is added to what has run so far.
        system.play(WithChildren::No);
        system.fastForward(seconds);
        system.pause(WithChildren::No);
    });
}

void ParticleSystem::begin() {
    state_ = State::Playing;
    hasPlayed_ = true;
    // Play time starts below zero by the delay: a delay of 2 seconds gives -2, and the first cycle
    // starts at 0.
    playTime_ = -startDelay;
    emissionOwed_ = 0;
    justBegun_ = true;
}

// Skipping 2 seconds takes steps of 0.05, and 10 seconds takes about 100 steps of 0.1. An infinite
// time is not run at all, since the loop would never end.
void ParticleSystem::fastForward(float seconds) {
    const float step = std::max(skipStep, seconds / mostSkipSteps);
    for (float left = seconds; left > 0 && std::isfinite(left); left -= step)
        advance(std::min(step, left));
}

void ParticleSystem::advance(float seconds) {
    // Whoever starts a system may still place and tune it in the same frame, so this waits for its first step.
    if (std::exchange(justBegun_, false)) {
        // Set before any step, so that the way from an earlier position does not count as travel.
        lastPosition_ = object().position();
        // justBegun_ is already cleared, so the advance calls within fastForward do not enter this
        // block again. Particles left from an earlier run rule out prewarming.
        if (prewarm && particles_.empty())
            fastForward(startDelay + startLifetime.max);
    }

    // Moving comes before emitting, so particles born in this step are not moved by the whole of
    // it.
    moveParticles(seconds);
    if (isPlaying()) {
        // lastPosition_ is renewed even if the travel is then dropped, so a jump is left out just
        // once: 0 to 10 counts as nothing, and 10 to 11 in the next frame as 1.
        Vec3 travel = object().position() - std::exchange(lastPosition_, object().position());
        if (space == ParticleSpace::Local || glm::length(travel) > longestTravel)
            travel = {};
        objectVelocity_ = travel / seconds;
        emitOverTime(seconds, travel);
    } else if (destroyWhenDone && hasPlayed_ && particles_.empty()) {
        // hasPlayed_ keeps a system that is still waiting for its first play from destroying its
        // object.
        object().destroy();
    }
}

void ParticleSystem::moveParticles(float seconds) {
    if (particles_.empty())
        return;
    // In local space, world down is turned back by the object's rotation, so particles fall
    // downward however the object is turned.
    const Vec3 down =
        space == ParticleSpace::World ? Vec3(0, -1, 0) : glm::conjugate(object().rotation()) * Vec3(0, -1, 0);
    const Vec3 speedGained = (down * gravity * gravityStrength + Vec3(acceleration, 0)) * seconds;
    // The exponential makes the loss independent of the step length: with a drag of 2, two steps
    // of 0.1 seconds keep as much as one of 0.2, about 67%.
    const float speedKept = std::exp(-drag * seconds);
    const bool feedsOthers = trail || !emitOnDeath.empty();

    bounds_ = {};
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + speedGained) * speedKept;
        if (turbulence != 0) {
            // The seed sets both the first heading and how fast it turns, from -360 to 360 degrees
            // a second. A seed of 0.75 starts at 2700 and turns by 180 a second.
            const float heading = particle.seed * 3600 + particle.age * (particle.seed - 0.5f) * 720;
            particle.velocity += Vec3(directionOf(heading) * turbulence * seconds, 0);
        }
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
        includeInBounds(particle);
        if (feedsOthers)
            feedOtherSystems(particle, seconds);
    }
    // Erasing waits until the loop is done, so feedOtherSystems still sees each particle in the
    // step in which it dies.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::feedOtherSystems(const Particle& particle, float seconds) {
    const Vec3 place = space == ParticleSpace::World ? particle.position : object().toWorld(particle.position);
    const Color tint = inheritColor ? particle.color : Color::white();
    if (trail) {
        // Counts the whole emission times passed in this step, so no remainder has to be kept per
        // particle. At a rate of 30, going from age 0.09 to 0.11 gives 3 - 2 = 1.
        const float due = std::floor(particle.age * trailRate) - std::floor((particle.age - seconds) * trailRate);
        trail->emitAt(place, roundToInt(due), tint);
    }
    // True once per particle, because moveParticles erases it at the end of the same step.
    if (particle.age >= particle.lifetime)
        for (const auto& system : emitOnDeath)
            if (system)
                system->emitAt(place, emitOnDeathCount, tint);
}

}  // namespace tq
