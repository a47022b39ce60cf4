#pragma once

#include "playtest/pilot/control/Trajectory.h"
#include "playtest/pilot/route/Condition.h"

#include <filesystem>
#include <set>
#include <variant>

namespace tq {

/// The fairness checks that a level may be excused from.
enum class Fairness { idle, straight, over };

/// A flight plan; see docs/routes.md.
struct Route {
    /// Through the waypoints to a stop, or until a teleport takes the rocket.
    struct Travel {
        std::vector<Waypoint> waypoints;
        bool intoTeleport = false;
    };

    /// For the time, and then until all conditions hold.
    struct Wait {
        float seconds = 0;
        std::vector<Condition> conditions;
        bool enginesOff = false;
    };

    /// From here on, places are offsets from this object; with no name, they are the world's again.
    struct Follow {
        std::string object;
        bool turning = false;
    };

    /// On the deck, `place` being the offset from its middle; or else on whatever is at `place`.
    struct Land {
        bool onDeck = true;
        Vec2 place;
    };

    /// Whether the pilot steers clear of solid things.
    struct Care {
        bool avoids = true;
    };

    using Action = std::variant<Travel, Wait, Follow, Land, Care>;

    struct Step {
        Action action;
        int line = 0;
    };

    std::vector<Step> steps;
    std::string level;  ///< A template to fly, for a course that is not in the level table.
    std::set<Fairness> exceptions;
    std::vector<std::string> lines;  ///< As written, by line number.

    /// Takes the lines that apply in the mode. Throws for a mistake, with its line.
    static Route parse(std::string_view text, bool hardcore, std::string_view source = "route");
};

/// The file for a level key or a course's name; a name that ends in ".route" is a path.
std::filesystem::path routeFile(std::string_view name);

/// The names of all routes under tests/routes, sorted: "01-01", "courses/slalom".
std::vector<std::string> routeNames();

/// Those that are level keys.
std::vector<std::string> levelRouteNames();

}  // namespace tq
