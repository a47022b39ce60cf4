/*
 * Flies the chosen levels with the pilot and tells whether all of them passed. run() gives each
 * level its own copy of the shared Trial and hands it to attempt(), which flies the route, prints
 * the summary, saves the chart and, if asked, checks fairness. A problem leaves attempt() as an
 * Error, which run() prints before it goes on to the next level. Trace and views hang on the
 * callback given to fly(), so they see the flight while its driver still lives.
 */
#include "platform/base/Error.h"
#include "playtest/Subcommand.h"
#include "playtest/pilot/Chart.h"
#include "playtest/pilot/Pilot.h"
#include "playtest/pilot/Trial.h"

namespace tq {
namespace {

/// Prints a line twice a second, and whenever the pilot comes to the next line of the route.
class Tracer {
public:
    explicit Tracer(std::string watched) : watched_(std::move(watched)) {}

    void operator()(const Pilot& pilot, float time) {
        // Comes before the early return, so that the objects are observed also at decisions that
        // print nothing.
        watch_.observe();
        constexpr int decisionsApart = 5;
        // exchange() stores the new line and gives back the old one, so a change of line counts as
        // new just once.
        const bool newLine = std::exchange(line_, pilot.line()) != pilot.line();
        // The count rises on every call, as it stands left of the &&. Calls 0, 5 and 10 print; a
        // new line at call 7 prints as well, without shifting call 10.
        if (decisions_++ % decisionsApart != 0 && !newLine)
            return;
        const Vec2 place = pilot.airframe().center();
        const Motion motion = pilot.airframe().motion();
        fmt::print(
            "{:6.1f} s  line {:<3} at {:6.1f} {:6.1f}  speed {:4.1f}  tilt {:3.0f}  off by {:3.1f}  clear by {:3.1f}",
            time, line_, place.x, place.y, glm::length(motion.velocity), motion.tilt * radToDeg,
            glm::distance(place, pilot.aim()), pilot.airframe().clearance(9.9f));
        for (const std::string_view name : splitText(watched_, ",")) {
            const Tracker& object = watch_.tracker(std::string(name));
            fmt::print("  | {} {:.1f} {:.1f} angle {:.0f}", name, object.position().x, object.position().y,
                       deltaAngle(0, object.angle()));
        }
        fmt::print("\n");
    }

private:
    std::string watched_;
    Watch watch_;
    int line_ = 0;
    int decisions_ = 0;
};

struct Fly {
    Trial usual;
    std::vector<std::string> names;
    std::filesystem::path shots;
    float shotInterval = 4;
    std::string watched;
    bool trace = false;
    bool checks = false;

    void declare(CommandLine& line) {
        usual.options.declare(line);
        line.flag("--hardcore", usual.hardcore, "Fly in hardcore mode");
        line.option("--shots DIR", shots, "Save the player's views along the way, and a chart of the whole level");
        line.option("--every SECONDS", shotInterval, "Between those views; 0 for the chart alone");
        line.flag("--trace", trace, "Print the flight as it goes");
        line.option("--watch NAMES", watched, "Add these objects' poses to the trace; several are joined by commas");
        line.flag("--checks", checks, "Also check that the level is fair, and print its narrowest gap");
        line.option("KEY...", names, "Level keys such as 01-16, or route files; by default, every level with a route");
    }

    // A level's name may be the path of a route file, so only the stem is used: stem 01-16 and
    // suffix 02 give 01-16-02.png in `shots`.
    std::filesystem::path shotFile(const Trial& trial, std::string_view suffix) const {
        return shots / fmt::format("{}-{}.png", routeFile(trial.name).stem().string(), suffix);
    }

    FlightResult flyObserved(const Trial& trial, const Route& route) const {
        const auto driver = trial.start(route);
        const bool takesViews = !shots.empty() && shotInterval > 0;
        int views = 0;
        const auto takeView = [&] { driver->screenshot(shotFile(trial, fmt::format("{:02}", ++views))); };
        Tracer tracer(watched);
        FlightResult result = fly(*driver, route, [&](const Pilot& pilot, float time) {
            if (trace || !watched.empty())
                tracer(pilot, time);
            // `views` counts those already taken, so with 4 s between them they fall due at 0, 4
            // and 8 s, one a call at most. A flight of 10 s then gets its fourth from the
            // takeView() after it.
            if (takesViews && time >= float(views) * shotInterval)
                takeView();
        });
        if (takesViews)
            takeView();
        // A lost flight keeps its result and summary whatever was logged; a win with errors
        // becomes a failure.
        if (result.won && driver->errorCount() > 0)
            fail("errors were logged on the way");
        return result;
    }

    void saveChart(const Trial& trial, const Route& route, const FlightResult& result) const {
        if (shots.empty())
            return;
        // The flight's driver ended with flyObserved(), so the level is started afresh for the
        // chart.
        const auto driver = trial.start(route);
        waitForControls(*driver);
        savePng(drawChart(*driver, result), shotFile(trial, "chart"));
    }

    // The gap is printed for information; the findings alone decide the result. attempt() calls
    // this only after a win.
    static bool check(const Trial& trial, const FlightResult& result) {
        if (result.narrowestGap)
            fmt::print("  narrowest gap {:.1f} at {:.0f} {:.0f}\n", *result.narrowestGap, result.narrowestPlace.x,
                       result.narrowestPlace.y);
        const std::vector<std::string> findings = trial.findUnfairness();
        for (const std::string& finding : findings)
            fmt::print("  unfair: {}\n", finding);
        return findings.empty();
    }

    bool attempt(const Trial& trial) const {
        if (!std::filesystem::exists(routeFile(trial.name))) {
            // Must come before fail(), which leaves the method: a level without a route still gets
            // its chart.
            saveChart(trial, {}, {});
            fail("it has no route");
        }
        const Route route = trial.route();
        const FlightResult result = flyObserved(trial, route);
        fmt::print("{} {}\n", trial.name, result.summary());
        saveChart(trial, route, result);
        return result.won && (!checks || check(trial, result));
    }

    bool run() const {
        bool allWon = true;
        for (const std::string& name : names.empty() ? levelRouteNames() : names) {
            Trial trial = usual;
            trial.name = name;
            try {
                // attempt() runs whatever the earlier levels gave, and one lost level is enough to
                // make the result false.
                allWon &= attempt(trial);
            } catch (const Error& error) {
                fmt::print("{} failed: {}\n", name, error.what());
                allWon = false;
            }
            // Output to a pipe or a file is buffered in blocks; this shows each level's lines as
            // soon as it is done.
            std::fflush(stdout);
        }
        return allWon;
    }
};

const Subcommand flyLevels("fly", "Let the pilot fly levels along their routes", Subcommand::job<Fly>);

}  // namespace
}  // namespace tq
