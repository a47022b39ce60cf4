/*
 * Runs whole flights, each with a Driver of its own, and probes a level for unfairness.
 * findUnfairness repeats the level's route with other seeds, leaves the rocket without input, and
 * tries two crude routes that are not meant to win. A probe with the wrong outcome adds a phrase
 * to the findings, and the route's exceptions can switch off all but the seeds.
 */
#include "playtest/pilot/Trial.h"

#include "core/GameController.h"
#include "core/controller/LevelView.h"
#include "core/rocket/RocketScript.h"
#include "platform/system/Files.h"

namespace tq {
namespace {

constexpr int otherSeeds = 3;
constexpr float idleSeconds = 10;

/// A careless flight: up from the start, across to the deck at one height or on a slant, and down.
Route shortcut(Fairness kind) {
    constexpr float headroom = 8;
    // Reads positions from the level in play, so a run must have been started. The straight flight
    // climbs 4 and heads for a point 8 above the deck; the other crosses 8 above the level's top.
    Vec2 from = game().RocketPosition->position2D() + Vec2(0, headroom / 2);
    Vec2 to = game().LandingSite->position2D() + Vec2(0, headroom);
    if (kind == Fairness::over)
        from.y = to.y = levelBounds().max.y + headroom;
    return Route::parse(fmt::format("avoid false\ngo {} {}\ngo {} {}\nland", from.x, from.y, to.x, to.y), false);
}

}  // namespace

Route Trial::route() const {
    return Route::parse(files::read(routeFile(name)), hardcore, routeFile(name).filename().string());
}

std::unique_ptr<Driver> Trial::start(const Route& route) const {
    auto driver = std::make_unique<Driver>(options);
    // Pilot reads this flag when it picks its flight model.
    game().global.hardcore = hardcore;
    loadLevelOf(*driver, route, name);
    return driver;
}

FlightResult Trial::fly(const Route& route) const {
    const auto driver = start(route);
    return tq::fly(*driver, route);
}

std::vector<std::string> Trial::findUnfairness() const {
    const Route planned = route();
    std::vector<std::string> findings;
    // The seed goes up inside the test, so from seed 5 the flights use 6, 7 and 8. `other` is a
    // copy, which leaves this trial's own seed alone.
    for (Trial other = *this; other.options.seed++ < options.seed + otherSeeds;)
        if (const FlightResult result = other.fly(planned); !result.won)
            findings.push_back(fmt::format("with --seed {} it {}", other.options.seed, result.summary()));

    if (!planned.exceptions.contains(Fairness::idle)) {
        const auto driver = start(planned);
        waitForControls(*driver);
        if (driver->runUntil([] { return game().rocket->isRocketExploded; }, idleSeconds))
            findings.push_back(fmt::format("the rocket does not survive {} s without input", idleSeconds));
    }
    for (const Fairness kind : {Fairness::straight, Fairness::over}) {
        if (planned.exceptions.contains(kind))
            continue;
        const auto driver = start(planned);
        if (tq::fly(*driver, shortcut(kind)).won)
            findings.emplace_back(kind == Fairness::over ? "a flight up and over everything wins"
                                                         : "a flight straight at the deck wins");
    }
    return findings;
}

}  // namespace tq
