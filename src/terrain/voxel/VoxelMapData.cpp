/*
 * Checks a level's plain data and converts it to and from its stored form. One transfer routine
 * both saves and loads, with the terrain packed into a string and the objects as a list. Loading
 * does not judge the values; that is left to a separate check, which throws at the first one out
 * of range. A voxel takes one byte, which keeps its state and a rounded position for each of its
 * two crossings.
 */
#include "terrain/voxel/VoxelMapData.h"

#include "editor/objects/LevelEditorRocketGenerator.h"
#include "levelfiles/legacy/ProceduralLevelSerializerLegacy.h"
#include "levelfiles/serialization/DataSer.h"
#include "levelfiles/util/Base64.h"
#include "terrain/voxel/Voxel.h"

namespace tq {
namespace {

using ProceduralLevelSerializerLegacy::DecodeBitFromByte;
using ProceduralLevelSerializerLegacy::EncodeOneBitToByte;

// A crossing has two bits: one for the middle, and the next for the far corner.
constexpr unsigned filledBit = 0;
// The crossing to the right uses bits 1 and 2, the upper one bits 3 and 4. Changing these
// positions makes saved levels unreadable.
constexpr std::array<unsigned, 2> middleBit{1, 3};

// What the physics can take, all far beyond what the editor makes.
constexpr float minTileSize = 0.01f;
constexpr float maxTileSize = 100;
constexpr float maxCameraScale = 1000;
constexpr float maxWorldDistance = 50000;
constexpr float maxEnemyDrive = 1e7f;
constexpr std::size_t maxObjects = 20000;

/// Not a number is never within a limit.
void requireWithin(float value, float limit, std::string_view name) {
    if (!(std::abs(value) <= limit))
        fail("{} is out of range: {}", name, value);
}

void requireFinite(float value, std::string_view name) {
    // The largest float as the limit lets every finite value pass and refuses infinity as well as
    // not a number.
    requireWithin(value, std::numeric_limits<float>::max(), name);
}

void requireSoundGenerator(const LevelEditorRocketGenerator& generator) {
    if (!isNamedValue(generator.moveMode))
        fail("moveMode: {}", enumName(generator.moveMode));
    requireFinite(generator.generationTime, "generationTime");
    requireFinite(generator.initialProgress, "initialProgress");
    requireFinite(generator.activationDistance, "activationDistance");
    requireFinite(generator.rotationOfGenerationPlaceTransform, "rotationOfGenerationPlaceTransform");
    requireWithin(generator.moveForce, maxEnemyDrive, "moveForce");
    requireWithin(generator.moveSpeed, maxEnemyDrive, "moveSpeed");
    requireWithin(generator.rotationSpeed, maxEnemyDrive, "rotationSpeed");
}

void requireSoundObject(const LevelEditorObject& object, float tileSize) {
    const auto* generator = dynamic_cast<const LevelEditorRocketGenerator*>(&object);
    // Type and class must agree both ways, since the type comes from the data and may name a
    // generator where the record is a plain object.
    if (object.IsRocketGenerator() != (generator != nullptr))
        fail("An object of the type {} has the wrong class", enumName(object.objectType));
    // Nodes count voxels while the limit is in world units, hence the division: with a tile size
    // of 2, a node may lie up to 25,000 from the origin. The tile size must already have been
    // found to be above zero.
    requireWithin(object.nodePosition.x, maxWorldDistance / tileSize, "nodePosition");
    requireWithin(object.nodePosition.y, maxWorldDistance / tileSize, "nodePosition");
    requireFinite(object.rotation, "rotation");
    if (generator)
        requireSoundGenerator(*generator);
}

}  // namespace

bool VoxelMapData::has(LevelEditorObjectType type) const {
    return std::ranges::any_of(levelEditorObjectsList,
                               [&](const auto& object) { return object && object->objectType == type; });
}

bool VoxelMapData::isFilled(int x, int y) const {
    // The caller keeps x and y inside the map, as nothing is checked here.
    return DecodeBitFromByte(mapObstacleState[x + y * mapWidth], filledBit);
}

void VoxelMapData::requireSound() const {
    // The sides are tested for being positive first, so the product in std::size_t is meaningful
    // and does not overflow an int. Surplus bytes are accepted.
    if (mapWidth <= 0 || mapHeight <= 0 || mapObstacleState.size() < std::size_t(mapWidth) * mapHeight)
        fail("{} bytes are no map of {} by {} voxels", mapObstacleState.size(), mapWidth, mapHeight);
    // Written as a negated range so that not a number fails too. It comes before the objects
    // because their limits divide by this size.
    if (!(TileSize >= minTileSize && TileSize <= maxTileSize))
        fail("TileSize is out of range: {}", TileSize);
    requireWithin(CameraScaleToStandart, maxCameraScale, "CamScale");
    if (levelEditorObjectsList.size() > maxObjects)
        fail("The level has {} objects", levelEditorObjectsList.size());
    for (const auto& object : levelEditorObjectsList)
        if (object)
            requireSoundObject(*object, TileSize);
}

void VoxelMapData::SaveLoad() {
    if (DataSer::mode == DataSerMode::Idle)
        fail("mode: {}", enumName(DataSer::mode));
    const bool saving = DataSer::mode == DataSerMode::Save;

    DataSer::TransferValue(mapWidth, "width");
    DataSer::TransferValue(mapHeight, "height");
    DataSer::TransferValue(TileSize, "TileSize");
    DataSer::TransferValue(CameraScaleToStandart, "CamScale");

    // When loading, the string starts empty and the transfer fills it; it is unpacked further
    // down.
    std::string terrain = saving ? packBytes(mapObstacleState) : "";
    DataSer::TransferValue(terrain, "ObstCompr");
    std::optional objects = levelEditorObjectsList;
    DataSer::Transfer(objects, "ObjCompr", "object", TransferMode::Object, true);

    if (!saving) {
        mapObstacleState = unpackBytes(terrain);
        // A list that ends up without a value loads as a level with no objects.
        levelEditorObjectsList = std::move(objects).value_or(LevelEditorObjectList());
    }
}

// Each crossing is rounded to the start, the middle or the far corner. Shares below 0.25 set no
// bit, 0.25 to 0.75 set the middle bit, and larger ones the corner bit. A filled voxel with shares
// of 0.5 and 1 therefore sets bits 0, 1 and 4.
std::uint8_t encodeVoxel(bool filled, Vec2 crossings) {
    std::uint8_t byte = filled ? EncodeOneBitToByte(0, filledBit) : 0;
    for (const int axis : {0, 1})
        if (crossings[axis] >= 0.25f)
            byte = EncodeOneBitToByte(byte, middleBit[axis] + (crossings[axis] > 0.75f ? 1 : 0));
    return byte;
}

void decodeVoxel(std::uint8_t byte, float voxelSize, Voxel& voxel) {
    voxel.state = DecodeBitFromByte(byte, filledBit);
    for (const int axis : {0, 1}) {
        const float corner = DecodeBitFromByte(byte, middleBit[axis] + 1) ? 1 : 0;
        // The middle bit wins if both are set. The share is then turned into a position: a voxel
        // at 3 with a size of 2 and a middle crossing gets its edge at 4.
        const float share = DecodeBitFromByte(byte, middleBit[axis]) ? 0.5f : corner;
        voxel.edge(axis) = voxel.position[axis] + share * voxelSize;
    }
}

}  // namespace tq
