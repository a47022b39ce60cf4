/*
 * Measures the game's speed and memory, each benchmark in a child process of its own, so that what
 * one leaves behind doesn't colour the next. Benchmarks are chosen by the names of the figures
 * they report. run() refuses unknown names before it measures anything, and a benchmark that fails
 * doesn't stop those after it.
 */
#include "platform/base/Error.h"
#include "platform/system/Heap.h"
#include "platform/system/LaunchOptions.h"
#include "playtest/Subcommand.h"
#include "playtest/bench/Benchmark.h"
#include "playtest/bench/ChildProcess.h"
#include "playtest/pilot/route/Route.h"

#include <thread>

namespace tq {
namespace {

// One benchmark may report several figures, listed in one string. A beginning is enough: "restart"
// finds "restart_growth".
bool reports(std::string_view figures, std::string_view wanted) {
    return std::ranges::any_of(splitText(figures), [&](std::string_view figure) { return figure.starts_with(wanted); });
}

struct RunBenchmarks {
    Bench bench{.levels = levelRouteNames()};
    std::vector<std::string> wanted;

    void declare(CommandLine& line) {
        std::string names;
        for (const auto& [figures, benchmark] : Benchmark::all())
            names += fmt::format(" {}", figures);
        const auto setLevels = [this](const std::string& keys) {
            // These are views into `keys`, so the next line copies them into strings of their own.
            const std::vector<std::string_view> split = splitText(keys, ",");
            bench.levels = {split.begin(), split.end()};
        };
        line.read("--levels KEYS", setLevels, "Measure only these levels, joined by commas");
        line.option("--sample N", bench.oneSecondIn,
                    "Draw one second in N of each flight; all of them take half an hour");
        line.flag("--details", bench.detailed, "Print each level's figures too");
        line.read(
            "--size WxH", [this](const std::string& text) { bench.size = parseScreenSize(text); },
            "Draw frames, backdrops and menus in a window of this size");
        line.option("FIGURE...", wanted, "Names or their beginnings; all by default:" + names);
    }

    // A benchmark runs as a whole, even if just one of its figures was asked for.
    bool isWanted(std::string_view figures) const {
        return wanted.empty() || std::ranges::any_of(wanted, std::bind_front(reports, figures));
    }

    bool run() const {
        for (const std::string& name : wanted)
            if (std::ranges::none_of(Benchmark::all(), [&](const auto& entry) { return reports(entry.first, name); }))
                fail("no figure is named {} (try --help)", name);

        // The software renderer gets every core, as it does in the real game.
        ::setenv("LP_NUM_THREADS", std::to_string(std::thread::hardware_concurrency()).c_str(), 0);
        bool allRan = true;
        for (const auto& entry : Benchmark::all()) {
            const auto measure = [&] {
                // As in the real game, whose start-up is over by the time that a player plays; but memory that is
                // mapped beforehand would hide a leak.
                if (!reports(entry.first, "restart_growth")) {
                    // Waits for the mapping to finish, so that it doesn't run on into the
                    // measurement; there may be no thread to wait for.
                    if (std::jthread heapMapper = prepareHeap(); heapMapper.joinable())
                        heapMapper.join();
                    endHeapStartUp();
                }
                entry.second->measure(bench);
                return 0;
            };
            // Benchmarks not asked for are skipped by the first test and don't count as failures.
            if (isWanted(entry.first) && !runInChildProcess(measure)) {
                // Goes to stderr, which leaves standard output to the figures.
                fmt::print(stderr, "could not measure {}\n", entry.first);
                allRan = false;
            }
        }
        return allRan;
    }
};

const Subcommand bench("bench", "Measure speed and memory; prints \"name value\" lines",
                       Subcommand::job<RunBenchmarks>);

}  // namespace
}  // namespace tq
