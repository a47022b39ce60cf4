/*
 * Holds the measuring tools that benchmarks share: timers, percentiles, memory readings and the
 * printed lines of figures. Frame times are gathered through the driver's afterFrame hook and then
 * reduced by percentile. DrawCounts works in parts: addFrame sums, endPart turns the sums into
 * means, and reportWorst prints the highest means, so frames count only once endPart has closed
 * their part.
 */
#include "playtest/bench/Benchmark.h"

#include "platform/base/Error.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/ShaderWarmUp.h"
#include "platform/system/Files.h"
#include "platform/system/OffscreenGraphics.h"

#include <chrono>

namespace tq {
namespace {

double memoryStatus(std::string_view field) {
    const std::string status = files::read("/proc/self/status");
    // Here stod skips the blanks after the field's name and stops at the unit, so "VmRSS:  2048
    // kB" gives 2048, and 2 is returned.
    const double kilobytes = std::stod(status.substr(status.find(field) + field.size()));
    return kilobytes / 1024;
}

}  // namespace

void Bench::report(std::string_view figure, double value) {
    fmt::print("{} {:.2f}\n", figure, value);
    std::fflush(stdout);
}

DriverOptions Bench::driverOptions() const {
    DriverOptions options;
    options.size = size;
    return options;
}

void Bench::detail(std::string_view figure, std::string_view part, double value) const {
    if (detailed)
        report(fmt::format("{}.{}", figure, part), value);
}

void DrawCounts::addFrame() {
    const DrawStatistics& drawn = renderSystem().statistics();
    const std::array<double, names.size()> counts{double(drawn.drawCalls), double(drawn.vertices),
                                                  double(drawn.fullScreenPasses), drawn.pixels / 1e6};
    for (std::size_t i = 0; i < names.size(); ++i)
        sums_[i] += counts[i];
    ++frames_;
}

void DrawCounts::endPart(const Bench& bench, std::string_view part) {
    // A part without frames prints nothing and is not divided by zero.
    for (std::size_t i = 0; i < names.size() && frames_ > 0; ++i) {
        const double mean = sums_[i] / frames_;
        bench.detail(fmt::format("{}_{}", prefix_, names[i]), part, mean);
        // Kept for each figure separately, so the worst values may come from different parts.
        worst_[i] = std::max(worst_[i], mean);
    }
    sums_ = {};
    frames_ = 0;
}

void DrawCounts::reportWorst() const {
    for (std::size_t i = 0; i < names.size(); ++i)
        Bench::report(fmt::format("{}_{}", prefix_, names[i]), worst_[i]);
}

double millisecondsFor(const std::function<void()>& action) {
    const auto start = std::chrono::steady_clock::now();
    action();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

std::vector<double> frameTimes(Driver& driver, const std::function<void()>& action) {
    // Shared with the callback, which stays set if the action throws and must then still have a
    // vector to write to.
    const auto times = std::make_shared<std::vector<double>>();
    driver.afterFrame = [times](double milliseconds) { times->push_back(milliseconds); };
    action();
    driver.afterFrame = nullptr;
    return *times;
}

double warmUpShaders() {
    return millisecondsFor([] {
        useOffscreenGraphics();
        if (const auto helper = shaderWarmUp::start())
            helper->waitForEnd();
    });
}

double percentile(std::vector<double> values, double share) {
    if (values.empty())
        fail("nothing was measured");
    std::ranges::sort(values);
    // Picks a measured value without interpolating: for ten values and a share of 0.99, 0.99 * 9 =
    // 8.91 rounds to index 9, the largest.
    return values[std::size_t(roundToInt(share * double(values.size() - 1)))];
}

double residentMegabytes() {
    return memoryStatus("VmRSS:");
}

double peakResidentMegabytes() {
    return memoryStatus("VmHWM:");
}

}  // namespace tq
