/*
 * Exports the captured frames in two stages. `Save` moves them into a routine that reads back one
 * texture per game frame, which spreads the cost, and `encode` then gives the bitmaps to a new
 * worker of lower priority. The worker touches no recorder state; progress and the result are
 * posted to the main thread and emitted there as signals.
 */
#include "services/gif/Recorder.h"

#include "platform/base/Log.h"
#include "platform/sdk/gif/GifEncoder.h"
#include "platform/system/Files.h"
#include "platform/system/Host.h"
#include "platform/system/MainThread.h"

namespace tq {

std::string Recorder::GenerateFileName() {
    const LocalTime now = host().localTime();
    // The last digit is the tenth of a second: 734 milliseconds add a 7.
    return fmt::format("TQgif-{}{}", now.format("%Y%m%d%H%M%S"), now.millisecond / 100);
}

void Recorder::Save(const std::string& saveFolder, std::string filename) {
    if (refusesWhilePreProcessing("Attempting to save during the pre-processing step."))
        return;
    if (frames_.empty())
        return logWarning("Nothing to save. Maybe you forgot to start the recorder ?");
    state_ = RecorderState::PreProcessing;
    if (filename.empty())
        filename = GenerateFileName();
    // The export takes its frames and settings along: the player may ask for a new recording before it is through.
    startRoutine(preProcess(std::exchange(frames_, {}), fmt::format("{}/{}.gif", saveFolder, filename),
                            {repeat_, quality_, roundToInt(timePerFrame() * 1000)}));
}

Routine Recorder::preProcess(Frames frames, std::string path, GifOptions options) {
    std::vector<Bitmap> pictures;
    while (!frames.empty()) {
        pictures.push_back(frames.front()->readPixels());
        frames.pop_front();
        co_await nextFrame();
    }
    // The state may have been changed during the waits. `WaitingToContinueRecord` is kept, while
    // the other two fall back to `Paused`. This happens before the signal, so that listeners read
    // the new state.
    if (state_ == RecorderState::PreProcessing || state_ == RecorderState::WaitingToBeginRecord)
        state_ = RecorderState::Paused;
    OnPreProcessingDone.emit();
    encode(std::move(pictures), std::move(path), options);
}

void Recorder::encode(std::vector<Bitmap> frames, std::string path, const GifOptions& options) {
    const auto notify = [mainThread = MainThread(), self = Ref(this), id = ++exportCount_](auto signal, auto value) {
        mainThread.post([=] {
            // The recorder may be gone by the time the posted call runs, so the reference is
            // tested on the main thread, just before use.
            if (self)
                ((*self).*signal).emit(id, value);
        });
    };
    auto job = [notify, options, frames = std::move(frames), path = std::move(path)]() mutable {
        // The count is taken here, before the frames are moved into the encoder.
        const auto afterFrame = [&notify, count = float(frames.size())](std::size_t index) {
            notify(&Recorder::OnFileSaveProgress, float(index) / count);
        };
        try {
            // Encoding finishes before `write` is entered, so an encoder that throws leaves the
            // path untouched.
            files::write(path, encodeGif(std::move(frames), options, afterFrame));
            notify(&Recorder::OnFileSaved, path);
        } catch (const std::exception& error) {
            notify(&Recorder::OnFileSaveFailed, std::string(error.what()));
        }
    };
    // Only idle workers are dropped. A list keeps the others at their addresses while entries come
    // and go.
    exports_.remove_if([](const Worker& worker) { return worker.isIdle(); });
    exports_.emplace_back(Worker::Priority::BelowNormal).post(std::move(job));
}

}  // namespace tq
