/*
 * Writes a level as the version 1 stream that `loadBytes` reads: version and header, cells,
 * crossings along x and then y, and objects. The cells are encoded at each possible segment size,
 * and the shortest result is used. Each block starts on a new byte, and numbers have no tags, so
 * order and widths must match the reads in `LegacyLevel` exactly.
 */
#include "editor/objects/LevelEditorRocketGenerator.h"
#include "levelfiles/ProceduralLevelSerializer.h"
#include "levelfiles/legacy/ProceduralLevelSerializerLegacy.h"
#include "levelfiles/util/Base64.h"
#include "terrain/voxel/Voxel.h"
#include "terrain/voxel/VoxelMap.h"
#include "terrain/voxel/VoxelMapData.h"

namespace tq::ProceduralLevelSerializerLegacy {
namespace {

using Bits = std::vector<bool>;

// Appends the bytes of each number as they lie in memory, in the order of the arguments. The
// argument's type sets the width in the stream, so the casts at the calls are part of the format.
template <class... Numbers>
void put(Bytes& bytes, Numbers... numbers) {
    (std::ranges::copy(std::bit_cast<std::array<std::uint8_t, sizeof numbers>>(numbers), std::back_inserter(bytes)),
     ...);
}

void putBits(Bytes& bytes, const Bits& bits) {
    for (std::size_t i = 0; i < bits.size(); ++i) {
        // Every eighth bit opens a new byte of zeros, so the spare high bits of the last one stay
        // 0.
        if (i % 8 == 0)
            bytes.push_back(0);
        if (bits[i])
            bytes.back() = EncodeOneBitToByte(bytes.back(), i % 8);
    }
}

Bits segmentsOf(const Bits& cells, int segmentBitLength) {
    // One bit of a segment is the state, the others hold the length less one. Four bits reach 8
    // cells, so 20 equal cells become runs of 8, 8 and 4 with the numbers 7, 7 and 3.
    const std::size_t longestRun = std::size_t{1} << (segmentBitLength - 1);
    Bits bits;
    for (std::size_t first = 0, end = 0; first < cells.size(); first = end) {
        // The first cell always equals itself, so each run has at least one cell; the outer loop
        // moves on, and the number below cannot wrap.
        while (end < cells.size() && end - first < longestRun && cells[end] == cells[first])
            ++end;
        SetStateAndNumberToBitArray(bits, segmentBitLength, {cells[first], end - first - 1});
    }
    return bits;
}

Bytes encodeCells(const Bits& cells, int segmentBitLength) {
    Bytes bytes{std::uint8_t(segmentBitLength)};
    const Bits bits = segmentBitLength == plainBits ? cells : segmentsOf(cells, segmentBitLength);
    // Plain cells need no counts, because the reader knows their number from the map's size.
    if (segmentBitLength != plainBits)
        put(bytes, std::int32_t((bits.size() + 7) / 8), std::int32_t(bits.size() / segmentBitLength));
    putBits(bytes, bits);
    return bytes;
}

/// Two bits for each change of state along an axis.
Bits crossingCodes(const VoxelMapData& level, int axis) {
    const IVec2 step(axis == 0, axis == 1);
    Bits codes;
    for (int y = 0; y + step.y < level.mapHeight; ++y) {
        for (int x = 0; x + step.x < level.mapWidth; ++x) {
            Voxel voxel;
            decodeVoxel(level.mapObstacleState[x + y * level.mapWidth], 1, voxel);
            // 0.5 is written as 1, 0 and 1 as 0, 1. Any other crossing becomes 0, 0, which reads
            // back as 0.
            if (voxel.state != level.isFilled(x + step.x, y + step.y))
                codes.insert(codes.end(), {voxel.edge(axis) == 0.5f, voxel.edge(axis) == 1});
        }
    }
    return codes;
}

// The last object of the type wins, and without one the result is `noNode`.
Vec2 nodeOf(const VoxelMapData& level, LevelEditorObjectType type) {
    Vec2 node = VoxelMap::noNode;
    for (const auto& object : level.levelEditorObjectsList)
        node = object->objectType == type ? object->nodePosition : node;
    return node;
}

void putObject(Bytes& bytes, const LevelEditorObject& object) {
    put(bytes, std::uint16_t(object.objectType), object.nodePosition.x, object.nodePosition.y, object.rotation);
    // The reader expects settings by the object's type, not its class, so the two must agree or
    // every later record is misread.
    const auto* generator = dynamic_cast<const LevelEditorRocketGenerator*>(&object);
    if (!generator)
        return;

    // Kept as whole percent, so 0.256 comes back as 0.26. Clamping keeps the value within a byte.
    const auto percent = std::uint8_t(roundToInt(clamp01(generator->initialProgress) * 100));
    put(bytes, generator->generationTime, generator->overallRocketLimit, percent, std::uint8_t(generator->moveMode));
    if (generator->moveMode == FollowRocketScript::MoveMode::Speed)
        put(bytes, generator->moveSpeed);
    else if (generator->moveMode == FollowRocketScript::MoveMode::Force)
        put(bytes, generator->moveForce);
    put(bytes, generator->rotationSpeed, generator->activationDistance);
}

}  // namespace

std::vector<std::uint8_t> SaveLevelLegacy(const VoxelMapData& level) {
    const Vec2 start = nodeOf(level, LevelEditorObjectType::StartPosition);
    const Vec2 landing = nodeOf(level, LevelEditorObjectType::LandingPosition);
    Bytes bytes;
    // The reader expects 32 bytes here: 4 for the version, 2 for each side and 4 for each of the
    // six other numbers.
    put(bytes, ProceduralLevelSerializer::LevelVersion, std::uint16_t(level.mapWidth), std::uint16_t(level.mapHeight),
        level.TileSize, level.CameraScaleToStandart, start.x, start.y, landing.x, landing.y);

    Bits cells;
    for (int y = 0; y < level.mapHeight; ++y)
        for (int x = 0; x < level.mapWidth; ++x)
            cells.push_back(level.isFilled(x, y));
    std::ranges::copy(encodeCells(cells, BestBitSegmentForMapSerialization(cells)), std::back_inserter(bytes));
    for (const int axis : {0, 1})
        putBits(bytes, crossingCodes(level, axis));

    // The count covers all objects. Start and landing are among them although the header has them
    // too, since the reader steps over their records.
    put(bytes, std::int32_t(level.levelEditorObjectsList.size()));
    for (const auto& object : level.levelEditorObjectsList)
        putObject(bytes, *object);
    return bytes;
}

int BestBitSegmentForMapSerialization(const std::vector<bool>& cells) {
    int best = plainBits;
    // Only a strictly shorter result replaces the best, so a tie keeps the smaller size. For 800
    // equal cells, plain bits take 101 bytes and 4-bit segments 59; from 11 bits on, one run is
    // enough and takes 11 bytes, so 11 is chosen.
    for (int length = minBitSegment; length <= maxBitSegment; ++length)
        if (encodeCells(cells, length).size() < encodeCells(cells, best).size())
            best = length;
    return best;
}

// Puts the number's low bits first and the state last: number 5 with state false in four bits is
// 1, 0, 1, 0. Higher bits of the number are dropped, so it has to be below 2 to the power of
// `segmentBitLength` - 1, which `segmentsOf` ensures by its longest run.
void SetStateAndNumberToBitArray(std::vector<bool>& bitArray, int segmentBitLength, Segment segment) {
    for (int bit = 0; bit < segmentBitLength - 1; ++bit)
        bitArray.push_back(DecodeBitFromInt(std::uint32_t(segment.number), bit));
    bitArray.push_back(segment.state);
}

}  // namespace tq::ProceduralLevelSerializerLegacy
