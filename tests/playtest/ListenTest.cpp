#include "playtest/listen/SoundFigures.h"

#include <gmock/gmock.h>

namespace tq {
namespace {

std::vector<SoundFrame> tone(double hertz, double seconds, Vec2 amplitudes, double phase = 0) {
    std::vector<SoundFrame> frames(static_cast<std::size_t>(seconds * soundRate));
    for (std::size_t i = 0; i < frames.size(); ++i)
        frames[i] =
            amplitudes * static_cast<float>(std::sin(2 * std::numbers::pi * hertz * double(i) / soundRate + phase));
    return frames;
}

TEST(SoundFigures, MeasureKnownSignalsAsTheBroadcastersDo) {
    // A 1 kHz sine at -20 dBFS on both sides is -20 LUFS by definition; a quieter right side leans left.
    const SoundFigures sine = SoundFigures::of(tone(1000, 5, Vec2(0.1f)));
    EXPECT_NEAR(sine.integratedLoudness, -20, 0.05);
    EXPECT_NEAR(sine.truePeak, -20, 0.05);
    EXPECT_NEAR(sine.correlation, 1, 1e-3);
    EXPECT_NEAR(SoundFigures::of(tone(1000, 5, Vec2(0.1f, 0.089f))).balance, 1.01, 0.02);

    // A quarter of the rate, sampled between its crests, peaks 3 dB above its samples.
    const SoundFigures between = SoundFigures::of(tone(soundRate / 4.0, 1, Vec2(0.5f), std::numbers::pi / 4));
    EXPECT_NEAR(between.truePeak, -6.02, 0.2);

    // Silence on either side of a sound is gated out; a moment that is 20 dB down is not.
    std::vector<SoundFrame> gapped = tone(1000, 10, Vec2(0.1f));
    gapped.insert(gapped.begin(), soundRate * 20, SoundFrame());
    EXPECT_NEAR(SoundFigures::of(gapped).integratedLoudness, -20, 0.1);
    EXPECT_NEAR(SoundFigures::of(gapped).loudestMoment, -20, 0.05);
}

TEST(SoundFigures, ADipIsTheFallOfTheLevelAroundAMoment) {
    std::vector<SoundFrame> frames = tone(500, 8, Vec2(0.2f));
    EXPECT_NEAR(dipAt(frames, 4), 0, 0.1);
    // Faded out over the last 0.3 s before 4 s and cut back in.
    for (std::size_t i = std::size_t(3.7 * soundRate); i < std::size_t(4 * soundRate); ++i)
        frames[i] *= static_cast<float>(std::pow(10, -1.5 * (double(i) / soundRate - 3.7) / 0.3));
    EXPECT_GT(dipAt(frames, 4), 20);
}

}  // namespace
}  // namespace tq
