#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

#include <optional>

namespace tq {

class AudioSource;

enum class FireworksSoundType { Mortar, Explosion };

/// Voices the particle system on its object: a launch for each shell, and a burst when its life ends.
class FireworksAudioScript : public Component {
public:
    Ref<AudioSource> audioSource;
    std::vector<AudioClip> mortarSounds;
    std::vector<AudioClip> explodeSounds;

    Routine PlayDelayedSound(FireworksSoundType type, float delay);

    void fields(Fields& f) override;

private:
    void start() override;
    void update() override;
    void voiceShell();

    float duration_ = 0;
    float lifeTime_ = 0;
    float emissionRate_ = 0;
    std::optional<float> firstBurstDelay_;
    float timeInCycle_ = 0;
    float shellsOwed_ = 0;
    bool burstShot_ = false;
};

}  // namespace tq
