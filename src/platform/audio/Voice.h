#pragma once

#include "platform/audio/VorbisFile.h"

#include <atomic>
#include <optional>
#include <span>

namespace tq {

constexpr int soundRate = 44100;

/// A filter at or above this frequency is as good as none.
constexpr float openCutoff = 20000;

/// One clip being sounded. The game's thread sets the atomics; everything else, the opening of the file included,
/// happens on the thread that mixes, so that starting a sound never costs a frame anything.
class Voice {
public:
    std::atomic<float> gain = 0;
    std::atomic<float> pitch = 1;
    std::atomic<float> cutoff = openCutoff;
    std::atomic<bool> looping = false;
    std::atomic<bool> stopRequested = false;
    std::atomic<bool> finished = false;

    Voice(std::filesystem::path file, double startSeconds) : path_(std::move(file)), startSeconds_(startSeconds) {}

    /// Adds the next frames to `output`. Changes of gain and cutoff, and the stop, are eased so that nothing clicks.
    void addTo(std::span<SoundFrame> output);

private:
    bool open();
    SoundFrame nextFileFrame();
    void applyLowpass(std::span<SoundFrame> frames);

    std::filesystem::path path_;
    double startSeconds_;
    std::optional<VorbisFile> file_;
    std::vector<SoundFrame> piece_;
    std::size_t pieceIndex_ = 0;

    SoundFrame previous_;
    SoundFrame next_;
    float between_ = 1;  ///< How far the output lies from `previous_` towards `next_`.
    std::vector<SoundFrame> block_;

    float easedGain_ = 0;
    float easedCutoff_ = openCutoff;
    SoundFrame filterStages_[2];
};

}  // namespace tq
