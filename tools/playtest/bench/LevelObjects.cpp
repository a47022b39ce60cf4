/*
 * Times the frames of one special level and counts the renderers created in another. Both
 * benchmarks start through startCourse, which builds a minimal route in memory instead of reading
 * one.
 */
#include "platform/render/SpriteRenderer.h"
#include "playtest/bench/Benchmark.h"
#include "playtest/pilot/Flight.h"

namespace tq {
namespace {

void startCourse(Driver& driver, std::string_view course) {
    loadLevelOf(driver, Route::parse(fmt::format("level {}\nland", course), false), course);
    waitForControls(driver);
}

/// Renderers are numbered as they are made, and all that a generator makes has some.
std::uint64_t renderersMade() {
    // The temporary renderer takes a number itself, so every call advances the count.
    return SpriteRenderer().creationOrder();
}

const Benchmark crowd("crowd_sim_median_ms crowd_sim_p99_ms", [](const Bench&) {
    Driver driver;
    startCourse(driver, "bench/crowd");
    driver.runSeconds(1);
    const std::vector<double> times = frameTimes(driver, [&] { driver.runSeconds(10); });
    Bench::report("crowd_sim_median_ms", percentile(times, 0.5));
    Bench::report("crowd_sim_p99_ms", percentile(times, 0.99));
});

const Benchmark generators("generator_new_renderers", [](const Bench&) {
    Driver driver;
    startCourse(driver, "bench/generators");
    driver.runSeconds(20);  // Fills the pools.
    // The added 1 allows for the second call's own renderer: if this call gives 500 and nothing
    // else is made, the later one gives 501, and 501 - 501 reports 0.
    const std::uint64_t next = renderersMade() + 1;
    driver.runSeconds(60);
    Bench::report("generator_new_renderers", static_cast<double>(renderersMade() - next));
});

}  // namespace
}  // namespace tq
