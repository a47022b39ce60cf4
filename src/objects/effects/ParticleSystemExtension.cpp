/*
 * Small accessors for a particle system's settings, with a start and stop for whole lists; the
 * emission rate is stored as a range whose upper end counts as the rate.
 */
#include "objects/effects/ParticleSystemExtension.h"

#include "platform/particles/ParticleSystem.h"

namespace tq::ParticleSystemExtension {

void EnableEmission(ParticleSystem& particleSystem, bool enabled) {
    particleSystem.emissionEnabled = enabled;
}

void setAllPlaying(const std::vector<Ref<ParticleSystem>>& systems, bool playing) {
    for (const auto& system : systems) {
        // A stop goes to every system present, but a start passes over those already running.
        if (system && !playing)
            system->stop();
        else if (system && system->isStopped())
            system->play();
    }
}

float GetEmissionRate(const ParticleSystem& particleSystem) {
    return particleSystem.emissionRate.max;
}

void SetEmissionRate(ParticleSystem& particleSystem, float emissionRate) {
    Range& rate = particleSystem.emissionRate;
    // A single value stays single: 5 to 5 set to 8 becomes 8 to 8. A true range keeps its lower
    // end where it can: 5 to 10 set to 8 becomes 5 to 8, but set to 3 it becomes 3 to 3.
    rate = {rate.min == rate.max ? emissionRate : std::min(rate.min, emissionRate), emissionRate};
}

float GetShapeRadius(const ParticleSystem& particleSystem) {
    return particleSystem.shapeRadius;
}

void SetShapeRadius(ParticleSystem& particleSystem, float radius) {
    particleSystem.shapeRadius = radius;
}

void SetShapeWidth(ParticleSystem& particleSystem, float width) {
    particleSystem.shapeScale.x = width;
}

}  // namespace tq::ParticleSystemExtension
