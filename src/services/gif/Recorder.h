#pragma once

#include "core/settings/Options.h"
#include "platform/render/ImagePass.h"
#include "platform/scene/Signal.h"
#include "platform/system/Worker.h"
#include "services/gif/RecorderState.h"

#include <deque>
#include <list>

namespace tq {

class GifRecordScript;
struct GifOptions;

/// The camera's last image pass: it keeps the last seconds of play as textures, and exports them as a GIF file.
/// An export reads one frame back in each frame of the game, and then encodes on a thread of its own.
class Recorder : public ImagePass {
public:
    /// A recording that reaches this acts as one whose time is up.
    static constexpr std::int64_t mostBufferBytes = std::int64_t{1} << 30;

    // All on the main thread. Exports are numbered from 1.
    Signal<> OnPreProcessingDone;
    Signal<int, float> OnFileSaveProgress;             ///< With the share that is done.
    Signal<int, const std::string&> OnFileSaved;       ///< With the path.
    Signal<int, const std::string&> OnFileSaveFailed;  ///< With the reason. No file is left.

    /// Drops all frames. With `autoAspect` the frames have the camera's shape, and `width` and `height` are ignored.
    /// `bufferSize` is in seconds, and `quality` is the encoder's sampling interval.
    void Setup(bool autoAspect, int largerSide, int width, int height, int fps, float bufferSize, int repeat,
               int quality, GifRecordMode mode, GifRecordScript& owner);

    // While frames are being read back, these and `Setup` only warn.
    void Record();
    void ContinueRecord();
    void Pause();
    void FlushMemory();
    void Save(const std::string& saveFolder, std::string filename);

    void SetWaitingToBeginRecord() { state_ = RecorderState::WaitingToBeginRecord; }
    void SetWaitingToContinueRecord() { state_ = RecorderState::WaitingToContinueRecord; }

    RecorderState State() const { return state_; }
    bool hasFrames() const { return !frames_.empty(); }
    int maxFrameCount() const { return maxFrameCount_; }
    float secondsHeld() const { return absoluteTime_; }

    /// Megabytes, if there were no bound.
    float EstimatedMemoryUse() const;

    /// Without the extension.
    static std::string GenerateFileName();
    static IVec2 frameSizeFor(int largerSide, float aspect);

    void onRenderImage(RenderTexture& source, RenderTexture* destination) override;

private:
    using Frames = std::deque<RenderTexturePtr>;

    bool refusesWhilePreProcessing(std::string_view warning) const;
    float timePerFrame() const { return 1.f / float(framesPerSecond_); }
    void capture(const RenderTexture& picture);
    void finishRecording();
    Routine preProcess(Frames frames, std::string path, GifOptions options);
    void encode(std::vector<Bitmap> frames, std::string path, const GifOptions& options);

    bool autoAspect_ = true;
    int largerSide_ = 320;
    IVec2 size_{320, 200};
    int framesPerSecond_ = 15;
    float bufferSize_ = 3;
    int repeat_ = 0;
    int quality_ = 15;
    GifRecordMode mode_ = GifRecordMode::Continuous;
    Ref<GifRecordScript> owner_;

    RecorderState state_ = RecorderState::Paused;
    int maxFrameCount_ = 1;
    float time_ = 0;  ///< Game time gathered towards the next frame.
    float absoluteTime_ = 0;
    std::optional<float> lastTime_;  ///< Of the last picture, unless a pause lies between.
    Frames frames_;

    int exportCount_ = 0;
    std::list<Worker> exports_;  ///< Ending the game waits for them, so a file that has been begun is finished.
};

}  // namespace tq
