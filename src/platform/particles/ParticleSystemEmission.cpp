/*
 * Creates particles on request, by rate over time and travelled distance, and in timed bursts.
 * `emitOverTime` moves the play time forward, turns the frame into a number of owed particles and
 * then emits the bursts that fall into it. Both ways take one `Emitter` snapshot for a whole batch
 * and end in `spawn`, which draws a particle's values and drops it when the system is full.
 */
#include "platform/particles/ParticleSystem.h"

#include "platform/scene/Engine.h"

namespace tq {

void ParticleSystem::emit(int count) {
    emitAt(object().position(), count, Color::white());
}

void ParticleSystem::emitAt(Vec3 worldPosition, int count, Color tint) {
    if (count <= 0 || !isActiveAndEnabled())
        return;
    Emitter from = emitter();
    from.tint = tint;
    // In world space the emitter's matrix already holds the object's position, so only the
    // difference is added.
    const Vec3 shift =
        space == ParticleSpace::World ? worldPosition - object().position() : object().toLocal(worldPosition);
    for (int i = std::min(count, maxParticles); i > 0; --i)
        spawn(from, 0, shift);
}

void ParticleSystem::emitOverTime(float seconds, Vec3 travel) {
    const double from = playTime_;
    playTime_ += seconds;
    const double to = looping ? playTime_ : std::min<double>(playTime_, duration);
    // The last frame still emits its part: with a duration of 5, a step from 4.9 to 5.1 stops the
    // system but emits for 0.1 seconds.
    if (to < playTime_)
        state_ = State::Stopped;
    if (!emissionEnabled || to <= 0)
        return;

    const auto emittingTime = static_cast<float>(to - std::max(from, 0.0));
    const float gained = emissionRate.draw(effectsRandom()) * emittingTime + rateOverDistance * glm::length(travel);
    emissionOwed_ = clampTo(emissionOwed_ + gained, 0.f, static_cast<float>(maxParticles));
    // Each is born at its own moment of the frame, so that a fast jet is a stream and not a row of puffs.
    for (const Emitter here = emitter(); emissionOwed_ >= 1; emissionOwed_ -= 1) {
        // With 0.5 left over and 2 gained, 2.5 are owed: the two particles were born 0.75 and 0.25
        // of the emitting time ago, and 0.5 stays for the next frame.
        const float earlier = clamp01((emissionOwed_ - 1) / gained);
        spawn(here, earlier * emittingTime, -travel * earlier);
    }
    emit(burstCountBetween(from, to));
}

int ParticleSystem::burstCountBetween(double from, double to) const {
    int count = 0;
    for (const Burst& burst : bursts) {
        for (int repeat = 0; repeat < burst.cycles; ++repeat) {
            const double first = burst.time + static_cast<float>(repeat) * burst.interval;
            // The first moment at or after `from`, in steps of whole durations: a burst at 1 with
            // a duration of 5 and `from` at 5.9 comes next at 6. A moment equal to `to` is left to
            // the next frame.
            const double next = first + std::max(0.0, std::ceil((from - first) / duration)) * duration;
            if (next < to && effectsRandom().value() <= burst.probability)
                count += burst.count;
        }
    }
    return count;
}

ParticleSystem::Emitter ParticleSystem::emitter() const {
    if (space == ParticleSpace::Local)
        return {};
    return {object().worldMatrix(), object().rotation(), objectVelocity_ * inheritVelocity};
}

void ParticleSystem::spawn(const Emitter& from, float age, Vec3 shift) {
    if (particleCount() >= maxParticles)
        return;
    Random& random = effectsRandom();
    const Vec3 point = pointInShape(random) * shapeScale;
    // A point at the very centre has no outward direction, so it gets a random one.
    const float aim = !outward ? direction : (point == Vec3() ? random.range(0, 360) : angleOf(point));
    const Vec3 heading(directionOf(aim + random.range(-spread, spread)), 0);
    const float shade = colorCycleSeconds > 0 ? wrap(Time::time() / colorCycleSeconds, 1) : random.value();

    Particle particle;
    particle.velocity = from.rotation * heading * startSpeed.draw(random) + from.velocity;
    particle.position = Vec3(from.placement * Vec4(point, 1)) + shift + particle.velocity * age;
    particle.color = startColor.evaluate(shade) * from.tint;
    particle.age = age;
    particle.lifetime = startLifetime.draw(random);
    particle.size = startSize.draw(random);
    particle.rotation = startRotation.draw(random) + angleAboutZ(from.rotation);
    particle.spin = spin.draw(random);
    particle.seed = random.value();
    // A particle that has already outlived its lifetime is neither stored nor counted in the
    // bounds.
    if (particle.age < particle.lifetime)
        includeInBounds(particles_.emplace_back(particle));
}

Vec3 ParticleSystem::pointInShape(Random& random) const {
    const auto inCube = [&] { return Vec3{random.range(-1, 1), random.range(-1, 1), random.range(-1, 1)}; };
    switch (shape) {
    case EmissionShape::Point: break;
    case EmissionShape::Circle: return {random.insideUnitCircle() * shapeRadius, 0};
    case EmissionShape::Ring: return {directionOf(random.range(0, 360)) * shapeRadius, 0};
    case EmissionShape::Edge: return {random.range(-shapeRadius, shapeRadius), 0, 0};
    case EmissionShape::Box: return inCube() * 0.5f;
    case EmissionShape::Sphere:
        // Draws until a point of the cube lies in the ball, as about 52 in 100 do, which fills the
        // ball evenly.
        for (;;)
            if (const Vec3 point = inCube(); lengthSquared(point) <= 1)
                return point * shapeRadius;
    }
    return {};
}

}  // namespace tq
