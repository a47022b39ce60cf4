#pragma once

#include "editor/generator/CaveGrid.h"
#include "editor/objects/LevelEditorObject.h"

#include <functional>

namespace tq {

class Random;
struct CaveSettings;

// Each finds the best cell near to or far from a point of the room, by the way through the cave, and makes room there.

IVec2 SetStartPosition(CaveGrid& room, IVec2 relativeNodeCoord, bool toBeFar);
IVec2 SetLandingPosition(CaveGrid& room, IVec2 relativeNodeCoord, bool toBeFar);

/// Visits the room's cells on a square ring: its top row, bottom row, right column and left column.
void NeighborsPerimeterDoAction(const CaveGrid& room, IVec2 startPoint, int radius,
                                const std::function<void(IVec2)>& action);

/// Generators in wall cells that face open space, and not near the landing. `roomOffset` and `landing` are nodes of
/// the map. All but the colours follows from the seed.
LevelEditorObjectList SetProcedurallyRocketGenerators(const CaveGrid& room, IVec2 roomOffset, IVec2 landing, int seed,
                                                      const CaveSettings& settings, Random& colorRandom);

}  // namespace tq
