#pragma once

#include "editor/generator/HilbertCurve.h"
#include "terrain/voxel/VoxelMapData.h"

namespace tq {

class Random;
struct CaveSettings;

/// The size, terrain and objects of a level with caves in the rooms along `path`; the other rooms stay empty.
/// Only the generators' colours come from `colorRandom`: all else follows from the settings and their seed.
VoxelMapData buildCave(const CaveSettings& settings, IVec2 roomCounts, const RoomPath& path, Random& colorRandom);

}  // namespace tq
