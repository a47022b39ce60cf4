/*
 * Passes the cave settings to a Fields object in three groups: carving, generators with the
 * random-level curves, and what the options panel offers.
 */
#include "editor/generator/CaveSettings.h"

#include "platform/scene/Fields.h"

namespace tq {

// Room resolution, fill percentage, smoothing and the chosen generator difficulty are not among
// the fields listed here.
void CaveSettings::caveFields(Fields& f) {
    FIELDS(f, seed, useRandomSeed, RoomBorderWidth, RoomHoleHeight, ProcessRemovingSmallRegions, wallThresholdSize,
           roomThresholdSize, ConnectSurvivingRooms, PassageWidthRadius, WidenPassagesSteps);
    FIELDS(f, rocketGeneratorDifficultyCurve, rocketGeneratorStandartAreaTiles, rocketGeneratorDifficultyWeights,
           randomRoomSizeCurve, randomRoomNumberCurve);
    FIELDS(f, RoomSizeXLimits, RoomSizeYLimits, RoomSizeXDefaultSize, RoomSizeYDefaultSize, RoomNumbersXLimits,
           RoomNumbersYLimits, RoomSizeXDefaultNumbers, RoomSizeYDefaultNumbers, RoomMaxSize,
           RocketGeneratorDifficultyLimits, RocketGeneratorDifficultyDefault);
}

}  // namespace tq
