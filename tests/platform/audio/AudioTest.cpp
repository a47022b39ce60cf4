/*
 * Plays clips through sources in a scene and judges the result by recording what comes out:
 * loudness, peak, brightness or the raw frames. `listen` runs the scene while it records, so every
 * recording also moves playback and mixer fades forward, and the order of the calls matters.
 */
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Voice.h"
#include "support/SceneTest.h"
#include "support/Sound.h"

namespace tq {
namespace {

class Audio : public SceneTest {
protected:
    static AudioSource& source(std::string_view attributes) {
        return spawn(fmt::format("<object><AudioSource playOnAwake='true' {}/></object>", attributes))
            .get<AudioSource>();
    }

    Sound listen(float duration) {
        return Sound::of([&] { runSeconds(duration); });
    }
};

TEST_F(Audio, AClipEndsByItsPitchEvenWithNoOutputAndFrozenTime) {
    const AudioSource& fast = source("clip='effects/engine' pitch='2'");
    const AudioSource& looped = source("clip='effects/engine' pitch='2' loop='true'");
    Time::setScale(0);
    // Pitch 2 halves the playing time. The checks fall 0.1 s before and after that end, while the
    // time scale is zero, so playback must not depend on scaled time.
    runSeconds(fast.clip.length() / 2 - 0.1f);
    EXPECT_TRUE(fast.isPlaying());
    runSeconds(0.2f);
    EXPECT_FALSE(fast.isPlaying());
    EXPECT_TRUE(looped.isPlaying());
}

TEST_F(Audio, ALoopGoesOnPastItsEndAndStopsWithItsObject) {
    const AudioSource& engineSound = source("clip='effects/engine' pitch='4' loop='true'");
    const float first = listen(1).loudness();
    listen(1);
    EXPECT_NEAR(listen(1).loudness(), first, first * 0.2f);

    engineSound.object().destroy();
    // The first 0.2 s give the sound time to fade out; silence is demanded after that.
    listen(0.2f);
    EXPECT_EQ(listen(0.2f).peak(), 0);
}

TEST_F(Audio, SnapshotsAndParametersShapeAGroup) {
    AudioSource& music = source("clip='effects/engine' group='GameMusic' loop='true'");
    EXPECT_EQ(listen(0.2f).peak(), 0);

    // The same transition is asked for anew in each frame. Halfway is reached all the same, so a
    // repeated request must not start the fade over.
    for (int frame = 0; frame < 30; ++frame) {
        audioMixer().transitionTo("MusicGame", 1);
        runFrames(1);
    }
    EXPECT_NEAR(audioMixer().effectOf("GameMusic").gain / audioMixer().effectOf("Music").gain, 0.5f, 0.01f);

    // Stopping and waiting lets the old sound die away, so the recordings start at the same place
    // in the clip and can be compared.
    const auto replay = [&] {
        music.stop();
        listen(0.6f);
        music.play();
        return listen(1);
    };
    const Sound full = replay();
    // A change of -20 dB is a tenth of the amplitude.
    audioMixer().setFloat("musicVol", -20);
    EXPECT_NEAR(replay().loudness() / full.loudness(), 0.1f, 0.001f);
    audioMixer().setFloat("LowpassCutoffFreq", 500);
    EXPECT_LT(replay().brightness(), full.brightness() * 0.7f);
}

TEST_F(Audio, ALoopPlayedAgainNearItsEndTakesOverAtItsSeam) {
    AudioSource& engineSound = source("clip='effects/engine' loop='true' crossFade='0.1'");
    const float length = engineSound.clip.length();
    const Sound first = listen(length - 0.2f);
    engineSound.play();
    const Sound then = listen(0.6f);

    // The new pass begins where the old one comes round, so once both have faded in, the clip sounds as it did at
    // first; begun a moment early, it would not.
    const auto seam = static_cast<std::size_t>(length * soundRate) - first.frames.size();
    // Comparison starts 0.1 s after the seam, when the crossfade of the same length is over, and
    // covers a quarter of a second.
    const std::size_t fadedIn = soundRate / 10, span = soundRate / 4;
    // These sums form a normalised correlation: 1 for the same waveform at whatever volume, and
    // clearly less if the two are shifted against each other.
    double both = 0, heard = 0, clip = 0;
    for (std::size_t i = fadedIn; i < fadedIn + span; ++i) {
        const double a = then.frames[seam + i].x, b = first.frames[i].x;
        both += a * b;
        heard += a * a;
        clip += b * b;
    }
    EXPECT_GT(both / std::sqrt(heard * clip), 0.99);
}

TEST_F(Audio, APileOfExplosionsDoesNotClip) {
    AudioSource& bangs = source("");
    for (int i = 0; i < 100; ++i)
        bangs.playOneShot(AudioClip("effects/explosion"));
    // The lower bound makes sure that a hundred bangs are held just under full scale and not
    // simply turned down to nothing.
    EXPECT_THAT(listen(0.3f).peak(), testing::AllOf(testing::Gt(0.8f), testing::Lt(1.f)));
}

}  // namespace
}  // namespace tq
