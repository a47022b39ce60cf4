#include "playtest/bench/Benchmark.h"
#include "playtest/script/Script.h"

namespace tq {
namespace {

/// The median frame of the main menu, at an hour when sun, moon and stars are all up.
double medianFrame(Driver& driver, std::string_view world, bool blurred, DrawCounts& counts) {
    Script{driver, nullptr}.run(fmt::format("background {}\ndaytime 0.77\nblur {}\nwait 0.2", world, blurred));
    std::vector<double> times;
    driver.afterFrame = [&](double milliseconds) {
        times.push_back(milliseconds);
        counts.addFrame();
    };
    driver.runSeconds(1.5);
    driver.afterFrame = nullptr;
    return percentile(times, 0.5);
}

// Each figure is that of the slowest backdrop, or the most of any.
void measureBackdrops(const Bench& bench) {
    Driver driver(bench.driverOptions());
    driver.setDrawing(true);
    for (const bool blurred : {false, true}) {
        const std::string_view prefix = blurred ? "backdrop_blurred" : "backdrop";
        const std::string figure = fmt::format("{}_ms", prefix);
        DrawCounts counts(prefix);
        double worst = 0;
        for (const auto* world : {"Earth", "Mars", "ExperimentalLightBackground", "FourthChapter", "EditorGenerator"}) {
            const double frame = medianFrame(driver, world, blurred, counts);
            bench.detail(figure, world, frame);
            worst = std::max(worst, frame);
            counts.endPart(bench, world);
        }
        Bench::report(figure, worst);
        counts.reportWorst();
    }
}

const Benchmark backdrops("backdrop_ms backdrop_draw_calls backdrop_vertices backdrop_full_screen_passes "
                          "backdrop_megapixels backdrop_blurred_ms backdrop_blurred_draw_calls "
                          "backdrop_blurred_vertices backdrop_blurred_full_screen_passes backdrop_blurred_megapixels",
                          measureBackdrops);

}  // namespace
}  // namespace tq
