#pragma once

#include "playtest/pilot/Flight.h"

namespace tq {

/// A level with its route, in one mode. Each flight starts a new run of the game, so none may be running.
struct Trial {
    std::string name;  ///< As for `routeFile`.
    bool hardcore = false;
    DriverOptions options;

    /// Throws when there is none.
    Route route() const;

    /// A new run, with the level loaded.
    std::unique_ptr<Driver> start(const Route& route) const;

    FlightResult fly(const Route& route) const;

    /// The ways in which the level is unfair or can be cheated, each in a few words; see docs/routes.md.
    std::vector<std::string> findUnfairness() const;
};

}  // namespace tq
