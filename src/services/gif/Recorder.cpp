/*
 * Samples the camera's images at a fixed rate into a bounded queue of textures. `Setup` stores
 * clamped settings and ends in `FlushMemory`, which empties the queue and works out its limit;
 * after that `onRenderImage` feeds `capture` while the state is `Recording`. A full queue either
 * recycles its oldest frame or ends the recording, depending on the mode. During `PreProcessing`
 * the guarded methods warn and change nothing.
 */
#include "services/gif/Recorder.h"

#include "core/GameController.h"
#include "platform/base/Log.h"
#include "platform/render/Camera.h"
#include "platform/scene/Fields.h"
#include "services/gif/GifRecordScript.h"

namespace tq {
namespace {

constexpr int smallestSide = 8;
constexpr int mostFramesPerSecond = 30;
constexpr float shortestBuffer = 0.1f;
constexpr int largestSamplingInterval = 100;
constexpr std::string_view cannotResume = "Attempting to resume recording during the pre-processing step.";

std::int64_t bytesOf(IVec2 size) {
    // One side is widened first, so the whole product is computed in 64 bits. Each pixel counts as
    // four bytes.
    return std::int64_t{size.x} * size.y * 4;
}

}  // namespace

REGISTER_COMPONENT(Recorder);

bool Recorder::refusesWhilePreProcessing(std::string_view warning) const {
    if (state_ == RecorderState::PreProcessing)
        writeLog(LogLevel::Warning, warning);
    return state_ == RecorderState::PreProcessing;
}

void Recorder::Setup(bool autoAspect, int largerSide, int width, int height, int fps, float bufferSize, int repeat,
                     int quality, GifRecordMode mode, GifRecordScript& owner) {
    if (refusesWhilePreProcessing("Attempting to setup the component during the pre-processing step."))
        return;
    autoAspect_ = autoAspect;
    largerSide_ = std::max(largerSide, smallestSide);
    size_ = glm::max(IVec2(width, height), smallestSide);
    framesPerSecond_ = std::clamp(fps, 1, mostFramesPerSecond);
    bufferSize_ = std::max(bufferSize, shortestBuffer);
    repeat_ = std::max(repeat, 0);
    quality_ = std::clamp(quality, 1, largestSamplingInterval);
    mode_ = mode;
    owner_ = owner;
    // This must come last, since the frame size and the frame limit are derived from the settings
    // above.
    FlushMemory();
}

void Recorder::FlushMemory() {
    if (refusesWhilePreProcessing("Attempting to flush memory during the pre-processing step."))
        return;
    state_ = RecorderState::Paused;
    frames_.clear();
    time_ = 0;
    if (autoAspect_)
        size_ = frameSizeFor(largerSide_, object().get<Camera>().aspect());
    const int wanted = roundToInt(bufferSize_ * float(framesPerSecond_));
    // Three seconds at 24 frames want 72. Sixty seconds at 30 want 1800, but at 1024 by 576 a
    // frame takes 2,359,296 bytes, so the bound of 1 GiB allows 455. The limit never drops below
    // 1.
    maxFrameCount_ = std::max(int(std::min<std::int64_t>(wanted, mostBufferBytes / bytesOf(size_))), 1);
}

// The larger side is kept and the other follows from the aspect, which is width over height: 480
// at 1.5 gives 480 by 320, and at 0.5 gives 240 by 480.
IVec2 Recorder::frameSizeFor(int largerSide, float aspect) {
    const int shorterSide =
        std::max(roundToInt(aspect < 1 ? aspect * float(largerSide) : float(largerSide) / aspect), 1);
    return aspect < 1 ? IVec2(shorterSide, largerSide) : IVec2(largerSide, shorterSide);
}

float Recorder::EstimatedMemoryUse() const {
    constexpr float megabyte = 1 << 20;
    return bufferSize_ * float(framesPerSecond_) * float(bytesOf(size_)) / megabyte;
}

void Recorder::Record() {
    if (refusesWhilePreProcessing(cannotResume))
        return;
    // Only the clocks start again here. The frames are dropped by `Setup`, which
    // `GifRecordScript::Record` calls first.
    time_ = absoluteTime_ = 0;
    ContinueRecord();
}

void Recorder::ContinueRecord() {
    if (refusesWhilePreProcessing(cannotResume))
        return;
    state_ = RecorderState::Recording;
    // Forgetting the last picture's time keeps the pause out of the recording: the next picture
    // measures an elapsed time of zero and only restarts the clock.
    lastTime_.reset();
}

void Recorder::Pause() {
    if (!refusesWhilePreProcessing("Attempting to pause recording during the pre-processing step. "
                                   "The recorder is automatically paused when pre-processing."))
        state_ = RecorderState::Paused;
}

void Recorder::onRenderImage(RenderTexture& source, RenderTexture* destination) {
    if (state_ == RecorderState::Recording)
        capture(source);
    // The image is passed on in every state; without this the pass would deliver no picture while
    // nothing is recorded.
    blit(source, destination);
}

void Recorder::capture(const RenderTexture& picture) {
    const float elapsed = Time::time() - lastTime_.value_or(Time::time());
    lastTime_ = Time::time();
    time_ += elapsed;
    // Frames that a slow machine still owes must not be made up with pictures of a frozen game.
    if (elapsed <= 0 || time_ < timePerFrame())
        return;

    RenderTexturePtr frame;
    if (std::ssize(frames_) < maxFrameCount_) {
        // The length grows only with the queue. A recycled frame replaces another of equal
        // duration, so the total stays right without a change.
        absoluteTime_ += timePerFrame();
        frame = std::make_shared<RenderTexture>(size_);
    } else if (mode_ == GifRecordMode::Continuous) {
        // The oldest texture is reused for the new picture, which saves an allocation per frame.
        // It must be moved out before `pop_front` destroys its slot.
        frame = std::move(frames_.front());
        frames_.pop_front();
    } else {
        return finishRecording();
    }
    // The remainder is carried over instead of being zeroed, which keeps the average rate: at 10
    // frames a second, 0.125 gathered seconds leave 0.025 for the next frame.
    time_ -= timePerFrame();
    blit(picture, frame.get());
    frames_.push_back(std::move(frame));
}

// The queue holds at least one frame here, as its limit is never below 1, so `Save` has something
// to export. `owner_` must have been set by `Setup`.
void Recorder::finishRecording() {
    if (game().global.gifRecordAutomaticallyExport)
        owner_->Save();
    else
        Pause();
    setEnabled(false);
}

}  // namespace tq
