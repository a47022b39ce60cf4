#pragma once

#include "playtest/caves/EditorLevels.h"

// How many generated levels have a way from start to landing that the rocket fits through. The game must be running.

namespace tq {

/// Tries the seeds "0", "1" and so on.
int countFlyableCaves(CaveOptions options, int tries);

/// A draw for which no level can be generated counts as not flyable.
int countFlyableRandomLevels(int tries);

}  // namespace tq
