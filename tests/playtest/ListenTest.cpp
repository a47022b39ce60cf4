#include "core/GameController.h"
#include "core/rocket/RocketScript.h"
#include "menus/music/MusicManager.h"
#include "playtest/listen/Listening.h"
#include "playtest/listen/SoundFigures.h"
#include "playtest/pilot/Flight.h"
#include "support/Sound.h"

#include <gmock/gmock.h>

namespace tq {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;
using testing::Lt;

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

// The figures of the game's own mix, which stand in for a listener.

TEST(Listening, TheDarkMusicGoesOnWithoutAGapAndWithoutRepeatingAPiece) {
    Driver driver;
    // Enough for four changes of piece.
    const double pieceSeconds = AudioClip("music/dark-1").length();
    const Recording recording = listenToChapter(driver, 3, 4 * pieceSeconds + 10);
    ASSERT_GE(recording.pieces.size(), 5U);
    for (std::size_t i = 0; i < recording.pieces.size(); ++i) {
        const Recording::Piece& piece = recording.pieces[i];
        if (i > 0) {
            EXPECT_NE(piece.clip, recording.pieces[i - 1].clip) << "at " << piece.start << " s";
            EXPECT_LE(dipAt(recording.frames, piece.start), 6) << "at " << piece.start << " s";
        }
        EXPECT_LT(std::abs(SoundFigures::of(recording.framesOf(i)).balance), 0.3) << piece.clip;
    }
}

TEST(Listening, AFlightIsAsLoudAsItsPeersAndStaysBelowFullScale) {
    for (const std::string_view level : {"01-05", "02-04", "03-05", "04-06"}) {
        Driver driver;
        const SoundFigures figures = SoundFigures::of(listenToLevel(driver, level, 40).frames);
        EXPECT_THAT(figures.integratedLoudness, AllOf(Ge(-17.5), Le(-15.5))) << level;
        EXPECT_LE(figures.truePeak, -1) << level;
    }
}

TEST(Listening, TheCrashIsQuieterThanTheChimeOfALanding) {
    Driver driver;
    // Each alone, from the source through which the game plays it.
    const auto loudestOf = [&](AudioSource& source) {
        MusicManager::instance->setMusicDisabled(0);
        driver.runSeconds(1);
        const Sound sound = Sound::of([&] {
            source.play();
            driver.runSeconds(3);
        });
        return SoundFigures::of(sound.frames).loudestMoment;
    };
    const double chime = loudestOf(*MusicManager::instance->audioSourceSuccess);
    loadLevel(driver, "01-02");
    const double crash = loudestOf(*game().rocket->audioSourceExplosion);
    EXPECT_LT(crash, chime);
    EXPECT_GT(crash, chime - 6) << "a crash should still be heard";
}

}  // namespace
}  // namespace tq
