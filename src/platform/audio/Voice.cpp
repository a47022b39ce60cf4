#include "platform/audio/Voice.h"

#include "platform/base/Log.h"

namespace tq {
namespace {

constexpr float gainEasePerFrame = 1.f / (0.008f * soundRate);
constexpr float cutoffEaseSeconds = 0.06f;
constexpr float inaudible = 1e-4f;

}  // namespace

bool Voice::open() {
    try {
        file_.emplace(path_);
    } catch (const std::exception& error) {
        logWarning("{}", error.what());
        return false;
    }
    // From the start a clip keeps its attack; from the middle it has to be faded in.
    if (startSeconds_ > 0)
        file_->seek(startSeconds_);
    else
        easedGain_ = gain;
    easedCutoff_ = cutoff;
    return true;
}

SoundFrame Voice::nextFileFrame() {
    if (pieceIndex_ >= piece_.size()) {
        pieceIndex_ = 0;
        file_->read(piece_);
        if (piece_.empty() && looping) {
            file_->seek(0);
            file_->read(piece_);
        }
    }
    if (!piece_.empty())
        return piece_[pieceIndex_++];
    finished = true;
    return {};
}

void Voice::addTo(std::span<SoundFrame> output) {
    if (!file_ && !open()) {
        finished = true;
        return;
    }

    const float step = pitch * static_cast<float>(file_->rate()) / soundRate;
    block_.resize(output.size());
    for (SoundFrame& frame : block_) {
        for (; between_ >= 1; between_ -= 1)
            previous_ = std::exchange(next_, finished ? SoundFrame() : nextFileFrame());
        frame = glm::mix(previous_, next_, between_);
        between_ += step;
    }
    applyLowpass(block_);

    const float targetGain = stopRequested ? 0 : gain.load();
    for (std::size_t i = 0; i < output.size(); ++i) {
        easedGain_ += (targetGain - easedGain_) * gainEasePerFrame;
        output[i] += block_[i] * easedGain_;
    }
    if (easedGain_ < inaudible && targetGain < inaudible) {
        easedGain_ = 0;
        finished = finished || stopRequested;
    }
}

// Two one-pole stages: 12 dB an octave.
void Voice::applyLowpass(std::span<SoundFrame> frames) {
    const float ease = clamp01(static_cast<float>(frames.size()) / (cutoffEaseSeconds * soundRate));
    easedCutoff_ *= std::pow(cutoff / easedCutoff_, ease);
    const float follow = easedCutoff_ > 0.95f * openCutoff ? 1 : 1 - std::exp(-2 * pi * easedCutoff_ / soundRate);
    for (SoundFrame& frame : frames)
        for (SoundFrame& stage : filterStages_)
            frame = stage += (frame - stage) * follow;
}

}  // namespace tq
