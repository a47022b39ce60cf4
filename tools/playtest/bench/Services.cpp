#include "core/GameController.h"
#include "core/rocket/RocketScript.h"
#include "platform/system/Worker.h"
#include "playtest/Progress.h"
#include "playtest/bench/Benchmark.h"
#include "playtest/pilot/Flight.h"
#include "services/games/GPG.h"
#include "services/gif/GifRecordScript.h"

namespace tq {
namespace {

constexpr std::chrono::microseconds framePeriod{1'000'000 / 60};

/// One frame at the pace of the real game, which gives other threads their real time. Returns its milliseconds.
double pacedFrame(Driver& driver) {
    const auto end = std::chrono::steady_clock::now() + framePeriod;
    const double time = frameTimes(driver, [&] { driver.runFrames(1); }).front();
    std::this_thread::sleep_until(end);
    return time;
}

void startFlight(Driver& driver) {
    loadLevel(driver, "01-01");
    waitForControls(driver);
    Worker::keepInStep(false);
}

const Benchmark gif("gif_record_extra_ms gif_export_ms gif_encode_ms", [](const Bench&) {
    Driver driver;
    startFlight(driver);
    driver.setDrawing(true);
    driver.runSeconds(0.5);

    // Short stretches with and without recording take turns, so that a busy machine slows both alike.
    constexpr int stretch = 6;
    const auto meanFrame = [&] { return millisecondsFor([&] { driver.runFrames(stretch); }) / stretch; };
    auto& recorder = game().object().get<GifRecordScript>();
    recorder.Record();
    std::vector<double> extra;
    for (double recording = meanFrame(); recorder.recorderState() == RecorderState::Recording;
         recording = meanFrame()) {
        recorder.PauseRecord();
        extra.push_back(recording - meanFrame());
        recorder.ContinueRecording();
    }
    Bench::report("gif_record_extra_ms", percentile(extra, 0.5));

    const auto playWhile = [&](const std::function<bool()>& condition) {
        return millisecondsFor([&] {
            while (condition())
                pacedFrame(driver);
        });
    };
    const double readingBack = playWhile([&] { return recorder.recorderState() == RecorderState::PreProcessing; });
    const double encoding = playWhile([&] { return recorder.isSaving(); });
    Bench::report("gif_export_ms", readingBack + encoding);
    Bench::report("gif_encode_ms", encoding);
});

// The slowest frame from the save of a fail until its cloud copy is written, with every level completed in both modes.
const Benchmark cloud("cloud_copy_frame_max_ms", [](const Bench&) {
    constexpr int levels = 52;
    constexpr int framesForACopy = 20;
    Driver driver;
    setProgress(levels, false);
    setProgress(levels, true);
    GPG::SignIn();
    driver.runSeconds(1);
    startFlight(driver);

    std::vector<double> slowest;
    for (int crash = 0; crash < 9; ++crash) {
        slowest.push_back(millisecondsFor([] {
            game().addFailCountLevel(1, 1);
            game().rocket->IncrementCrashRocketAchievement();
        }));
        for (int frame = 0; frame < framesForACopy; ++frame)
            slowest.back() = std::max(slowest.back(), pacedFrame(driver));
    }
    Bench::report("cloud_copy_frame_max_ms", percentile(slowest, 0.5));
});

}  // namespace
}  // namespace tq
