#include "platform/audio/Voice.h"

#include "platform/base/Log.h"

namespace tq {
namespace {

constexpr float gainEasePerFrame = 1.f / (0.008f * soundRate);
constexpr float cutoffEaseSeconds = 0.06f;
constexpr float inaudible = 1e-4f;
/// How near to its seam a loop must be for a piece that follows it to wait for the seam, or to meet it past the seam.
constexpr double seamReachSeconds = 0.5;

}  // namespace

bool Voice::open() {
    try {
        file_.emplace(path_);
    } catch (const std::exception& error) {
        logWarning("{}", error.what());
        return false;
    }
    clipFrames_ = file_->frames();
    // From the start a clip keeps its attack; from the middle it has to be faded in.
    if (startSeconds_ > 0) {
        file_->seek(startSeconds_);
        framesIntoClip_ = std::llround(startSeconds_ * file_->rate());
    } else {
        easedGain_ = gain;
    }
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
            framesIntoClip_ = 0;
        }
    }
    if (!piece_.empty()) {
        ++framesIntoClip_;
        return piece_[pieceIndex_++];
    }
    finished = true;
    return {};
}

void Voice::takeOver() {
    const std::shared_ptr<Voice> before = std::exchange(replaces, nullptr);
    if (!before)
        return;
    if (before->file_ && before->looping && !before->finished) {
        const double rate = before->file_->rate();
        const double outputFramesLeft = double(before->clipFrames_ - before->framesIntoClip_) / rate * soundRate;
        const double secondsIn = double(before->framesIntoClip_) / rate;
        if (outputFramesLeft < seamReachSeconds * soundRate)
            framesBeforeStart_ = static_cast<std::size_t>(std::max(0.0, outputFramesLeft));
        else if (secondsIn < seamReachSeconds && startSeconds_ == 0)
            startSeconds_ = secondsIn;
    }
    before->framesBeforeStop_ = framesBeforeStart_;
    before->stopRequested = true;
}

void Voice::addTo(std::span<SoundFrame> output) {
    const std::size_t waiting = std::min(framesBeforeStart_, output.size());
    framesBeforeStart_ -= waiting;
    output = output.subspan(waiting);
    if (output.empty())
        return;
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

    // A voice with a cross-fade goes out along it; others are eased out quickly.
    const float targetGain = stopRequested && crossFade <= 0 ? 0 : gain.load();
    for (std::size_t i = 0; i < output.size(); ++i) {
        easedGain_ += (targetGain - easedGain_) * gainEasePerFrame;
        output[i] += block_[i] * (easedGain_ * crossFadeLevel());
    }
    if (fadedOut_ >= 1)
        finished = true;
    else if (easedGain_ < inaudible && targetGain < inaudible) {
        easedGain_ = 0;
        finished = finished || stopRequested;
    }
}

// A quarter of a sine in and a quarter of a cosine out: two such voices, crossing, keep the sum of their powers.
float Voice::crossFadeLevel() {
    if (crossFade <= 0)
        return 1;
    const float step = 1 / (crossFade * soundRate);
    fadedIn_ = std::min(1.f, fadedIn_ + step);
    if (stopRequested && framesBeforeStop_ > 0)
        --framesBeforeStop_;
    else if (stopRequested)
        fadedOut_ = std::min(1.f, fadedOut_ + step);
    return std::sin(fadedIn_ * pi / 2) * std::cos(fadedOut_ * pi / 2);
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
