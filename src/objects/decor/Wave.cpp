/*
 * Turns game time into a position within the current cycle, and that into a value by the chosen
 * wave form.
 */
#include "objects/decor/Wave.h"

#include "platform/animation/Noise.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Fields.h"

namespace tq {

void Wave::waveFields(Fields& f) {
    FIELDS(f, waveFunction, offset, amplitude, phase, frequency);
}

float Wave::shape(float additionalPhase) const {
    const float cycles = (Time::time() + phase + additionalPhase) * frequency;
    // Taking the floor keeps u in 0..1 for negative phases too: -0.25 cycles gives 0.75.
    const float u = cycles - std::floor(cycles);
    switch (waveFunction) {
    case LanterraWaveFunctions::Sin: return std::sin(u * pi);
    case LanterraWaveFunctions::Triangle: return u < 0.5f ? 4 * u - 1 : 3 - 4 * u;
    case LanterraWaveFunctions::Square: return u < 0.5f ? 1 : -1;
    case LanterraWaveFunctions::SawTooth: return u;
    case LanterraWaveFunctions::IntertedSawTooth: return 1 - u;
    case LanterraWaveFunctions::Random: return 1 - 2 * effectsRandom().value();
    // The phase picks the path through the noise, so waves with different phases wander
    // differently.
    case LanterraWaveFunctions::PerlinNoise: return perlinNoise(phase + additionalPhase, cycles);
    }
    return 1;
}

}  // namespace tq
