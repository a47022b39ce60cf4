/*
 * Measures the time from just before a child process is started until its first frame is finished,
 * for the game and for a bare window. The benchmark starts this same executable again with the
 * first-frame subcommand; the child writes its clock reading into a temporary folder, and the
 * parent subtracts its own start from it. That works because both processes read the same steady
 * clock.
 */
#include "core/GameController.h"
#include "platform/system/Application.h"
#include "platform/system/Display.h"
#include "platform/system/Files.h"
#include "platform/system/OffscreenGraphics.h"
#include "playtest/Subcommand.h"
#include "playtest/bench/Benchmark.h"
#include "playtest/bench/ChildProcess.h"

#include <unistd.h>

namespace tq {
namespace {

std::int64_t microsecondsNow() {
    return std::chrono::steady_clock::now().time_since_epoch() / std::chrono::microseconds(1);
}

/// The process that is timed: it notes the moment at which its first frame is finished.
struct FirstFrame {
    bool bare = false;
    std::filesystem::path folder;

    void declare(CommandLine& line) {
        line.flag("--bare", bare, "An empty window in place of the game");
        line.option("FOLDER", folder, "Gets the game's files, and the moment in a file named \"moment\"");
    }

    void noteMoment() const {
        finishDrawing();
        files::write(folder / "moment", std::to_string(microsecondsNow()));
    }

    bool run() const {
        if (bare) {
            Window window(Display::defaultSize, false);
            window.present();
            noteMoment();
            return true;
        }
        Application application({.size = Display::defaultSize, .dataDir = folder});
        // The number of frames is not fixed: they run until the controller exists, and the moment
        // is noted right after the frame that created it.
        while (!GameController::instance)
            application.runFrame();
        noteMoment();
        return true;
    }
};

const Subcommand firstFrame("first-frame", "", Subcommand::job<FirstFrame>);

double timeToFirstFrame(bool bare) {
    const files::TemporaryFolder folder;
    const std::int64_t start = microsecondsNow();
    const bool ran = runInChildProcess([&] {
        // Without --bare, the first null already ends the argument list. A successful execl does
        // not return, so the lambda yields a value only on failure.
        return ::execl("/proc/self/exe", "playtest", "first-frame", folder.path().c_str(), bare ? "--bare" : nullptr,
                       nullptr);
    });
    if (!ran)
        fail("the game did not start");
    return double(std::stoll(files::read(folder.path() / "moment")) - start) / 1000;
}

const Benchmark startUp("startup_ms bare_window_ms", [](const Bench&) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);

    constexpr int rounds = 5;
    std::vector<double> game;
    std::vector<double> bare;
    for (int round = 0; round < rounds; ++round) {
        game.push_back(timeToFirstFrame(false));
        bare.push_back(timeToFirstFrame(true));
    }
    Bench::report("startup_ms", percentile(game, 0.5));
    Bench::report("bare_window_ms", percentile(bare, 0.5));
});

}  // namespace
}  // namespace tq
