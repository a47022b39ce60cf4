#pragma once

#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"

#include <set>

namespace tq {

/// Owns the music, the ambience and the sound sources that the whole game shares.
class MusicManager : public Component {
public:
    enum class Music { Intro, GameChapterOneTwo, GameChapterThree };
    enum class Ambience { None, Day, Night, OnlyWind };

    static inline Ref<MusicManager> instance;

    /// Seconds over which the music of a level takes over from the menu's.
    static constexpr float levelStartFade = 0.5f;

    AudioMixer& masterAudioMixer = audioMixer();  ///< Exposes "musicVol" and "soundsVol", in decibels.
    AudioMixer& masterMusicMixer = audioMixer();  ///< Exposes "LowpassCutoffFreq".
    AudioSnapshot audioSoundsNormal, audioSoundsMute;
    AudioSnapshot snapshotMusicOff, snapshotMusicIntro, snapshotMusicGame;
    AudioSnapshot snapshotAmbienceDay, snapshotAmbienceNight;

    Ref<AudioSource> audioClick, audioTrigger, audioCountdown, audioSourceSuccess, audioSourceFireworks;
    Ref<AudioSource> audiosourceMusicIntro, audiosourceGameMusic;
    Ref<AudioSource> audiosourceWind, audiosourceBirds, audiosourceCrickets;

    AudioClip ChapterOneTwoMusic;
    AudioClip ChapterThreePartOneMusic, ChapterThreePartTwoMusic, ChapterThreePartThreeMusic, ChapterThreePartFourMusic;
    float GameMusicVolumeChapterOneTwo = 0.55f;
    float GameMusicVolumeChapterThree = 1;

    Music currentMusic = Music::Intro;
    Ambience currentAmbience = Ambience::None;
    int musicClipThirdChapterIndex = 0;

    /// The interface click; silent while there is no instance.
    static void playClick();

    void setMusic(Music music, float transitionTime = 1);
    void setMusicDisabled(float transitionTime);

    /// Muffles the music, as under the pause menu.
    void setMusicLowpassed(bool enable);

    void setAmbience(Ambience ambience, float transitionTime = 1);

    /// Day or night, as the active sky has it.
    void setAmbience();
    void setSoundsEnabled(bool enabled);

    /// Plays or stops `source` after `delay` seconds of game time, unless a later request says otherwise.
    Routine PlayStopAudioSource(Ref<AudioSource> source, bool enabled, float delay);
    void SetThirdChapterClip(int index);

    void fields(Fields& f) override;

private:
    void awake() override;

    void playNow(Ref<AudioSource> source) { startRoutine(PlayStopAudioSource(source, true, 0)); }
    void stopAfter(Ref<AudioSource> source, float delay) { startRoutine(PlayStopAudioSource(source, false, delay)); }
    void prepareGameMusic(bool entering);

    /// Wanders through the four dark pieces, one step of intensity at a time.
    Routine SetLoopingThirdChapterMusic();

    std::set<const AudioSource*> audioSourcesPlaying;  ///< Those whose latest request was to play.
    RoutineHandle rotation_;
};

}  // namespace tq
