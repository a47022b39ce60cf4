#pragma once

#include "playtest/Driver.h"
#include "playtest/pilot/route/Route.h"

namespace tq {

class Pilot;

struct FlightResult {
    bool won = false;
    std::string failure;  ///< The reason, with place, time and route line.
    float time = 0;       ///< Seconds from the end of the countdown.

    /// The way of the rocket's middle, one point for each decision.
    std::vector<Vec2> path;

    /// Between solid things on opposite sides of the rocket; none where it never flew between any.
    std::optional<float> narrowestGap;
    Vec2 narrowestPlace;

    /// "won 12.340", or "failed: " and the reason.
    std::string summary() const;
};

/// What the pilot steers with: the arrow keys, the halves of the screen, or the shoulder buttons.
enum class PilotDevice { Keys, Touch, Gamepad };

/// Called after each of the pilot's decisions.
using FlightObserver = std::function<void(const Pilot&, float levelTime)>;

/// Starts a built-in level as if it had been picked from its list, open or not. `key` is "01-16".
void loadLevel(Driver& driver, std::string_view key);

/// Starts the level that a route is for: the one that it names, or else the one whose key is `name`.
void loadLevelOf(Driver& driver, const Route& route, std::string_view name);

/// Runs frames until the countdown is over, and works through the tutorial's steps.
void waitForControls(Driver& driver, PilotDevice device = PilotDevice::Keys);

/// Lets the pilot fly the level in play, through the left and right controls alone, until it is won or lost.
FlightResult fly(Driver& driver, const Route& route, const FlightObserver& observer = {},
                 PilotDevice device = PilotDevice::Keys);

}  // namespace tq
