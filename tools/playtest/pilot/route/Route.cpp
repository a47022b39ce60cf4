/*
 * Turns the text of a route into its list of steps, and finds route files by name. `parse` drops
 * comments and the lines of the other mode, then hands the rest, in order, to a single reader.
 * That reader carries state from line to line: the usual manner of flying, and whether the latest
 * step is a journey that further waypoints may join. The order of the lines therefore matters, and
 * a mistake ends the parse through `fail`.
 */
#include "playtest/pilot/route/Route.h"

#include "platform/base/Error.h"
#include "playtest/Driver.h"
#include "playtest/Words.h"

namespace tq {
namespace {

constexpr float farthestPlace = 5000;

float numberIn(Words& words, std::string_view what, float low, float high) {
    const float value = words.number();
    if (value < low || value > high)
        fail("{} must be {} to {}", what, low, high);
    return value;
}

Vec2 readPlace(Words& words) {
    const float x = numberIn(words, "a coordinate", -farthestPlace, farthestPlace);
    return {x, numberIn(words, "a coordinate", -farthestPlace, farthestPlace)};
}

// Takes settings in any order up to the end of the line; if one is repeated, the last wins.
void readManner(Words& words, Waypoint& waypoint) {
    while (!words.atEnd()) {
        if (words.accept("speed"))
            waypoint.speed = numberIn(words, "speed", 0.5f, 60);
        else if (words.accept("radius"))
            waypoint.radius = numberIn(words, "radius", 0, 200);
        else if (words.accept("agility"))
            waypoint.agility = numberIn(words, "agility", 0.1f, 1.5f);
        else
            fail("unexpected \"{}\"", words.peek());
    }
}

Route::Wait readWait(Words& words) {
    // A bare number is a time. After "until", `seconds` stays 0 and only the conditions count.
    if (!words.accept("until"))
        return {.seconds = words.number()};
    Route::Wait wait;
    do
        wait.conditions.push_back(Condition::read(words));
    while (words.accept("and"));
    return wait;
}

class RouteReader {
public:
    explicit RouteReader(Route& route) : route_(route) {}

    void read(Words& words, int line) {
        // Waypoints copy their line from `usual_`, while steps take theirs from `line_`, so both
        // must be set before any command is read.
        line_ = usual_.line = line;
        if (words.accept("go")) {
            addWaypoint(words);
        } else if (words.accept("stop")) {
            addWaypoint(words);
            // Closes the journey, so a following "go" opens a new Travel instead of extending this
            // one past the stop.
            underWay_ = false;
        } else if (words.accept("teleport")) {
            addWaypoint(words).intoTeleport = true;
            underWay_ = false;
        } else if (words.accept("wait")) {
            add(readWait(words));
        } else if (words.accept("drop")) {
            Route::Wait wait = readWait(words);
            wait.enginesOff = true;
            add(wait);
        } else if (words.accept("follow")) {
            // Braces evaluate from left to right, so the object's name is taken before "turning"
            // is looked for.
            add(Route::Follow{std::string(words.word()), words.accept("turning")});
        } else if (words.accept("unfollow")) {
            add(Route::Follow{});
        } else if (words.accept("land")) {
            add(Route::Land{true, {words.accept("offset") ? words.number() : 0, 0}});
        } else if (words.accept("perch")) {
            add(Route::Land{false, readPlace(words)});
        } else if (words.accept("avoid")) {
            add(Route::Care{words.next<bool>()});
        } else if (words.accept("level")) {
            // Like "except" and the manner lines, this adds no step, so "go" lines before and
            // after it still share one journey.
            route_.level = words.word();
        } else if (words.accept("except")) {
            route_.exceptions.insert(words.next<Fairness>());
        } else {
            // A line such as "speed 5" changes the defaults for later waypoints only. An empty
            // line passes through here without effect, and an unknown command fails here.
            readManner(words, usual_);
        }
        words.expectEnd();
    }

private:
    void add(const Route::Action& action) {
        route_.steps.push_back({action, line_});
        underWay_ = false;
    }

    // Settings on the waypoint's own line change just this copy of the defaults. `underWay_` is
    // true only while the last step is a Travel, which `std::get` relies on. The returned
    // reference holds only until another step is added.
    Route::Travel& addWaypoint(Words& words) {
        Waypoint waypoint = usual_;
        waypoint.position = readPlace(words);
        readManner(words, waypoint);
        if (!underWay_)
            add(Route::Travel{});
        // Must come after `add`, which clears it.
        underWay_ = true;
        auto& travel = std::get<Route::Travel>(route_.steps.back().action);
        travel.waypoints.push_back(waypoint);
        return travel;
    }

    Route& route_;
    Waypoint usual_;
    int line_ = 0;
    bool underWay_ = false;
};

std::filesystem::path routeFolder() {
    return programFolder() / "routes";
}

}  // namespace

Route Route::parse(std::string_view text, bool hardcore, std::string_view source) {
    Route route;
    RouteReader reader(route);
    forEachLine(text, source, [&](std::string_view line, int number) {
        Words words(line.substr(0, line.find('#')));
        route.lines.resize(std::size_t(number));
        route.lines.emplace_back(Words(words).rest());
        const bool forNormal = words.accept("normal:");
        const bool forHardcore = !forNormal && words.accept("hardcore:");
        // Lines for the other mode are not read at all, so mistakes in them show up only when that
        // mode is parsed.
        if (hardcore ? !forNormal : !forHardcore)
            reader.read(words, number);
    });
    // Only steps count here, so settings may follow "land", but a final "perch" is refused.
    const Land* landing = route.steps.empty() ? nullptr : std::get_if<Land>(&route.steps.back().action);
    if (!landing || !landing->onDeck)
        fail("{}: a route ends with \"land\"", source);
    return route;
}

std::filesystem::path routeFile(std::string_view name) {
    return name.ends_with(".route") ? std::filesystem::path(name) : routeFolder() / fmt::format("{}.route", name);
}

std::vector<std::string> routeNames() {
    std::vector<std::string> names;
    // With an error code, a folder that can't be opened gives an empty list instead of an
    // exception.
    std::error_code absent;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(routeFolder(), absent))
        if (entry.path().extension() == ".route")
            names.push_back(entry.path().lexically_relative(routeFolder()).replace_extension());
    std::ranges::sort(names);
    return names;
}

std::vector<std::string> levelRouteNames() {
    std::vector<std::string> names = routeNames();
    std::erase_if(names, [](const std::string& name) { return name.find('/') != std::string::npos; });
    return names;
}

}  // namespace tq
