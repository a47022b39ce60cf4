#pragma once

#include "platform/scene/Component.h"

namespace tq {

class AudioSource;

enum class FireworksSoundType { Mortar, Explosion };

/// Voices the particle system on its object: a launch for each shell, and a burst when its life ends.
class FireworksAudioScript : public Component {
public:
    Ref<AudioSource> audioSource;
    std::vector<std::string> mortarSounds;
    std::vector<std::string> explodeSounds;

    Routine PlayDelayedSound(FireworksSoundType type, float delay);

    void fields(Fields& f) override;

private:
    void start() override;
    void update() override;
    void voiceShell();

    float duration_ = 0;
    float lifeTime_ = 0;
    float emissionRate_ = 0;
    float firstBurstDelay_ = 0;
    float timeInCycle_ = 0;
    float timeSinceRateShot_ = 0;
    bool burstShot_ = false;
};

}  // namespace tq
