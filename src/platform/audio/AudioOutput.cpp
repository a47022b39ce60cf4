/*
 * Tracks each clip being played by real time, whether or not it can be heard. `AudioSource` adds
 * and ends playbacks through `begin` and `end`; in the audio phase `run` advances them, passes
 * their settings to their voices and drops those that have ended. Voices are made only once there
 * is a `VoiceMixer`, which the device's thread or `record` asks for samples. Playback and mixer
 * share a voice, so it can fade out after its playback is gone.
 */
#include "platform/audio/AudioOutput.h"

#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/VoiceMixer.h"
#include "platform/base/Assets.h"
#include "platform/base/Log.h"

#include <SDL.h>

namespace tq {
namespace {

constexpr std::size_t mostPlaybacks = 40;
constexpr int deviceBlockFrames = 1024;
constexpr float lowestPitch = 0.1f;
constexpr float highestPitch = 4;

void fillDevice(void* mixer, Uint8* stream, int bytes) {
    static_cast<VoiceMixer*>(mixer)->render({reinterpret_cast<SoundFrame*>(stream), bytes / sizeof(SoundFrame)});
}

}  // namespace

AudioOutput::AudioOutput() = default;

AudioOutput::~AudioOutput() {
    // Closing the device ends the callbacks, which use the mixer, before the members are
    // destroyed.
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

bool AudioOutput::openDevice() {
    // Stays local until a device is open, so that a failure leaves `mixer_` as it was.
    auto mixer = std::make_unique<VoiceMixer>();
    SDL_AudioSpec wanted{};
    wanted.freq = soundRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = deviceBlockFrames;
    wanted.callback = fillDevice;
    wanted.userdata = mixer.get();

    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0)
        device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device_ == 0) {
        logInfo("No sound: {}", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    mixer_ = std::move(mixer);
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void AudioOutput::startRecording() {
    if (!mixer_)
        mixer_ = std::make_unique<VoiceMixer>();
}

void AudioOutput::begin(AudioSource& source, const AudioClip& clip, std::optional<float> oneShotVolume) {
    std::shared_ptr<Voice> replaced;
    // A one-shot neither ends nor replaces anything, and `play` leaves earlier one-shots alone.
    for (Playback& playback : playbacks_) {
        if (playback.source.get() != &source || playback.oneShotVolume || oneShotVolume)
            continue;
        // What a source with a cross-fade was playing goes on until the new clip takes over from it.
        if (source.crossFade > 0 && !playback.ended && playback.voice)
            replaced = playback.voice;
        else
            cutOff(playback);
        playback.ended = true;
    }
    // The limit holds back only sources that do not loop: a refused effect is a brief loss, a
    // refused loop would be missing until the next `play`.
    const bool room = playbacks_.size() < mostPlaybacks || source.loop;
    if (clip && room && source.enabled() && source.object().activeInHierarchy())
        playbacks_.push_back({.source = source,
                              .clip = clip,
                              .oneShotVolume = oneShotVolume,
                              .pitch = source.pitch,
                              .replaces = replaced});
    else if (replaced)
        replaced->stopRequested = true;
}

void AudioOutput::end(const AudioSource& source) {
    for (Playback& playback : playbacks_)
        if (playback.source.get() == &source)
            cutOff(playback);
}

bool AudioOutput::isSounding(const AudioSource& source) const {
    // A changed clip is cut off only in the next audio phase; the comparison counts it as over
    // already.
    return std::ranges::any_of(playbacks_, [&](const Playback& playback) {
        return playback.source.get() == &source && !playback.ended &&
               (playback.oneShotVolume || playback.clip == source.clip);
    });
}

// Also stops the voice waiting to be replaced, because a playback that ends before it has a voice
// of its own will never take over from it.
void AudioOutput::cutOff(Playback& playback) {
    playback.ended = true;
    for (const auto& voice : {playback.voice, std::exchange(playback.replaces, nullptr)})
        if (voice)
            voice->stopRequested = true;
}

void AudioOutput::run(Phase phase) {
    if (phase != Phase::Audio)
        return;
    for (Playback& playback : playbacks_)
        advance(playback);
    std::erase_if(playbacks_, [](const Playback& playback) { return playback.ended; });
    if (mixer_ && device_ == 0)
        record(Time::realDeltaTime());
}

void AudioOutput::advance(Playback& playback) {
    // Null for a one-shot and for a source that is gone: both keep the pitch they had, and neither
    // loops.
    const AudioSource* owner = playback.oneShotVolume ? nullptr : playback.source.get();
    if (owner && owner->clip != playback.clip)
        cutOff(playback);
    if (playback.ended)
        return;

    playback.pitch = clampTo(owner ? owner->pitch : playback.pitch, lowestPitch, highestPitch);
    if (mixer_ && playback.source)
        steerVoice(playback);

    // A voice that reaches its end by the clock is left to play out its last moments.
    playback.position += Time::realDeltaTime() * playback.pitch;
    if (owner && owner->loop)
        playback.position = std::fmod(playback.position, playback.clip.length());
    else
        playback.ended = playback.position >= playback.clip.length();
}

void AudioOutput::steerVoice(Playback& playback) {
    const bool isNew = !playback.voice;
    const AudioSource& source = *playback.source;
    if (isNew) {
        // Starts at the clock's position, so that a mixer that arrives midway picks the clip up
        // where it would be by now.
        playback.voice = std::make_shared<Voice>(assets::path(playback.clip.assetName()), playback.position);
        playback.voice->crossFade = playback.oneShotVolume ? 0 : source.crossFade;
        playback.voice->replaces = std::exchange(playback.replaces, nullptr);
    }

    const AudioMixer::Effect effect = audioMixer().effectOf(source.group);
    Voice& voice = *playback.voice;
    voice.gain = effect.gain * source.volume * playback.oneShotVolume.value_or(1) * nearness(source);
    voice.cutoff = effect.cutoff;
    voice.pitch = playback.pitch;
    voice.looping = source.loop && !playback.oneShotVolume;
    // Comes last, since the mixing thread may open the voice at once and take its starting level
    // from `gain`; `crossFade` and `replaces` are not even atomic.
    if (isNew)
        mixer_->add(playback.voice);
}

float AudioOutput::nearness(const AudioSource& source) const {
    if (source.audibleDistance <= 0 || !listener)
        return 1;
    const float distance = glm::distance(source.object().position2D(), listener->position2D());
    // With an audible distance of 8, the level is 1 at a distance of 2, 0.5 at 5 and 0 at 8.
    return inverseLerp(source.audibleDistance, source.audibleDistance / 4, distance);
}

void AudioOutput::record(double seconds) {
    // Carries over the fraction of a frame: 1/64 s is 689.0625 frames, so 689 are rendered and
    // 0.0625 stays owed, which adds one frame after sixteen such steps.
    framesOwed_ += seconds * soundRate;
    const auto count = static_cast<std::size_t>(framesOwed_);
    framesOwed_ -= static_cast<double>(count);
    recording_.resize(recording_.size() + count);
    mixer_->render(std::span(recording_).last(count));
}

}  // namespace tq
