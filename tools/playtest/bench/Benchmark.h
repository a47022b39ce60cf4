#pragma once

#include "playtest/Driver.h"
#include "playtest/Registered.h"

#include <vector>

namespace tq {

/// What a benchmark works with.
struct Bench {
    std::vector<std::string> levels;  ///< The keys of those to measure.
    bool detailed = false;
    int oneSecondIn = 1;        ///< Of each flight, only one second in so many is drawn and measured.
    std::optional<IVec2> size;  ///< Of the window, if not the usual.

    /// For a driver that draws at the size asked for.
    DriverOptions driverOptions() const;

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

/// What the frames drew, on average over each part of a measurement (a level, a world) and for the worst part:
/// "PREFIX_draw_calls", "PREFIX_vertices", "PREFIX_full_screen_passes" and "PREFIX_megapixels" (pixels covered).
class DrawCounts {
public:
    explicit DrawCounts(std::string_view prefix) : prefix_(prefix) {}

    /// After a frame that was drawn.
    void addFrame();

    /// Prints the part's figures if details were asked for, and begins the next part.
    void endPart(const Bench& bench, std::string_view part);

    void reportWorst() const;

private:
    static constexpr std::array<std::string_view, 4> names{"draw_calls", "vertices", "full_screen_passes",
                                                           "megapixels"};

    std::string prefix_;
    std::array<double, names.size()> sums_{};
    std::array<double, names.size()> worst_{};
    int frames_ = 0;
};

double millisecondsFor(const std::function<void()>& action);

/// The milliseconds of each frame that the driver runs during `action`.
std::vector<double> frameTimes(Driver& driver, const std::function<void()>& action);

/// As in the game, whose helper has drawn every level and screen by the time that a player comes to one. Its
/// milliseconds.
double warmUpShaders();

/// `share` is 0.5 for the median and 0.99 for the 99th percentile.
double percentile(std::vector<double> values, double share);

/// Of this process: now, and at its highest.
double residentMegabytes();
double peakResidentMegabytes();

}  // namespace tq
