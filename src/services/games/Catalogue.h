#pragma once

namespace tq {

struct GameServicesSetup;

/// What the provider must know of this game: where its store lies, its achievements, and a leaderboard for each level.
GameServicesSetup gameServicesSetup();

}  // namespace tq
