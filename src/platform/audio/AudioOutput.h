#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/base/Ref.h"
#include "platform/scene/Engine.h"

#include <string>
#include <utility>

namespace tq {

class AudioSource;
class SceneObject;
class Voice;
class VoiceMixer;

/// Where the sound goes: to a device, to a recording, or, until one of those is asked for, nowhere.
/// What is playing is tracked by the clock, so the game behaves alike in all three cases.
class AudioOutput : public Service {
public:
    Ref<SceneObject> listener;

    AudioOutput();
    ~AudioOutput() override;

    /// False when there is no sound device, which leaves the game silent.
    bool openDevice();

    /// Without a device: from now on, renders each frame's sound into memory.
    void startRecording();

    /// The frames since the last call, left and right, at 44,100 a second.
    std::vector<Vec2> takeRecording() { return std::exchange(recording_, {}); }

    void run(Phase phase) override;

private:
    friend class AudioSource;

    struct Playback {
        Ref<AudioSource> source;
        AudioClip clip;
        std::optional<float> oneShotVolume;
        float pitch = 1;
        double position = 0;  ///< Seconds into the clip.
        bool ended = false;
        std::shared_ptr<Voice> voice;
        std::shared_ptr<Voice> replaces;  ///< Until its own voice has taken over from this one.
    };

    void begin(AudioSource& source, const AudioClip& clip, std::optional<float> oneShotVolume);
    void end(const AudioSource& source);
    bool isSounding(const AudioSource& source) const;

    static void cutOff(Playback& playback);
    void advance(Playback& playback);
    void steerVoice(Playback& playback);
    float nearness(const AudioSource& source) const;
    void record(double seconds);

    std::vector<Playback> playbacks_;
    std::unique_ptr<VoiceMixer> mixer_;  ///< Null while the sound goes nowhere.
    unsigned device_ = 0;
    std::vector<Vec2> recording_;
    double framesOwed_ = 0;
};

}  // namespace tq
