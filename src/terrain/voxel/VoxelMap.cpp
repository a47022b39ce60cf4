/*
 * Builds the grid of chunks that makes up a level, and switches that level between editing and
 * play. `CreateEmptyLevel` compares the size settings with those the chunks were built from,
 * rebuilds the chunks if they differ, and clears every voxel. The `built` members hold the
 * settings of the existing chunks, so lookups stay right while the public settings are being
 * changed. `SetScreenType` sets the flags that chunks read in `Refresh`, so it has to run before
 * the refresh that should obey them.
 */
#include "terrain/voxel/VoxelMap.h"

#include "core/GameController.h"
#include "core/helpers/ObjectPool.h"
#include "editor/generator/HilbertCurve.h"
#include "editor/panels/RocketGeneratorPanelUIScript.h"
#include "editor/tools/EditorGeneratorCameraController.h"
#include "objects/triggers/ChangeCameraSizeScript.h"
#include "platform/physics/PickBox.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Fields.h"
#include "platform/ui/controls/Button.h"
#include "terrain/voxel/VoxelGrid.h"
#include "terrain/voxel/VoxelMapData.h"

namespace tq {

REGISTER_COMPONENT(VoxelMap);

void VoxelMap::fields(Fields& f) {
    FIELDS(f, MapSizeXLimits, MapSizeYLimits, MapSizeXDefaultSize, MapSizeYDefaultSize, MapMaxSize,
           RoomChunksDefaultSizes, TileSizeLimits, voxelGridPrefab, PosLowerBoundY, voxelResolutionX, voxelResolutionY,
           chunkResolutionX, chunkResolutionY, TileSize, isAutosave);
    FIELDS(f, CreateVoxelNodeGameObject, NodeQuadSize, coloring, meshColor, meshColorPair1, meshColorPair2);
    FIELDS(f, CameraScaleToStandartLimits, CameraScaleToStandart, TimeToChangeCameraScale,
           editorGeneratorCameraController);
    FIELDS(f, BrushDiameterLimits, BrushDiameter, snapToGrid, stencilVisualizations);
    FIELDS(f, editorObjectPrefabsArray, RocketsEffectContainerTransform, rocketGeneratorPanelUIScript, StartPosition,
           StartPositionGameObjectPrefab, LandingPositionGameObjectPrefab, LandingPlatformSize);
    FIELDS(f, RedRocketObjectPool, BlueRocketObjectPool, GrayRocketObjectPool, BlackRocketObjectPool,
           RocketCreateEffectObjectPool, RocketExplosionObjectPool, RocketBlueExplosionSecondObjectPool,
           RocketGrayExplosionSecondObjectPool, RocketBlackExplosionSecondObjectPool);
    FIELDS(f, CircleEditorIndicator, RotationElement, RotationElement2, MoveElement, RegionSelectElement,
           CloneObjectButton, RemoveObjectButton);
    FIELDS(f, hilbertCurve);
    caveFields(f);
}

// `emplace` leaves an existing entry alone and reports it, so a type listed twice fails here
// instead of losing its second pair unnoticed.
void VoxelMap::awake() {
    for (const auto& [type, templates] : editorObjectPrefabsArray)
        if (!editorObjectPrefabsDictionary.emplace(type, templates).second)
            fail("{} has two pairs of templates", enumName(type));
}

// Returns the smallest size within the limits, both included, that divides the side evenly, or 0
// if none does. With limits 8 and 12, a side of 30 gives 10, and 26 gives 0. The lower limit must
// be above 0, as it is used as a divisor.
int VoxelMap::findChunkSize(int mapSide) const {
    for (int side = RoomChunksDefaultSizes.x; side <= RoomChunksDefaultSizes.y; ++side)
        if (mapSide % side == 0)
            return side;
    return 0;
}

// For callers that cannot go on without a size: the 0 of `findChunkSize` becomes a failure.
int VoxelMap::GetChunkSize(int mapSide) const {
    const int side = findChunkSize(mapSide);
    if (side == 0)
        fail("Could not find chunk for size: {}", mapSide);
    return side;
}

void VoxelMap::CalcMapResolution() {
    mapWidth = chunkResolutionX * voxelResolutionX;
    mapHeight = chunkResolutionY * voxelResolutionY;
}

// Tile sizes are compared with a tolerance, so that a rounding difference does not cause a
// rebuild.
bool VoxelMap::CheckIfNeedToRecreateVoxelData() const {
    constexpr float tileSizeTolerance = 0.00001f;
    return builtChunkResolution_ != IVec2(chunkResolutionX, chunkResolutionY) ||
           builtVoxelResolution_ != IVec2(voxelResolutionX, voxelResolutionY) ||
           std::abs(builtTileSize_ - TileSize) > tileSizeTolerance;
}

// Replaces all chunks, so pointers to their voxels must not be kept across this call. The sizes
// are worked out first because `CreateChunk` reads them.
void VoxelMap::RecreateVoxelData() {
    for (const Ref<VoxelGrid>& chunk : chunks)
        discard(chunk->object());
    chunks.clear();

    builtChunkResolution_ = {chunkResolutionX, chunkResolutionY};
    builtVoxelResolution_ = {voxelResolutionX, voxelResolutionY};
    voxelSize = builtTileSize_ = TileSize;
    CalcMapResolution();
    chunkSizeX = voxelSize * float(voxelResolutionX);
    chunkSizeY = voxelSize * float(voxelResolutionY);
    halfSizeX = chunkSizeX * float(chunkResolutionX) / 2;
    halfSizeY = chunkSizeY * float(chunkResolutionY) / 2;
    // The map's origin is its centre, so it is raised by half the height to keep the lower edge in
    // place. Three chunks of 8 voxels of size 0.5 give a half height of 6; with a lower bound of
    // -2, the centre lies at 4.
    object().setPosition(Vec2(object().position().x, PosLowerBoundY + halfSizeY));

    const int seedInt = seedFromText(seed);
    // Rows go from the bottom up and each from left to right, so the left and lower neighbours
    // exist when a chunk is linked to them.
    for (int y = 0; y < chunkResolutionY; ++y)
        for (int x = 0; x < chunkResolutionX; ++x)
            CreateChunk(x, y, seedInt);

    PickBox* pickBox = object().find<PickBox>();
    (pickBox ? *pickBox : object().add<PickBox>()).size = {2 * halfSizeX, 2 * halfSizeY, 0};
    editorGeneratorCameraController->SetMovementLimits();
}

void VoxelMap::CreateChunk(int x, int y, int seedInt) {
    const Vec2 size(chunkSizeX, chunkSizeY);
    // Must equal the number of chunks made so far, since the neighbours are looked up by it. On a
    // map 4 chunks wide, chunk (1, 2) has index 9, with 8 to its left and 5 below.
    const int index = XYToIndex(x, y, chunkResolutionX);
    auto& chunk = voxelGridPrefab.instantiate(&object()).get<VoxelGrid>();
    chunk.object().setLocalPosition(size * Vec2(x, y) - Vec2(halfSizeX, halfSizeY));
    // Adding the index gives each chunk a seed of its own, and the wider type keeps the sum from
    // overflowing.
    chunk.Initialize(*this, builtVoxelResolution_, size, {x, y}, std::int64_t{seedInt} + index);
    chunk.linkTo(x > 0 ? chunks[index - 1].get() : nullptr, y > 0 ? chunks[index - chunkResolutionX].get() : nullptr);
    chunks.emplace_back(chunk);
}

// Refreshes every chunk, whether it is flagged or not.
void VoxelMap::RefreshChunks() {
    for (const Ref<VoxelGrid>& chunk : chunks)
        chunk->Refresh();
}

// Coordinates count voxels from the map's lower left corner. With 8 voxels per side, x = 19 is
// voxel 3 of chunk column 2. A change made through the pointer does not flag the chunk for a
// refresh.
Voxel* VoxelMap::GetVoxel(int globalX, int globalY) const {
    const IVec2 side = builtVoxelResolution_;
    const IVec2 size = side * builtChunkResolution_;
    // Negative values must be caught before the division, which rounds towards zero and would put
    // -1 in the first chunk.
    if (chunks.empty() || globalX < 0 || globalY < 0 || globalX >= size.x || globalY >= size.y)
        return nullptr;
    VoxelGrid& chunk = *chunks[XYToIndex(globalX / side.x, globalY / side.y, builtChunkResolution_.x)];
    return &chunk.at(globalX % side.x, globalY % side.y);
}

void VoxelMap::CreateEmptyLevel(ScreenType screen) {
    CalcMapResolution();
    if (CheckIfNeedToRecreateVoxelData())
        RecreateVoxelData();
    // Crossings can keep their old values: between voxels that agree, `snapCrossings` resets them.
    for (const Ref<VoxelGrid>& chunk : chunks)
        for (Voxel& voxel : chunk->voxels)
            voxel.state = false;

    VoxelMapData emptied;
    SetVoxelMapData(emptied);
    replaceLevel(emptied.mapObstacleState, {}, screen);
}

std::string VoxelMap::GenerateRandomString(int minLength, int maxLength) {
    constexpr std::string_view letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    // Both lengths are possible results, as the upper end passed to `Next` is left out; hence the
    // + 1.
    Random random = unseededRandom();
    std::string text(random.Next(minLength, maxLength + 1), ' ');
    for (char& letter : text)
        letter = letters[random.Next(0, int(letters.size()))];
    return text;
}

// Chunks that exist already keep the number they were given in `Initialize`; the new text is read
// when chunks are next built.
void VoxelMap::RandomizeSeed() {
    seed = GenerateRandomString(3, 8);
}

// The node overlay belongs to editing, and colliders, walls and vertex colours to every other
// screen. `at` throws if `stencilIndex` has no visualization.
void VoxelMap::SetScreenType(ScreenType screen) {
    const bool editing = screen == ScreenType::EditorGeneratorEditScreen;
    screenType = screen;
    CreateVoxelNodeMesh = editing;
    GenerateColliders = ExtrudeDepthWalls = UseVertexColorization = !editing;
    stencilVisualizations.at(stencilIndex)->setActive(editing);
}

// Screens other than these two leave the camera as it is.
void VoxelMap::SetCameraScale(ScreenType screen) const {
    if (screen == ScreenType::EditorGeneratorEditScreen) {
        SetCameraScalingToFitLevel();
        editorGeneratorCameraController->SetCameraScaleMaxLimit(halfSizeX, halfSizeY);
    } else if (screen == ScreenType::EditorGeneratorPlayScreen) {
        SetCameraScalingFromChangeCameraSizeScript();
    }
}

void VoxelMap::SetCameraScalingFromChangeCameraSizeScript() const {
    // A file without a camera scale reads as 0, and would zoom in until nothing could be seen.
    const float scale = CameraScaleToStandart > 0 ? CameraScaleToStandart : 1;
    object().get<ChangeCameraSizeScript>().ChangeCameraSize(game().cameraStandartSize() * scale,
                                                            TimeToChangeCameraScale);
}

void VoxelMap::SetCameraScalingToFitLevel() const {
    // A play-test that ended within its first second is still zooming.
    object().get<ChangeCameraSizeScript>().stopAllRoutines();
    // Goes by the height alone, and needs the half size that `RecreateVoxelData` computes.
    game().SetCameraCurrentLandscapeSize(halfSizeY);
}

// The map's position is its centre, so the followed object ends up in the middle of the level.
void VoxelMap::centerEditorCamera() const {
    editorGeneratorCameraController->FollowObjectEditMode->setPosition(object().position());
}

}  // namespace tq
