#pragma once

#include "platform/render/Bitmap.h"
#include "playtest/pilot/Flight.h"

namespace tq {

/// A picture of the whole level in play, with its coordinates and the path of a flight, which has a dot for each
/// second and a number for every fifth. It spoils the run: nothing but the level is drawn afterwards.
Bitmap drawChart(Driver& driver, const FlightResult& flight);

}  // namespace tq
