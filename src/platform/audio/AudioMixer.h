#pragma once

#include "platform/scene/Engine.h"

#include <map>
#include <string>

namespace tq {

class Fields;

/// The tree of groups through which every source plays, as `assets/audio/mixer.xml` describes it.
/// A group's level comes from snapshots; exposed parameters add a volume or a low-pass filter to it.
class AudioMixer : public Service {
public:
    /// What a group and those above it do to a sound.
    struct Effect {
        float gain = 1;
        float cutoff = 0;  ///< Hertz.
    };

    AudioMixer();

    /// An exposed parameter: decibels for a volume, hertz for a filter. An unknown name throws.
    void setFloat(std::string_view parameter, float value);
    float getFloat(std::string_view parameter) const;

    /// Fades the groups that the snapshot names to its levels, in real time.
    void transitionTo(std::string_view snapshot, float seconds);

    /// These throw for an unknown name.
    Effect effectOf(std::string_view group) const;
    void requireSnapshot(std::string_view snapshot) const;

    void fields(Fields& f);
    void run(Phase phase) override;

private:
    struct Group {
        std::string name;
        std::string parent;
        float level = 1;  ///< Linear.
        std::string volumeParameter;
        std::string lowpassParameter;

        float targetLevel = 1;
        float levelPerSecond = 0;

        void fields(Fields& f);
    };

    struct Snapshot {
        std::string name;
        std::vector<std::string> groups;
        std::vector<float> levels;

        void fields(Fields& f);
    };

    std::vector<Group> groups_;
    std::vector<Snapshot> snapshots_;
    std::map<std::string, float, std::less<>> parameters_;
};

inline AudioMixer& audioMixer() {
    return service<AudioMixer>();
}

/// One of the mixer's snapshots, as a field.
struct AudioSnapshot {
    std::string name;

    /// Does nothing when no snapshot is named.
    void transitionTo(float seconds) const;
};

void parseField(std::string_view text, AudioSnapshot& snapshot);

}  // namespace tq
