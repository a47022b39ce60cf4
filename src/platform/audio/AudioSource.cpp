/*
 * Hands every request to the `AudioOutput` service, which holds all the state of what is playing;
 * the components keep only settings.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioOutput.h"
#include "platform/scene/Fields.h"

namespace tq {

REGISTER_COMPONENT(AudioSource);
REGISTER_COMPONENT(AudioListener);

void AudioSource::fields(Fields& f) {
    FIELDS(f, clip, group, volume, pitch, loop, playOnAwake, outlivesObject, audibleDistance, crossFade);
    // Called for its exception alone: an unknown group fails here, not later in the middle of a
    // frame.
    audioMixer().effectOf(group);
}

void AudioSource::onEnable() {
    if (playOnAwake)
        play();
}

void AudioSource::onDisable() {
    // A loop has no end of its own, so it is stopped even when it may outlive its object.
    if (!outlivesObject || loop)
        stop();
}

void AudioSource::play() {
    service<AudioOutput>().begin(*this, clip, std::nullopt);
}

void AudioSource::playOneShot(const AudioClip& shot, float volumeScale) {
    service<AudioOutput>().begin(*this, shot, volumeScale);
}

void AudioSource::stop() {
    service<AudioOutput>().end(*this);
}

bool AudioSource::isPlaying() const {
    return service<AudioOutput>().isSounding(*this);
}

void AudioListener::onEnable() {
    service<AudioOutput>().listener = object();
}

}  // namespace tq
