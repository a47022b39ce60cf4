#pragma once

namespace tq {

class Fields;

enum class LanterraWaveFunctions {
    Sin,               ///< Half a sine: 0 to 1 and back.
    Triangle,          ///< -1 to 1 and back.
    Square,            ///< 1, then -1.
    SawTooth,          ///< 0 to 1.
    IntertedSawTooth,  ///< 1 to 0.
    Random,            ///< -1..1, fresh at every evaluation.
    PerlinNoise        ///< 0..1, wandering.
};

/// The settings that everything driven by a wave shares.
struct Wave {
    LanterraWaveFunctions waveFunction = LanterraWaveFunctions::Sin;
    float offset = 0;
    float amplitude = 1;
    float phase = 0;         ///< Seconds by which the wave is ahead of game time.
    float frequency = 0.5f;  ///< Cycles per second.

    /// The wave at the present game time, before amplitude and offset.
    float shape(float additionalPhase = 0) const;
    float evaluateWaveFunction() const { return shape() * amplitude + offset; }

    void waveFields(Fields& f);
};

}  // namespace tq
