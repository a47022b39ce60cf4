#pragma once

#include "platform/audio/Voice.h"

#include <mutex>

namespace tq {

/// Sums the voices, and turns the sum down where it would clip.
class VoiceMixer {
public:
    /// From the game's thread.
    void add(std::shared_ptr<Voice> voice);

    /// From one thread only: the sound device's, or the game's while recording.
    void render(std::span<SoundFrame> output);

private:
    void limit(std::span<SoundFrame> frames);

    std::mutex mutex_;
    std::vector<std::shared_ptr<Voice>> arrivals_;  ///< All that the mutex guards.
    std::vector<std::shared_ptr<Voice>> voices_;
    float limiterGain_ = 1;
};

}  // namespace tq
