#pragma once

#include "platform/animation/Curve.h"
#include "platform/animation/Gradient.h"
#include "platform/base/Random.h"

namespace tq {

class Fields;

/// Each particle draws its own value. In scene files: "low high", or one number.
struct Range {
    float min = 0;
    float max = 0;

    Range(float value = 0) : min(value), max(value) {}
    Range(float low, float high) : min(low), max(high) {}

    float draw(Random& random) const { return random.range(min, max); }
};

void parseField(std::string_view text, Range& range);

/// Where particles are born, in the space of the system's object.
enum class EmissionShape {
    Point,
    Circle,  ///< Within `shapeRadius`.
    Ring,    ///< At `shapeRadius`.
    Sphere,  ///< Within `shapeRadius`, in depth too.
    Edge,    ///< Along x, `shapeRadius` to either side.
    Box      ///< `shapeScale` across.
};

enum class ParticleSpace {
    World,  ///< Particles stay behind when the object moves.
    Local   ///< They move, turn and scale with it.
};

/// How a particle system emits, and what becomes of its particles. Times are seconds and angles degrees.
struct ParticleSettings {
    /// In scene files, a child element <burst>.
    struct Burst {
        float time = 0;  ///< Into each cycle.
        int count = 0;
        int cycles = 1;
        float interval = 0.1f;
        float probability = 1;

        void fields(Fields& f);
    };

    // When

    float duration = 1;  ///< Of one cycle.
    bool looping = true;
    float startDelay = 0;
    bool emissionEnabled = true;
    Range emissionRate;          ///< Particles per second.
    float rateOverDistance = 0;  ///< Particles per unit that the object moves.
    std::vector<Burst> bursts;
    int maxParticles = 1000;

    // Where, and where to

    EmissionShape shape = EmissionShape::Point;
    float shapeRadius = 1;
    Vec3 shapeScale{1};  ///< Stretches any shape.
    ParticleSpace space = ParticleSpace::World;
    float direction = 90;       ///< From the object's x axis: 90 is its up.
    float spread = 0;           ///< To either side of the direction; 180 is all round.
    bool outward = false;       ///< Away from the shape's centre, in place of `direction`.
    float inheritVelocity = 0;  ///< The share of the object's velocity that particles in world space take along.

    // At birth

    Range startLifetime = 1;
    Range startSpeed;
    Range startSize = 1;  ///< Units across.
    Range startRotation;
    Range spin;                   ///< Per second.
    Gradient startColor;          ///< Each particle gets the colour of a random point on it,
    float colorCycleSeconds = 0;  ///< or, with this, of a point that sweeps along it.

    // During life

    float gravity = 0;     ///< A multiple of 9.81, downward in the world.
    Vec2 acceleration;     ///< In the particles' space.
    float drag = 0;        ///< The rate at which speed is lost, per second.
    float turbulence = 0;  ///< The strength of a wandering acceleration.
    float twinkle = 0;     ///< The share of alpha that flickers away, 0..1.
    float twinkleFrequency = 1;
    Curve sizeOverLifetime = Curve::constant(1);  ///< Over 0..1; multiplies the start size.
    Gradient colorOverLifetime;                   ///< Multiplies the start colour.

    void settingsFields(Fields& f);
};

}  // namespace tq
