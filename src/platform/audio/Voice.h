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

    /// Set before the voice is handed to the mixer.
    float crossFade = 0;              ///< Seconds over which it comes in and, once stopped, goes out, at equal power.
    std::shared_ptr<Voice> replaces;  ///< Sounds on until this voice takes over from it.

    Voice(std::filesystem::path file, double startSeconds) : path_(std::move(file)), startSeconds_(startSeconds) {}

    /// On the mixer's thread, as the voice arrives. A loop that is about to come round is let finish its pass, and
    /// one that has just come round is met at the same place, so that a piece follows another on the beat.
    void takeOver();

    /// Adds the next frames to `output`. Changes of gain and cutoff, and the stop, are eased so that nothing clicks.
    void addTo(std::span<SoundFrame> output);

private:
    bool open();
    SoundFrame nextFileFrame();
    void applyLowpass(std::span<SoundFrame> frames);
    float crossFadeLevel();

    std::filesystem::path path_;
    double startSeconds_;
    std::optional<VorbisFile> file_;
    std::vector<SoundFrame> piece_;
    std::size_t pieceIndex_ = 0;

    SoundFrame previous_;
    SoundFrame next_;
    float between_ = 1;  ///< How far the output lies from `previous_` towards `next_`.
    std::vector<SoundFrame> block_;

    std::int64_t clipFrames_ = 0;
    std::int64_t framesIntoClip_ = 0;  ///< Read from the file since its beginning.
    std::size_t framesBeforeStart_ = 0;
    std::size_t framesBeforeStop_ = 0;  ///< Held at full level after the stop, until its successor begins.
    float fadedIn_ = 0, fadedOut_ = 0;  ///< How far each fade has gone, 0 to 1.

    float easedGain_ = 0;
    float easedCutoff_ = openCutoff;
    SoundFrame filterStages_[2];
};

}  // namespace tq
