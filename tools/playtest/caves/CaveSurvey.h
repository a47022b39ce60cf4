#pragma once

#include "playtest/caves/EditorLevels.h"
#include "playtest/pilot/Flight.h"

// How many generated levels have a way from start to landing that the rocket fits through. The game must be running.

namespace tq {

/// Tries the seeds "0", "1" and so on.
int countFlyableCaves(CaveOptions options, int tries);

/// A draw for which no level can be generated counts as not flyable.
int countFlyableRandomLevels(int tries);

/// Generates a cave for play, and lets the pilot follow the way found through it.
FlightResult flyThroughCave(Driver& driver, const CaveOptions& options);

/// The seconds from the end of the countdown until a rocket left alone in this cave crashes, up to `limit`.
float secondsSurvivedIdle(Driver& driver, const CaveOptions& options, float limit);

}  // namespace tq
