/*
 * Times firework sounds by its own clock instead of watching particles. start() copies the
 * particle system's duration, longest lifetime, emission rate and first burst time, so later
 * changes to those go unheard. update() decides when a shell is due, and voiceShell() starts two
 * routines for it, the launch at once and the explosion a lifetime later.
 */
#include "objects/decor/FireworksAudioScript.h"

#include "objects/effects/ParticleSystemExtension.h"
#include "platform/audio/AudioSource.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Fields.h"

namespace tq {

REGISTER_COMPONENT(FireworksAudioScript);

void FireworksAudioScript::fields(Fields& f) {
    FIELDS(f, audioSource, mortarSounds, explodeSounds);
}

void FireworksAudioScript::start() {
    const auto& particles = object().get<ParticleSystem>();
    duration_ = particles.duration;
    lifeTime_ = particles.startLifetime.max;
    emissionRate_ = ParticleSystemExtension::GetEmissionRate(particles);
    if (!particles.bursts.empty())
        firstBurstDelay_ = particles.bursts.front().time;
}

void FireworksAudioScript::update() {
    timeInCycle_ += Time::deltaTime();
    if (timeInCycle_ > duration_) {
        // Subtracting the duration, not resetting to 0, keeps the overshoot, so the cycle doesn't
        // drift.
        timeInCycle_ -= duration_;
        burstShot_ = false;
    }
    // The first burst is voiced once per cycle, as a single shell.
    if (!burstShot_ && firstBurstDelay_ && timeInCycle_ >= *firstBurstDelay_) {
        burstShot_ = true;
        voiceShell();
    }

    // Fractions of a shell carry over between frames: at 2 shells per second and 0.1 s frames, one
    // falls due about every fifth frame.
    shellsOwed_ += Time::deltaTime() * emissionRate_;
    if (shellsOwed_ >= 1) {
        shellsOwed_ -= 1;
        voiceShell();
    }
}

void FireworksAudioScript::voiceShell() {
    startRoutine(PlayDelayedSound(FireworksSoundType::Mortar, 0));
    startRoutine(PlayDelayedSound(FireworksSoundType::Explosion, lifeTime_));
}

Routine FireworksAudioScript::PlayDelayedSound(FireworksSoundType type, float delay) {
    co_await seconds(delay);
    const bool isMortar = type == FireworksSoundType::Mortar;
    const std::vector<AudioClip>& clips = isMortar ? mortarSounds : explodeSounds;
    if (clips.empty() || !audioSource)
        co_return;
    Random& random = effectsRandom();
    audioSource->pitch = isMortar ? random.range(1, 1.3f) : random.range(0.7f, 1.7f);
    audioSource->playOneShot(clips[static_cast<std::size_t>(random.Next(0, static_cast<int>(clips.size())))]);
}

}  // namespace tq
