/*
 * Moves whole levels between the map and their plain data. Saving reads each voxel back into a
 * byte, row by row from the bottom. Loading first proves the data sound, then sets the grid's
 * resolutions and hands over to one routine that rebuilds terrain, objects and camera in turn.
 * Levels of the legacy format are first converted to the same data, so they pass the same checks.
 */
#include "core/L.h"
#include "levelfiles/LevelErrors.h"
#include "levelfiles/legacy/LegacyLevel.h"
#include "terrain/voxel/Voxel.h"
#include "terrain/voxel/VoxelMap.h"

namespace tq {

void VoxelMap::SetVoxelMapData(VoxelMapData& data) const {
    data.mapWidth = mapWidth;
    data.mapHeight = mapHeight;
    data.TileSize = TileSize;
    data.CameraScaleToStandart = CameraScaleToStandart;
    data.levelEditorObjectsList = levelEditorObjectsList;
    data.mapObstacleState.clear();
    for (int y = 0; y < mapHeight; ++y) {
        for (int x = 0; x < mapWidth; ++x) {
            const Voxel& voxel = *GetVoxel(x, y);
            // Edges are stored as positions, so the voxel's own position is taken off: an edge at
            // 3 for a voxel at 2 with a size of 2 is a share of 0.5.
            const Vec2 crossings = (Vec2(voxel.xEdge, voxel.yEdge) - voxel.position) / voxelSize;
            data.mapObstacleState.push_back(encodeVoxel(voxel.state, crossings));
        }
    }
}

bool VoxelMap::exceedsSizeLimits(int width, int height) const {
    // The limits themselves are allowed: 500 by 200 passes, 500 by 201 does not. Testing the sides
    // first keeps the product small enough for an int.
    return width > MapSizeXLimits.y || height > MapSizeYLimits.y || width * height > MapMaxSize;
}

bool VoxelMap::CheckVoxelMapDataIntegrityAndConstraints(const VoxelMapData& data, bool checkForPlayMode) const {
    const bool playable =
        data.has(LevelEditorObjectType::StartPosition) && data.has(LevelEditorObjectType::LandingPosition);
    // Only the first reason that applies is shown, with size before start and landing.
    if (data.mapWidth <= 0 || data.mapHeight <= 0)
        showLevelRefusal(L::mapSizeIsInadequate);
    else if (exceedsSizeLimits(data.mapWidth, data.mapHeight))
        showLevelRefusal(L::mapSizeIsTooLarge);
    else if (checkForPlayMode && !playable)
        showLevelRefusal(L::startOrLandingPositionsAreNotSet);
    else
        return true;
    return false;
}

void VoxelMap::SetFromVoxelMapData(const VoxelMapData& data, ScreenType screen) {
    // Whatever can refuse the data runs before the first member changes, which is what leaves the
    // map intact after a throw. A width of 30 gives chunks of 10 voxels, and so 3 of them.
    const IVec2 chunkSides(GetChunkSize(data.mapWidth), GetChunkSize(data.mapHeight));
    data.requireSound();

    TileSize = data.TileSize;
    CameraScaleToStandart = data.CameraScaleToStandart;
    voxelResolutionX = chunkSides.x;
    voxelResolutionY = chunkSides.y;
    chunkResolutionX = data.mapWidth / chunkSides.x;
    chunkResolutionY = data.mapHeight / chunkSides.y;
    replaceLevel(data.mapObstacleState, data.levelEditorObjectsList, screen);
}

void VoxelMap::CreateMapFromData(const LegacyLevel& level, ScreenType screen) {
    VoxelMapData data;
    data.mapWidth = level.width;
    data.mapHeight = level.height;
    data.mapObstacleState = level.voxels;
    data.levelEditorObjectsList = level.generators;

    // A number that makes no sense stays as it is, for the check to refuse.
    const auto clamped = [](float value, Vec2 limits) {
        return std::isfinite(value) ? clampTo(value, limits.x, limits.y) : value;
    };
    data.TileSize = clamped(level.tileSize, TileSizeLimits);
    data.CameraScaleToStandart = clamped(level.cameraScale, CameraScaleToStandartLimits);

    const auto addUnlessUnset = [&](LevelEditorObjectType type, Vec2 node) {
        // An unset node is left out, but one that is not finite is added even when negative, so
        // that the check refuses the level.
        if (!isUnset(node) || !isFinite(node))
            data.levelEditorObjectsList.push_back(std::make_shared<LevelEditorObject>(type, node));
    };
    addUnlessUnset(LevelEditorObjectType::LandingPosition, level.landing);
    addUnlessUnset(LevelEditorObjectType::StartPosition, level.start);
    SetFromVoxelMapData(data, screen);
}

void VoxelMap::replaceLevel(std::span<const std::uint8_t> voxelBytes, LevelEditorObjectList objects,
                            ScreenType screen) {
    // The screen type must be set before the chunks are refreshed below, or they would still be
    // built for the previous screen.
    SetScreenType(screen);
    CalcMapResolution();
    if (CheckIfNeedToRecreateVoxelData())
        RecreateVoxelData();
    // The bytes are indexed by the rebuilt map's width, so the resolutions must multiply to
    // exactly the width of the data.
    for (int y = 0; y < mapHeight; ++y)
        for (int x = 0; x < mapWidth; ++x)
            decodeVoxel(voxelBytes[XYToIndex(x, y, mapWidth)], voxelSize, *GetVoxel(x, y));
    RefreshChunks();

    // The old level's markers and records go before the new list is put in place. The parameter is
    // a list of its own, so clearing the map's list does not empty it.
    RemoveLandingPosition();
    RemoveStartPosition();
    ClearAndDestroyAllObjectList();
    std::erase(objects, nullptr);
    levelEditorObjectsList = std::move(objects);
    InstantiateObjectsFromEditorObjectList(levelEditorObjectsList, mapWidth, mapHeight);

    SetCameraScale(screen);
    centerEditorCamera();
}

}  // namespace tq
