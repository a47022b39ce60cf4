/*
 * Builds a cave level from the map's current settings and puts it in place of the open one. Sizes
 * are checked first, then a path through the rooms is searched for, and the cave is built along
 * it; a failure at any of these checks yields no level. The rest sets the default parameters and
 * converts widths and room sizes into whole voxels.
 */
#include "core/L.h"
#include "core/helpers/CustomDebug.h"
#include "core/hud/Toast.h"
#include "editor/generator/CaveBuilder.h"
#include "levelfiles/SlotId.h"
#include "platform/scene/Engine.h"
#include "terrain/voxel/VoxelMap.h"

namespace tq {
namespace {

// In a map of 5 by 4 rooms, the path must take in at least 16.
constexpr float leastShareOfRoomsOnPath = 0.8f;
constexpr int leastPathSearches = 5;
constexpr int mostPathSearches = 1000;

}  // namespace

std::optional<VoxelMapData> VoxelMap::generateCave() {
    const IVec2 size(voxelResolutionX * chunkResolutionX, voxelResolutionY * chunkResolutionY);
    const IVec2 roomSize(roomResolutionX, roomResolutionY);
    // The zero test has to come first, as the remainder would otherwise divide by zero.
    if (roomSize.x <= 0 || roomSize.y <= 0 || size % roomSize != IVec2()) {
        CustomDebug::Log("Room resolution does not respond to map resolution.");
        return std::nullopt;
    }
    // Such a level could never be saved.
    if (exceedsSizeLimits(size.x, size.y))
        return std::nullopt;
    // Comes after the size checks, so a map refused by them keeps its seed.
    if (useRandomSeed)
        RandomizeSeed();

    const IVec2 rooms = size / roomSize;
    const auto path = hilbertCurve->FindCurvePath(rooms.x, rooms.y, leastShareOfRoomsOnPath, leastPathSearches,
                                                  mostPathSearches, slotIdHash(seed));
    if (!path)
        return std::nullopt;
    // Not tied to the seed, so what is drawn from it can differ between two caves of the same
    // seed.
    Random colorRandom = unseededRandom();
    VoxelMapData cave = buildCave(*this, rooms, *path, colorRandom);
    cave.TileSize = TileSize;
    cave.CameraScaleToStandart = CameraScaleToStandart;
    return cave;
}

bool VoxelMap::GenerateProceduralMap(ScreenType screen) {
    const std::optional<VoxelMapData> cave = generateCave();
    // The open level is replaced only once a cave exists. Every failure shows the same message.
    if (cave)
        replaceLevel(cave->mapObstacleState, cave->levelEditorObjectsList, screen);
    else
        Toast::Show(L::cannotGenerateLevelUnnacteptableSize);
    return cave.has_value();
}

void VoxelMap::SetProceduralGenerationParameters() {
    TileSize = 4;
    randomFillPercent = 50;
    // Needs the new `TileSize`: at 4, the widths 9 and 17 become 2 and 4 voxels.
    SetProceduralMinPassageWidthAndRoomHoleWidth();
    SmoothingSteps = 1;
    SmoothLimEmpty = 3;
    SmoothLimFull = 5;
    CameraScaleToStandart = 1.2f;
}

void VoxelMap::SetProceduralMinPassageWidthAndRoomHoleWidth() {
    setPassageWidths(9, 17);
}

void VoxelMap::setPassageWidths(int passageInWorld, int holeInWorld) {
    // At least 1, to keep the divisions valid. They round down, so a width smaller than a tile
    // becomes 0.
    const int tile = std::max(1, roundToInt(TileSize));
    MinPassageWidth = passageInWorld / tile;
    RoomHoleWidth = holeInWorld / tile;
}

int VoxelMap::CalcBestChunkSizeForApproximateMapRoomSize(int approximateMapRoomSize, int& MapRoomSize) const {
    // Walks down from the wish to the first size that has a chunk side, and leaves that size in
    // `MapRoomSize`. A wish of 0 or less fails at once.
    for (MapRoomSize = std::max(0, approximateMapRoomSize); MapRoomSize > 0; --MapRoomSize)
        if (const int chunkSide = findChunkSize(MapRoomSize))
            return chunkSide;
    fail("No room of {} voxels or fewer can be cut into chunks", approximateMapRoomSize);
}

}  // namespace tq
