#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

namespace tq {

/// Plays clips through a mixer group, in real time whatever the time scale.
/// Its sounds end when it is switched off or destroyed, unless `outlivesObject` is set.
class AudioSource : public Component {
public:
    AudioClip clip;  ///< Changing it ends what `play` began.
    std::string group = "Sounds";
    float volume = 1;
    float pitch = 1;  ///< A factor of speed.
    bool loop = false;
    bool playOnAwake = false;     ///< Plays whenever it is switched on.
    bool outlivesObject = false;  ///< For the bang of something that is destroyed at once.
    float audibleDistance = 0;    ///< From the listener, where it has faded to silence; 0 is heard everywhere.
    /// Seconds over which a clip that it plays comes in, taking over from the one before at equal power, and over
    /// which a stop fades it out. 0 keeps the attack of a clip and ends the one before at once, as effects want.
    float crossFade = 0;

    /// Starts `clip` from its beginning.
    void play();

    /// Sounds a clip on top of whatever is playing, at the present pitch.
    void playOneShot(const AudioClip& shot, float volumeScale = 1);
    void stop();
    bool isPlaying() const;

    void fields(Fields& f) override;

private:
    void onEnable() override;
    void onDisable() override;
};

/// Marks the object, usually the camera, from which `AudioSource::audibleDistance` is measured.
class AudioListener : public Component {
private:
    void onEnable() override;
};

}  // namespace tq
