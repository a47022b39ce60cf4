#pragma once

#include "editor/generator/CaveSettings.h"
#include "editor/objects/LevelEditorObject.h"
#include "platform/base/Color.h"
#include "platform/scene/Component.h"

#include <optional>
#include <span>

namespace tq {

class Button;
class EditorGeneratorCameraController;
class HilbertCurve;
class ObjectPool;
class RocketGeneratorPanelUIScript;
class RocketGeneratorScript;
class VoxelGrid;
class VoxelMapData;
struct LegacyLevel;
struct Voxel;

enum class GeneratedLevelColoring { DontColor, BaseColor, LowPolyTwoColorsLook };

/// The one editor level in the scene: its terrain, cut into chunks, and its start, landing and generators.
/// The object's position is the middle of the terrain. Node coordinates count voxels from the lower left one, and a
/// pair of limits is the least and the greatest value.
class VoxelMap : public Component, public CaveSettings {
public:
    // Size and chunks: VoxelMap.cpp

    IVec2 MapSizeXLimits{16, 500};
    IVec2 MapSizeYLimits{16, 500};
    int MapSizeXDefaultSize = 30;
    int MapSizeYDefaultSize = 30;
    int MapMaxSize = 100000;
    IVec2 RoomChunksDefaultSizes{10, 19};  ///< Limits of a chunk's side.
    Vec2 TileSizeLimits{2, 8};
    Template voxelGridPrefab;
    float PosLowerBoundY = 0;  ///< World height of the map's lower edge.

    // The grid that the next empty or generated level gets.
    int voxelResolutionX = 8;  ///< Voxels along a chunk.
    int voxelResolutionY = 8;
    int chunkResolutionX = 2;  ///< Chunks along the map.
    int chunkResolutionY = 2;
    float TileSize = 1;  ///< World units along a voxel.

    // The grid as it was last built.
    int mapWidth = 0;
    int mapHeight = 0;
    float voxelSize = 0;
    float chunkSizeX = 0;
    float chunkSizeY = 0;
    float halfSizeX = 0;
    float halfSizeY = 0;
    std::vector<Ref<VoxelGrid>> chunks;  ///< Row by row from the bottom.

    int MapWidth() const { return mapWidth; }
    int MapHeight() const { return mapHeight; }

    /// The smallest chunk side that divides a map side; throws when there is none.
    int GetChunkSize(int mapSide) const;
    void CalcMapResolution();
    bool CheckIfNeedToRecreateVoxelData() const;
    void RecreateVoxelData();
    void RefreshChunks();

    /// Null outside the map.
    Voxel* GetVoxel(int globalX, int globalY) const;

    void CreateEmptyLevel(ScreenType screen);

    static std::string GenerateRandomString(int minLength, int maxLength);
    void RandomizeSeed();

    // Screen and camera: VoxelMap.cpp

    ScreenType screenType{};
    bool CreateVoxelNodeMesh = false;
    bool GenerateColliders = false;
    bool ExtrudeDepthWalls = false;
    bool UseVertexColorization = false;
    bool CreateVoxelNodeGameObject = false;  ///< A marker object for each voxel.
    float NodeQuadSize = 0.05f;              ///< Side of a node's dot, in voxels.
    GeneratedLevelColoring coloring = GeneratedLevelColoring::DontColor;
    Color meshColor;
    Color meshColorPair1;
    Color meshColorPair2{0.8f, 0.8f, 0.8f, 1};

    Vec2 CameraScaleToStandartLimits{1, 2};
    float CameraScaleToStandart = 1;  ///< The play camera's size, as a multiple of the standard one.
    float TimeToChangeCameraScale = 1;
    Ref<EditorGeneratorCameraController> editorGeneratorCameraController;

    /// Takes effect at each chunk's next refresh.
    void SetScreenType(ScreenType screen);
    void SetCameraScale(ScreenType screen) const;
    void SetCameraScalingFromChangeCameraSizeScript() const;
    void SetCameraScalingToFitLevel() const;

    // Brush: VoxelMapBrush.cpp

    bool EditingEnabled = false;
    IVec2 BrushDiameterLimits{1, 12};
    float BrushDiameter = 1;  ///< In voxels.
    int stencilIndex = 0;     ///< 0 is the square, 1 the circle.
    int fillTypeIndex = 0;    ///< 0 fills, 1 empties.
    bool snapToGrid = false;
    std::vector<Ref<SceneObject>> stencilVisualizations;  ///< A preview for each shape.

    /// One stroke, at a point measured in world units from the map's lower left corner. It only flags the chunks.
    void EditVoxels(Vec2 center);
    void RefreshFlaggedChunks();

    // Save data: VoxelMapSaveData.cpp

    bool isAutosave = false;

    /// The record shares the map's objects, so write it before they change.
    void SetVoxelMapData(VoxelMapData& data) const;

    /// Beyond what the editor can save: more than 500 a side, or 100,000 voxels.
    bool exceedsSizeLimits(int width, int height) const;

    /// Whether the size is allowed and, for play, start and landing are there. If not, a toast says why.
    bool CheckVoxelMapDataIntegrityAndConstraints(const VoxelMapData& data, bool checkForPlayMode) const;

    /// Each replaces the level, or throws and leaves the map as it was.
    void SetFromVoxelMapData(const VoxelMapData& data, ScreenType screen);
    void CreateMapFromData(const LegacyLevel& level, ScreenType screen);

    // Node coordinates: editor/objects/VoxelMapNodes.cpp. Despite their names, these give world positions.

    Vec3 NodeCoordToLocalTransformPosition(float x, float y, int width, int height) const;
    Vec3 NodeCoordIntToLocalTransformPosition(int x, int y, int width, int height) const;
    Vec3 NodeCoordToLocalTransformPosition(int x, int y, int width, int height, int roomX, int roomY, int roomsX,
                                           int roomsY) const;
    Vec2 GlobalPositionToNodeCoord(Vec3 position) const;
    static int XYToIndex(int x, int y, int width) { return x + y * width; }
    Vec2 ClampCoordsInGlobalMap(Vec2 coords) const;
    bool CheckIfNodeCoordInsideGlobalMap(Vec2 nodeCoords) const;

    // Editor objects: editor/objects/VoxelMapObjects.cpp

    LevelEditorObjectList levelEditorObjectsList;
    std::vector<LevelEditorObjectTypeAndPrefabPair> editorObjectPrefabsArray;
    EditorObjectTemplates editorObjectPrefabsDictionary;
    Ref<SceneObject> RocketsEffectContainerTransform;  ///< Parent of the enemies and their effects.
    Ref<RocketGeneratorPanelUIScript> rocketGeneratorPanelUIScript;

    /// Null when no record shows this object.
    LevelEditorObject* GetLevelEditorObjectFromGameObject(const SceneObject& gameObject) const;

    /// Adds a generator with the inspector's settings.
    void AddObjectOnGlobalNodeCoord(int width, int height, Vec2 nodeCoordGlobal, LevelEditorObjectType type);

    /// Null for a start or a landing.
    LevelEditorObject* CloneObjectToGlobalNodeCoord(int width, int height, Vec2 nodeCoordGlobal, float rotation,
                                                    const LevelEditorObject& objectToClone);

    /// The record ends at once, and its scene object with the frame.
    void RemoveEditorObject(SceneObject& gameObject);
    void RemoveEditorObject(LevelEditorObject* record);
    void ClearAndDestroyAllObjectList();
    void ClearAndDestroyAllObjectListButLeaveStartAndLanding();

    /// Makes the records' scene objects for the current screen, and sizes the pools to them.
    void InstantiateObjectsFromEditorObjectList(const LevelEditorObjectList& list, int width, int height);

    // Start and landing: editor/objects/VoxelMapStartAndLanding.cpp. A negative node removes them.

    static inline const Vec2 noNode{-1, -1};
    static bool isUnset(Vec2 node) { return node.x < 0 || node.y < 0; }

    Ref<SceneObject> StartPosition;  ///< Where and how the rocket starts.
    Vec2 startNodeCoord = noNode;
    Vec2 landingNodeCoord = noNode;
    Ref<SceneObject> StartPositionGameObject;  ///< The marker of the edit screen.
    Ref<SceneObject> LandingPositionGameObject;
    Template StartPositionGameObjectPrefab;
    Template LandingPositionGameObjectPrefab;
    Vec2 LandingPlatformSize{3, 1};  ///< In voxels.

    void SetStartPositionOnGlobalNodeCoord(int width, int height, Vec2 startNodeCoordGlobal);
    void SetLandingPositionOnGlobalNodeCoord(int width, int height, Vec2 landingNodeCoordGlobal);
    void SetStartPosition(Vec2 nodeCoord, Vec3 worldSpacePosition);
    void SetLandingPosition(Vec2 nodeCoord, Vec3 worldSpacePosition);
    void SetStartPositionFromLevelEditorObject(LevelEditorObject& record);
    void SetLandingPositionFromLevelEditorObject(LevelEditorObject& record);
    void RemoveStartPosition();
    void RemoveLandingPosition();

    // Pools: editor/objects/VoxelMapPools.cpp

    Ref<ObjectPool> RedRocketObjectPool;
    Ref<ObjectPool> BlueRocketObjectPool;
    Ref<ObjectPool> GrayRocketObjectPool;
    Ref<ObjectPool> BlackRocketObjectPool;
    Ref<ObjectPool> RocketCreateEffectObjectPool;
    Ref<ObjectPool> RocketExplosionObjectPool;
    Ref<ObjectPool> RocketBlueExplosionSecondObjectPool;
    Ref<ObjectPool> RocketGrayExplosionSecondObjectPool;
    Ref<ObjectPool> RocketBlackExplosionSecondObjectPool;

    // The objects tool's handles: editor/objects/VoxelMapHandles.cpp

    Ref<SceneObject> CircleEditorIndicator;
    Ref<SceneObject> RotationElement;
    Ref<SceneObject> RotationElement2;
    Ref<SceneObject> MoveElement;
    Ref<SceneObject> RegionSelectElement;
    Ref<Button> CloneObjectButton;
    Ref<Button> RemoveObjectButton;

    void DeactivateMoveElement() const;
    void DeactivateRotateElement() const;
    void DeactivateRotateElement2() const;
    void DeactivateCloneButton() const;
    void DeactivateRemoveButton() const;
    void DeactivateCircleIndicator() const;
    void DeactivateMoveRotateCloneRemoveCircleIndicatorElements() const;

    // Generator: editor/generator/VoxelMapGenerator.cpp and VoxelMapRandomLevel.cpp. See also `CaveSettings`.

    Ref<HilbertCurve> hilbertCurve;

    /// The cave that the settings describe, without building it; none when it is too large or its rooms have no path.
    std::optional<VoxelMapData> generateCave();

    /// Replaces the level by that cave. When there can be none, it shows a toast, leaves the level and returns false.
    bool GenerateProceduralMap(ScreenType screen);
    void SetRandomGenerationParameters();
    void SetProceduralGenerationParameters();
    void SetProceduralMinPassageWidthAndRoomHoleWidth();

    /// The chunk side for the largest room side, up to the wish, that can be cut into chunks.
    int CalcBestChunkSizeForApproximateMapRoomSize(int approximateMapRoomSize, int& MapRoomSize) const;

    void fields(Fields& f) override;

private:
    void awake() override;
    void update() override;

    void CreateChunk(int x, int y, int seedInt);
    int findChunkSize(int mapSide) const;

    /// Builds a level, whose parts are known to be sound, on the grid that the resolutions ask for.
    void replaceLevel(std::span<const std::uint8_t> voxelBytes, LevelEditorObjectList objects, ScreenType screen);
    void centerEditorCamera() const;
    std::optional<Vec2> brushPoint() const;
    void placeGenerator(LevelEditorObject& record, int width, int height);
    void destroyObjects(const std::function<bool(const LevelEditorObject&)>& doomed);
    void destroyEnemies() const;
    LevelEditorObject* findRecord(LevelEditorObjectType type, const Ref<SceneObject>& shownBy) const;
    LevelEditorObject& recordToMove(LevelEditorObjectType type, const Ref<SceneObject>& shownBy);
    void showStart(LevelEditorObject& record, Vec3 position);
    void showLanding(LevelEditorObject& record, Vec3 position);
    void bindPools(RocketGeneratorScript& generator, LevelEditorObjectType color) const;
    void sizePools(std::span<const int, generatorColorCount> generatorCounts, int voxelCount) const;
    void setPassageWidths(int passageInWorld, int holeInWorld);

    IVec2 builtChunkResolution_{-1};
    IVec2 builtVoxelResolution_{-1};
    float builtTileSize_ = -1;
};

}  // namespace tq
