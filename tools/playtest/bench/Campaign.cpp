#include "core/GameController.h"
#include "platform/system/Worker.h"
#include "playtest/bench/Benchmark.h"
#include "playtest/caves/EditorLevels.h"
#include "playtest/pilot/Trial.h"

namespace tq {
namespace {

/// Reports the worst level's value.
void measureLevels(const Bench& bench, std::string_view figure,
                   const std::function<double(const std::string& key)>& measure) {
    double worst = 0;
    for (const std::string& key : bench.levels) {
        const double value = measure(key);
        bench.detail(figure, key, value);
        worst = std::max(worst, value);
    }
    Bench::report(figure, worst);
}

/// The times of the frames in one second out of `oneSecondIn`, which are drawn; for 0, of all frames, undrawn.
/// Drawing starts `drawnAhead` seconds before each such second, uncounted: those frames do at once what a game that
/// draws every frame does bit by bit, such as finding the edges of all that came into view while nothing was drawn.
std::vector<double> timeFlight(Driver& driver, const Route& route, const std::string& key, int oneSecondIn,
                               DrawCounts& drawn) {
    constexpr float drawnAhead = 0.1f;
    const auto counted = [&](float levelTime) {
        return oneSecondIn <= 0 || static_cast<int>(levelTime) % oneSecondIn == 0;
    };
    std::vector<double> times;
    bool counts = true;
    driver.afterFrame = [&](double milliseconds) {
        if (counts)
            times.push_back(milliseconds);
        if (counts && oneSecondIn > 0)
            drawn.addFrame();
    };
    const FlightResult result = fly(driver, route, [&](const Pilot&, float levelTime) {
        counts = counted(levelTime);
        driver.setDrawing(oneSecondIn > 0 && (counts || counted(levelTime + drawnAhead)));
    });
    driver.afterFrame = nullptr;
    driver.setDrawing(oneSecondIn > 0);
    if (!result.won)
        logWarning("{} was measured only in part; it {}", key, result.summary());
    return times;
}

void measureFlights(const Bench& bench, std::string_view figure, bool drawing) {
    Driver driver(bench.driverOptions());
    driver.setDrawing(drawing);
    if (drawing)
        warmUpShaders();
    DrawCounts counts("frame");
    measureLevels(bench, figure, [&](const std::string& key) {
        const Route route = Trial{key}.route();
        loadLevelOf(driver, route, key);
        waitForControls(driver);
        const double frame = percentile(timeFlight(driver, route, key, drawing ? bench.oneSecondIn : 0, counts), 0.99);
        counts.endPart(bench, key);
        return frame;
    });
    if (drawing)
        counts.reportWorst();
}

void restartLevel(Driver& driver) {
    game().LoadLevel(game().currentLevelPackId, game().currentLevelId, false, true);
    driver.runFrames(1);
}

void loadEditorLevel(Driver& driver) {
    if (!openEditorLevel(ScreenType::EditorGeneratorEditScreen, EditorLevelMode::GenerateRandomLevel, 0))
        fail("no editor level was opened");
    driver.runFrames(2);
}

const Benchmark frames("frame_p99_ms frame_draw_calls frame_vertices frame_full_screen_passes frame_megapixels "
                       "peak_rss_mb",
                       [](const Bench& bench) {
                           measureFlights(bench, "frame_p99_ms", true);
                           Bench::report("peak_rss_mb", peakResidentMegabytes());
                       });

const Benchmark simulation("sim_p99_ms", [](const Bench& bench) { measureFlights(bench, "sim_p99_ms", false); });

// Each time runs to the end of the level's first drawn frame.
const Benchmark loading("level_load_max_ms restart_max_ms shader_warm_up_ms", [](const Bench& bench) {
    Driver driver;
    driver.setDrawing(true);
    Bench::report("shader_warm_up_ms", warmUpShaders());
    Worker::keepInStep(false);  // As in the game, frames do not wait for the next level to be read ahead.
    driver.runSeconds(0.5);     // In the main menu, as a player would be.
    std::map<std::string, double> restarts;
    measureLevels(bench, "level_load_max_ms", [&](const std::string& key) {
        const Route route = Trial{key}.route();
        const double load = millisecondsFor([&] { loadLevelOf(driver, route, key); });
        driver.runFrames(2);
        restarts[key] = millisecondsFor([&] { restartLevel(driver); });
        return std::max(load, restarts[key]);
    });
    measureLevels(bench, "restart_max_ms", [&](const std::string& key) { return restarts.at(key); });
});

const Benchmark growth("restart_growth_mb", [](const Bench& bench) {
    // What is drawn can leak too; how large it is drawn only costs time.
    Driver driver({{.size = IVec2(320, 180)}});
    driver.setDrawing(true);
    const std::string& key = bench.levels.at(bench.levels.size() - 1);
    const auto repeat = [&](int editorLoads, int restarts) {
        for (int i = 0; i < editorLoads; ++i)
            loadEditorLevel(driver);
        loadLevelOf(driver, Trial{key}.route(), key);
        for (int i = 0; i < restarts; ++i)
            restartLevel(driver);
    };
    repeat(10, 10);  // Fills the caches and pools.
    const double before = residentMegabytes();
    repeat(100, 500);
    Bench::report("restart_growth_mb", residentMegabytes() - before);
});

}  // namespace
}  // namespace tq
