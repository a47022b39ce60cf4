/*
 * Ties the particle settings to their names in scene files and refuses a cycle without length.
 */
#include "platform/particles/ParticleSettings.h"

#include "platform/scene/Fields.h"

namespace tq {

// The ends are not sorted: "3 1" gives a min of 3 and a max of 1.
void parseField(std::string_view text, Range& range) {
    Vec2 ends;
    parseField(text, ends);
    range = {ends.x, ends.y};
}

void ParticleSettings::Burst::fields(Fields& f) {
    FIELDS(f, time, count, cycles, interval, probability);
}

void ParticleSettings::settingsFields(Fields& f) {
    FIELDS(f, duration, looping, startDelay, emissionEnabled, emissionRate, rateOverDistance, maxParticles);
    f("burst", bursts);
    FIELDS(f, shape, shapeRadius, shapeScale, space, direction, spread, outward, inheritVelocity);
    FIELDS(f, startLifetime, startSpeed, startSize, startRotation, spin, startColor, colorCycleSeconds);
    FIELDS(f, gravity, acceleration, drag, turbulence, twinkle, twinkleFrequency, sizeOverLifetime, colorOverLifetime);
    // This has to follow the FIELDS line that handles duration, or it would test the default of 1.
    if (duration <= 0)
        fail("duration must be above 0");
}

}  // namespace tq
