/*
 * Decodes the parts of a legacy level stream in the order header, terrain, objects, each starting
 * where the one before left the reader. Terrain arrives as filled or empty cells, followed by
 * crossings for just those neighbours that differ, and ends up as one voxel byte a cell. Of the
 * objects only generators are kept. Nothing in the stream marks where a field begins, so a single
 * read of the wrong width shifts all that follows.
 */
#include "levelfiles/legacy/LegacyLevel.h"

#include "editor/objects/LevelEditorRocketGenerator.h"
#include "levelfiles/legacy/ProceduralLevelSerializerLegacy.h"
#include "platform/base/EnumNames.h"

namespace tq {
namespace {

using namespace ProceduralLevelSerializerLegacy;

constexpr int maxObjectCount = 999999;

Vec2 readPoint(ByteReader& reader) {
    const auto x = reader.read<float>();
    return {x, reader.read<float>()};
}

// Cells follow each other without padding between rows, lowest bit first. Ten cells take (10 + 7)
// / 8 = 2 bytes, and the last six bits are ignored.
std::vector<bool> readPlainCells(ByteReader& reader, std::size_t count) {
    const auto bits = reader.take((count + 7) / 8);
    std::vector<bool> cells(count);
    for (std::size_t i = 0; i < count; ++i)
        cells[i] = DecodeBitFromByte(bits[i / 8], i % 8);
    return cells;
}

std::vector<bool> readRunsOfCells(ByteReader& reader, std::size_t count, int segmentBitLength) {
    const auto byteCount = reader.read<std::uint32_t>();
    const auto segmentCount = reader.read<std::int32_t>();
    // Taking the whole block first moves the reader on to the crossings, however many of its bits
    // the segments use, and keeps a segment from reaching into them.
    const auto bits = reader.take(byteCount);
    std::vector<bool> cells;
    for (int i = 0; i < segmentCount; ++i) {
        const Segment run = ReadStateAndNumberToBitArray(bits, segmentBitLength, std::size_t(i) * segmentBitLength);
        // A run covers `number` + 1 cells, hence >= here. With 10 cells and 7 of them read, a
        // number of 2 just fits and 3 is refused. Once all cells are there, any further run fails.
        if (run.number >= count - cells.size())
            fail("A run reaches past the last cell");
        cells.insert(cells.end(), run.number + 1, run.state);
    }
    // Cells after the last run are empty.
    cells.resize(count);
    return cells;
}

/// For each cell, its crossing towards the next one in the direction `step`. Only changes of state have one stored.
std::vector<float> readCrossings(ByteReader& reader, const std::vector<bool>& cells, IVec2 size, IVec2 step) {
    std::vector<float> crossings(cells.size(), 0.5f);
    std::uint8_t codes = 0;
    unsigned shift = 0;
    for (int y = 0; y + step.y < size.y; ++y) {
        for (int x = 0; x + step.x < size.x; ++x) {
            const int cell = x + y * size.x;
            // Equal neighbours have no code in the stream, so the cells must be complete before
            // the crossings can be read.
            if (cells[cell] == cells[cell + step.x + step.y * size.x])
                continue;
            // Four codes share a byte, and the next byte is taken only when a code needs it. A map
            // without changes therefore reads none, and the unused bits of the last byte are
            // dropped.
            if (shift == 0)
                codes = reader.read<std::uint8_t>();
            // A set first bit leaves the crossing at 0.5; otherwise the second bit chooses 1 or 0.
            // The byte 0b00001001 holds 0.5, 1, 0 and 0.
            if (!DecodeBitFromByte(codes, shift))
                crossings[cell] = DecodeBitFromByte(codes, shift + 1) ? 1 : 0;
            shift = (shift + 2) % 8;
        }
    }
    return crossings;
}

RocketGeneratorSettings readGeneratorSettings(ByteReader& reader) {
    using MoveMode = FollowRocketScript::MoveMode;
    RocketGeneratorSettings settings;
    settings.generationTime = reader.read<float>();
    settings.overallRocketLimit = reader.read<std::int32_t>();
    settings.initialProgress = float(reader.read<std::uint8_t>()) / 100;
    settings.moveMode = MoveMode(reader.read<std::uint8_t>());
    // The mode decides whether a speed, a force or neither follows, so the settings take 22 bytes
    // or 18.
    if (settings.moveMode == MoveMode::Speed)
        settings.moveSpeed = reader.read<float>();
    else if (settings.moveMode == MoveMode::Force)
        settings.moveForce = reader.read<float>();
    settings.rotationSpeed = reader.read<float>();
    settings.activationDistance = reader.read<float>();
    return settings;
}

}  // namespace

void LegacyLevel::readHeader(ByteReader& reader) {
    width = reader.read<std::uint16_t>();
    height = reader.read<std::uint16_t>();
    tileSize = reader.read<float>();
    cameraScale = reader.read<float>();
    start = readPoint(reader);
    landing = readPoint(reader);
}

void LegacyLevel::readTerrain(ByteReader& reader) {
    const std::size_t count = std::size_t(width) * height;
    const int segmentBitLength = reader.read<std::uint8_t>();
    const std::vector<bool> cells = segmentBitLength == plainBits ? readPlainCells(reader, count)
                                                                  : readRunsOfCells(reader, count, segmentBitLength);
    // All x crossings come before the y crossings, and each set starts on a new byte.
    const std::vector<float> xEdges = readCrossings(reader, cells, {width, height}, {1, 0});
    const std::vector<float> yEdges = readCrossings(reader, cells, {width, height}, {0, 1});
    voxels.resize(count);
    for (std::size_t i = 0; i < count; ++i)
        voxels[i] = encodeVoxel(cells[i], {xEdges[i], yEdges[i]});
}

void LegacyLevel::readObjects(ByteReader& reader) {
    const auto count = reader.read<std::int32_t>();
    // Too large a count is no error: the level just gets no generators. A negative one ends the
    // same way, as the loop does not run.
    if (count > maxObjectCount)
        return;
    for (int i = 0; i < count; ++i) {
        const auto type = LevelEditorObjectType(reader.read<std::uint16_t>());
        const Vec2 node = readPoint(reader);
        const auto rotation = reader.read<float>();
        // Only generators have settings after these 14 bytes. The length of an unknown type's
        // record cannot be told, so reading cannot go on past it.
        if (!isNamedValue(type))
            fail("objectType: {}", enumName(type));
        // The header's start and landing hold over their records.
        if (isGeneratorType(type))
            generators.push_back(
                std::make_shared<LevelEditorRocketGenerator>(type, readGeneratorSettings(reader), node, rotation));
    }
}

}  // namespace tq
