/*
 * Sizes a particle burst to the zone it stands for and destroys its object once the longest
 * starting lifetime has passed.
 */
#include "objects/triggers/TriggerExplosionScript.h"

#include "platform/particles/ParticleSystem.h"
#include "platform/scene/Fields.h"

namespace tq {

REGISTER_COMPONENT(TriggerExplosionScript);

void TriggerExplosionScript::fields(Fields& f) {
    FIELDS(f, burstParticlesPerSquare, ps);
}

void TriggerExplosionScript::awake() {
    if (!ps)
        ps = object().get<ParticleSystem>();
    callAfter(ps->startLifetime.max, [this] { Die(); });
}

void TriggerExplosionScript::cover(Vec2 size) const {
    constexpr float largestBurst = std::numeric_limits<std::int16_t>::max();
    // A 4 by 3 zone at 2 per square gives 24. The cap is applied before the cast, and a negative
    // scale counts like a positive one.
    const int count = static_cast<int>(std::min(largestBurst, std::abs(size.x * size.y * burstParticlesPerSquare)));
    auto& particles = object().get<ParticleSystem>();
    particles.shapeScale = Vec3(size, 0);
    // Each burst keeps its time alone; its other settings go back to their defaults.
    for (ParticleSettings::Burst& burst : particles.bursts)
        burst = {.time = burst.time, .count = count};
}

}  // namespace tq
