#pragma once

#include "playtest/Driver.h"
#include "playtest/Registered.h"

#include <vector>

namespace tq {

/// What a benchmark works with.
struct Bench {
    std::vector<std::string> levels;  ///< The keys of those to measure.
    bool detailed = false;
    int oneSecondIn = 1;  ///< Of each flight, only one second in so many is drawn and measured.

    /// Prints "name value".
    static void report(std::string_view figure, double value);

    /// Prints "name.part value", if details were asked for.
    void detail(std::string_view figure, std::string_view part, double value) const;
};

/// A measurement for `playtest bench`. Each runs in a process of its own.
///
///     const Benchmark generator("generate_ms generate_max_ms", [](const Bench& bench) { ... });
class Benchmark : public Registered<Benchmark> {
public:
    using Measure = void (*)(const Bench&);

    /// `figures` are the names that it reports.
    Benchmark(std::string_view figures, Measure measure) : Registered(figures, this), measure(measure) {}

    const Measure measure;
};

double millisecondsFor(const std::function<void()>& action);

/// The milliseconds of each frame that the driver runs during `action`.
std::vector<double> frameTimes(Driver& driver, const std::function<void()>& action);

/// `share` is 0.5 for the median and 0.99 for the 99th percentile.
double percentile(std::vector<double> values, double share);

/// Of this process: now, and at its highest.
double residentMegabytes();
double peakResidentMegabytes();

}  // namespace tq
