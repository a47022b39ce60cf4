/*
 * Checks the game's music and ambient sounds mostly by recording what is played and measuring its
 * loudness, brightness and jumps, and partly by asking which sources are playing. Simulated time
 * moves on only while a test runs frames or seconds, so each recording covers a known stretch.
 * Tests that need one kind of sound alone first silence the other through the volumes.
 */
#include "menus/music/MusicManager.h"
#include "objects/sky/SunScript.h"
#include "platform/ui/controls/Slider.h"
#include "playtest/listen/SoundFigures.h"
#include "support/MenuTest.h"
#include "support/Sound.h"

namespace tq {
namespace {

using enum MusicManager::Music;

// Fixture that starts each test on the desktop variant and reaches the music through the manager's
// single instance.
class Music : public MenuTest {
protected:
    void SetUp() override { startAt(false); }

    static MusicManager& music() { return *MusicManager::instance; }

    // Sets the game's own volumes and the mixer together. The mixer is only opened at 0 or shut at
    // -120, so a volume of 0.5 would reach the game's fields but leave the mixer fully open.
    static void setVolumes(float musicVolume, float soundVolume) {
        game().global.musicVol = musicVolume;
        game().global.soundVol = soundVolume;
        audioMixer().setFloat("musicVol", musicVolume > 0 ? 0 : -120);
        audioMixer().setFloat("soundsVol", soundVolume > 0 ? 0 : -120);
    }

    /// After a moment for fades to end.
    Sound listen(double duration) {
        Sound::of([&] { runSeconds(0.5); });
        return Sound::of([&] { runSeconds(duration); });
    }
};

TEST_F(Music, FollowsTheScreenAndIsMuffledByThePause) {
    setVolumes(1, 0);
    EXPECT_GT(listen(2).loudness(), 0.01f);
    play("level 01-01\nwait 20");
    EXPECT_FALSE(music().audiosourceMusicIntro->isPlaying());
    const Sound flying = listen(3);

    goBack();
    const Sound paused = listen(3);
    EXPECT_GT(paused.loudness(), 0.01f);
    // Quieter music alone would not pass: the paused recording must also have lost at least a
    // quarter of its brightness.
    EXPECT_LT(paused.brightness(), flying.brightness() * 0.75f);

    press("MenuButton");
    runSeconds(1);
    EXPECT_TRUE(music().audiosourceMusicIntro->isPlaying());
    EXPECT_FALSE(music().audiosourceGameMusic->isPlaying());
    // The filter's cutoff must be back at its open value, or the menu's music would stay muffled
    // after a flight left from the pause.
    EXPECT_EQ(audioMixer().getFloat("LowpassCutoffFreq"), 22000);
}

TEST_F(Music, EachSliderTurnsDownItsOwnShareOfWhatIsHeard) {
    // Every run plays the same stretch of music and birdsong.
    const auto loudnessWith = [&](float musicVolume, float soundVolume) {
        startAt(false);
        press("SettingsButton");
        named("MusicSlider").get<Slider>().setValue(musicVolume);
        named("SoundSlider").get<Slider>().setValue(soundVolume);
        return listen(1).loudness();
    };
    const float music = loudnessWith(1, 0);
    const float sounds = loudnessWith(0, 1);
    // Both must be audible at full volume, since they are the divisors below.
    EXPECT_GT(std::min(music, sounds), 0.001f);
    // Loudness goes with the square of the slider: 0.5 times 0.5 is 0.25 of the full level.
    EXPECT_NEAR(loudnessWith(0.5f, 0) / music, 0.25f, 0.02f);
    EXPECT_NEAR(loudnessWith(0, 0.5f) / sounds, 0.25f, 0.02f);
    EXPECT_LT(loudnessWith(0, 0), 0.00001f);
}

TEST_F(Music, EachDarkPieceIsFollowedByANeighbour) {
    music().setMusic(GameChapterThree);
    Time::setScale(0);
    std::set<int> heard;
    for (int piece = 0; piece < 200; ++piece) {
        const int before = music().musicClipThirdChapterIndex;
        // A single frame 0.01 s longer than the piece carries it past its end, so the next request
        // has to choose another.
        Engine::current().runFrame(music().audiosourceGameMusic->clip.length() + 0.01);
        music().setMusic(GameChapterThree);
        EXPECT_EQ(std::abs(music().musicClipThirdChapterIndex - before), 1);
        heard.insert(music().musicClipThirdChapterIndex);
    }
    // Two hundred steps give a walk between neighbours ample room to reach all four pieces.
    EXPECT_EQ(heard.size(), 4U);
}

/// Fails where the music jumps at `frame` of `sound`, or in the frame's worth of sound before it, further than it
/// does in the seconds around.
void expectSeamless(const Sound& sound, std::size_t frame, std::string_view what) {
    // Two seconds are needed on both sides of the join, to have ordinary music to compare it with.
    ASSERT_GE(frame, 2 * soundRate);
    ASSERT_LE(frame + 2 * soundRate, sound.frames.size());
    const JoinSteps steps = stepsAt(sound.frames, double(frame) / soundRate);
    // Silence has no jumps and would otherwise pass as seamless.
    EXPECT_GT(steps.around, 0.005) << what << ": the music should be heard";
    EXPECT_LE(steps.atJoin, steps.around) << what;
}

TEST_F(Music, EveryChangeOfMusicIsSeamless) {
    setVolumes(1, 0);
    // The editor's screens each restart their music.
    Sound heard = listen(3);
    // Records the change from its very first frame and appends it to what was heard before, so the
    // join lies exactly at the old length. The three seconds recorded each time cover the two that
    // expectSeamless wants on either side.
    const auto change = [&](MusicManager::Music to, std::string_view what) {
        const std::size_t at = heard.frames.size();
        const Sound next = Sound::of([&] {
            music().setMusic(to, 0.01f);
            runSeconds(3);
        });
        heard.frames.insert(heard.frames.end(), next.frames.begin(), next.frames.end());
        expectSeamless(heard, at, what);
    };
    change(GameChapterThree, "from editing to playing");
    change(Intro, "from playing to editing");

    // The dark pieces follow one another at the end of each, whichever comes next.
    music().setMusic(GameChapterThree, 0.01f);
    double joinAt = 0;
    std::size_t played = 0;
    for (int join = 1; join <= 3; ++join) {
        // Read while the ending piece is still the source's clip; after the join the clip is the
        // next piece, which the message below names. With a first piece of 60 s, the run stops at
        // 57.8 s and the recording spans 57.8 to 62.2 s, with the join 2.2 s into it.
        joinAt += music().audiosourceGameMusic->clip.length();
        // The wait is worked out from the frames really played, so rounding does not add up from
        // join to join.
        played += Sound::of([&] { runSeconds(joinAt - 2.2 - double(played) / soundRate); }).frames.size();
        const Sound around = Sound::of([&] { runSeconds(4.4); });
        expectSeamless(around, static_cast<std::size_t>(joinAt * soundRate) - played,
                       fmt::format("dark join {} into {}", join, music().audiosourceGameMusic->clip.name()));
        played += around.frames.size();
    }
}

TEST_F(Music, TheLatestRequestForASourceWins) {
    music().setMusic(GameChapterOneTwo, 1);
    runSeconds(0.5);
    // Comes halfway through the first one-second fade, which must not finish later and bring the
    // game music back.
    music().setMusic(Intro, 1);
    runSeconds(2);
    EXPECT_TRUE(music().audiosourceMusicIntro->isPlaying());
    EXPECT_FALSE(music().audiosourceGameMusic->isPlaying());
}

TEST_F(Music, BirdsSingByDayAndCricketsByNight) {
    setVolumes(0, 1);
    for (const bool day : {false, true}) {
        // Puts the clock at 0.4 of the cycle for day and 0.9 for night; the wait that follows
        // gives the birds and crickets time to change over.
        game().sunScript->curTime = (day ? 0.4f : 0.9f) * game().sunScript->dayNightLength;
        runSeconds(7);
        EXPECT_EQ(music().audiosourceBirds->isPlaying(), day);
        EXPECT_EQ(music().audiosourceCrickets->isPlaying(), !day);
        EXPECT_GT(listen(1).loudness(), 0.003f);
    }
}

TEST_F(Music, EachEngineAddsToTheRoar) {
    setVolumes(0, 1);
    game().global.hardcore = true;  // No tutorial holds the engines back.
    play("level 01-01\nwait 1.5");
    const float idle = listen(0.3).loudness();
    play("key A down\nkey D down");
    const float both = listen(1).loudness();
    // A stays down, so exactly one of the two engines goes on.
    play("key D up");
    const float one = listen(0.3).loudness();
    EXPECT_GT(one, idle * 1.3f);
    EXPECT_GT(both, one * 1.2f);

    setVolumes(1, 1);
    // A is still held, so both engines roar over the music, the loudest mix of this test.
    play("key D down");
    EXPECT_LT(listen(1).peak(), 1) << "the full mix clips";
}

}  // namespace
}  // namespace tq
