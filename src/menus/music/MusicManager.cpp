/*
 * Switches music and ambience by fading mixer snapshots while starting and stopping the sources
 * beneath them. setMusic() picks the track and a fitting ambience, and the rotation routine
 * changes the clips of the third chapter. Each start or stop goes through PlayStopAudioSource(),
 * which notes the request in `audioSourcesPlaying`, waits, and acts only if the note still agrees.
 * New sources therefore start at once, while old ones play on until their fade is over.
 */
#include "menus/music/MusicManager.h"

#include "core/GameController.h"
#include "objects/sky/SunScript.h"
#include "platform/scene/Fields.h"

namespace tq {
namespace {

constexpr float atOnce = 0.01f;
constexpr float windOnlyTransition = 0.1f;
constexpr float dayNightTransition = 6;
constexpr float muffledCutoff = 500;
constexpr float clearCutoff = 22000;
constexpr int lastThirdChapterClip = 3;

}  // namespace

REGISTER_COMPONENT(MusicManager);

void MusicManager::fields(Fields& f) {
    FIELDS(f, audioSoundsNormal, audioSoundsMute, snapshotMusicOff, snapshotMusicIntro, snapshotMusicGame,
           snapshotAmbienceDay, snapshotAmbienceNight);
    FIELDS(f, audioClick, audioTrigger, audioCountdown, audioSourceSuccess, audioSourceFireworks, audiosourceMusicIntro,
           audiosourceGameMusic, audiosourceWind, audiosourceBirds, audiosourceCrickets);
    FIELDS(f, ChapterOneTwoMusic, ChapterThreePartOneMusic, ChapterThreePartTwoMusic, ChapterThreePartThreeMusic,
           ChapterThreePartFourMusic, GameMusicVolumeChapterOneTwo, GameMusicVolumeChapterThree);
}

void MusicManager::awake() {
    // The first manager stays for the whole game; a later one destroys its own object and leaves
    // `instance` alone.
    if (instance) {
        object().destroy();
        return;
    }
    instance = this;
    object().keepAcrossScenes();
}

void MusicManager::playClick() {
    if (instance)
        instance->audioClick->play();
}

void MusicManager::setMusic(Music music, float transitionTime) {
    // False when the same music is asked for again, as after setMusicDisabled(), which leaves
    // `currentMusic` unchanged.
    const bool entering = std::exchange(currentMusic, music) != music;
    if (music == Music::GameChapterOneTwo)
        setAmbience();
    else
        setAmbience(Ambience::OnlyWind, windOnlyTransition);

    if (music == Music::Intro) {
        snapshotMusicIntro.transitionTo(transitionTime);
        playNow(audiosourceMusicIntro);
        stopAfter(audiosourceGameMusic, transitionTime);
        return;
    }
    // The clip and volume have to be set before playNow() starts the source.
    prepareGameMusic(entering);
    snapshotMusicGame.transitionTo(transitionTime);
    playNow(audiosourceGameMusic);
    stopAfter(audiosourceMusicIntro, transitionTime);
}

void MusicManager::prepareGameMusic(bool entering) {
    if (currentMusic == Music::GameChapterOneTwo) {
        rotation_.stop();
        audiosourceGameMusic->volume = GameMusicVolumeChapterOneTwo;
        audiosourceGameMusic->clip = ChapterOneTwoMusic;
    } else if (entering) {
        // A rotation from an earlier visit may still be waiting out its clip; left alone, it would
        // run beside the new one.
        rotation_.stop();
        // The most intense piece is only ever reached by the rotation.
        musicClipThirdChapterIndex = effectsRandom().Next(0, lastThirdChapterClip);
        SetThirdChapterClip(musicClipThirdChapterIndex);
        audiosourceGameMusic->volume = GameMusicVolumeChapterThree;
        // Started after SetThirdChapterClip(), because the routine first waits for the length of
        // the clip that is set.
        rotation_ = startRoutine(SetLoopingThirdChapterMusic());
    }
}

void MusicManager::SetThirdChapterClip(int index) {
    if (index < 0 || index > lastThirdChapterClip)
        fail("Wrong music index: {}", index);
    const std::array clips{ChapterThreePartOneMusic, ChapterThreePartTwoMusic, ChapterThreePartThreeMusic,
                           ChapterThreePartFourMusic};
    audiosourceGameMusic->clip = clips[index];
}

Routine MusicManager::SetLoopingThirdChapterMusic() {
    for (;;) {
        co_await realSeconds(audiosourceGameMusic->clip.length());
        // Leaving the third chapter for the intro does not stop the routine at once; it ends here
        // at its next waking.
        if (currentMusic != Music::GameChapterThree)
            co_return;
        // One step calmer or wilder, never the piece that has just played.
        const int index = musicClipThirdChapterIndex;
        // The ends have one way to go: 0 leads to 1, and 3 to 2. From 1 or 2 a draw of 1 goes up
        // and 0 goes down.
        const bool wilder = index == 0 || (index < lastThirdChapterClip && effectsRandom().Next(0, 2) == 1);
        musicClipThirdChapterIndex = wilder ? index + 1 : index - 1;
        SetThirdChapterClip(musicClipThirdChapterIndex);
        audiosourceGameMusic->play();
    }
}

void MusicManager::setMusicDisabled(float transitionTime) {
    snapshotMusicOff.transitionTo(transitionTime);
    stopAfter(audiosourceMusicIntro, transitionTime);
    stopAfter(audiosourceGameMusic, transitionTime);
}

void MusicManager::setMusicLowpassed(bool enable) {
    masterMusicMixer.setFloat("LowpassCutoffFreq", enable ? muffledCutoff : clearCutoff);
}

void MusicManager::setAmbience(Ambience ambience, float transitionTime) {
    // Asking for the current ambience again does nothing, so no fade or routine is started twice.
    if (std::exchange(currentAmbience, ambience) == ambience)
        return;
    const bool day = ambience == Ambience::Day;
    const bool night = ambience == Ambience::Night;
    // OnlyWind and None have no snapshot of their own; for them only the sources change.
    if (day || night)
        (day ? snapshotAmbienceDay : snapshotAmbienceNight).transitionTo(transitionTime);

    // From day to night over 6 seconds, the crickets start at once and the birds stop after 6. The
    // wind plays in every ambience but None, so it runs on through that change.
    startRoutine(PlayStopAudioSource(audiosourceBirds, day, day ? 0 : transitionTime));
    startRoutine(PlayStopAudioSource(audiosourceCrickets, night, night ? 0 : transitionTime));
    startRoutine(PlayStopAudioSource(audiosourceWind, ambience != Ambience::None, day || night ? 0 : transitionTime));
}

void MusicManager::setAmbience() {
    // Without a sky to read, the ambience stays as it was.
    if (!GameController::instance || !GameController::instance->sunScript)
        return;
    const SunScript& sky = *GameController::instance->sunScript;
    const float timeOfDay = sky.curTime / sky.dayNightLength;
    // Night runs across the end of the day, hence the "or": with dusk at 0.8 and dawn at 0.2, both
    // 0.9 and 0.1 are night, and 0.5 is day.
    const bool night = timeOfDay >= sky.duskTimeMid || timeOfDay <= sky.dawnTimeMid;
    setAmbience(night ? Ambience::Night : Ambience::Day, dayNightTransition);
}

void MusicManager::setSoundsEnabled(bool enabled) {
    (enabled ? audioSoundsNormal : audioSoundsMute).transitionTo(atOnce);
    if (enabled)
        setAmbience();
}

Routine MusicManager::PlayStopAudioSource(Ref<AudioSource> source, bool enabled, float delay) {
    if (enabled)
        audioSourcesPlaying.insert(source.get());
    else
        audioSourcesPlaying.erase(source.get());

    co_await countDown(delay);
    // Drops a request that a later one has reversed: if a stop is waiting and a play comes in, the
    // source is in the set again when the stop wakes, so it goes on playing. A source already in
    // the wanted state is left alone, so its track does not start over.
    if (audioSourcesPlaying.contains(source.get()) != enabled || source->isPlaying() == enabled)
        co_return;
    if (enabled)
        source->play();
    else
        source->stop();
}

}  // namespace tq
