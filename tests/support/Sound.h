#pragma once

#include "platform/audio/AudioOutput.h"

#include <numeric>

namespace tq {

/// A stretch of the game's sound, with the measures that stand in for ears.
struct Sound {
    std::vector<Vec2> frames;

    /// What is heard while `play` runs frames.
    static Sound of(const std::function<void()>& play) {
        auto& output = service<AudioOutput>();
        output.startRecording();
        output.takeRecording();
        play();
        return {output.takeRecording()};
    }

    float peak() const {
        return std::accumulate(frames.begin(), frames.end(), 0.f, [](float highest, Vec2 frame) {
            return std::max({highest, std::abs(frame.x), std::abs(frame.y)});
        });
    }

    /// The root mean square.
    float loudness() const {
        const double sum = std::accumulate(frames.begin(), frames.end(), 0.0,
                                           [](double total, Vec2 frame) { return total + lengthSquared(frame); });
        return static_cast<float>(std::sqrt(sum / 2 / static_cast<double>(frames.size())));
    }

    /// Grows with the share of high frequencies, whatever the volume.
    float brightness() const {
        Sound slopes = *this;
        std::adjacent_difference(frames.begin(), frames.end(), slopes.frames.begin());
        slopes.frames.front() = {};
        return slopes.loudness() / loudness();
    }
};

}  // namespace tq
