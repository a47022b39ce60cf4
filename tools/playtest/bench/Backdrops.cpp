#include "playtest/bench/Benchmark.h"
#include "playtest/script/Script.h"

namespace tq {
namespace {

/// The median frame of the main menu, at an hour when sun, moon and stars are all up.
double medianFrame(Driver& driver, std::string_view world, bool blurred) {
    Script{driver, nullptr}.run(fmt::format("background {}\ndaytime 0.77\nblur {}\nwait 0.2", world, blurred));
    return percentile(frameTimes(driver, [&] { driver.runSeconds(1.5); }), 0.5);
}

// Each figure is that of the slowest backdrop.
const Benchmark backdrops("backdrop_ms backdrop_blurred_ms", [](const Bench& bench) {
    Driver driver;
    driver.setDrawing(true);
    for (const bool blurred : {false, true}) {
        const std::string_view figure = blurred ? "backdrop_blurred_ms" : "backdrop_ms";
        double worst = 0;
        for (const auto* world : {"Earth", "Mars", "ExperimentalLightBackground", "FourthChapter", "EditorGenerator"}) {
            const double frame = medianFrame(driver, world, blurred);
            bench.detail(figure, world, frame);
            worst = std::max(worst, frame);
        }
        Bench::report(figure, worst);
    }
});

}  // namespace
}  // namespace tq
