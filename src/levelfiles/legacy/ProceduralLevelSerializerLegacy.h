#pragma once

#include "levelfiles/legacy/ByteReader.h"

#include <string_view>
#include <vector>

namespace tq {
class VoxelMap;
class VoxelMapData;
enum class ScreenType;
}  // namespace tq

/// Opens levels in the forms that the game no longer writes. A refusal with a message of its own gives false;
/// a damaged level throws. Either way the map stays as it was.
namespace tq::ProceduralLevelSerializerLegacy {

bool loadText(std::string_view text, ScreenType screenType, VoxelMap& map);
bool loadBytes(std::span<const std::uint8_t> bytes, ScreenType screenType, VoxelMap& map);

/// The reader stands after the version. `MapSizeLimit` is the longest side allowed.
bool LoadLevelVersion0(ByteReader& reader, ScreenType screenType, int MapSizeLimit, VoxelMap& map);
bool LoadLevelVersion1(ByteReader& reader, ScreenType screenType, int MapSizeLimit, VoxelMap& map);

/// The segment size that stands for one plain bit a cell.
constexpr int plainBits = 1;

/// A run of `number` + 1 cells.
struct Segment {
    bool state = false;
    std::size_t number = 0;
};

/// The segment that starts at bit `arrayShift`.
Segment ReadStateAndNumberToBitArray(std::span<const std::uint8_t> bitArray, int segmentBitLength,
                                     std::size_t arrayShift);

// The way back, which no save of the game takes: ProceduralLevelSerializerLegacyWriter.cpp

constexpr int minBitSegment = 4;
constexpr int maxBitSegment = 16;

/// A byte stream of version 1. It has no place for the angles of the start and of the generation places.
std::vector<std::uint8_t> SaveLevelLegacy(const VoxelMapData& level);

/// The segment size that holds these cells in the fewest bytes, or `plainBits`.
int BestBitSegmentForMapSerialization(const std::vector<bool>& cells);

/// Appends a segment.
void SetStateAndNumberToBitArray(std::vector<bool>& bitArray, int segmentBitLength, Segment segment);

// Bit 0 is the lowest.

constexpr bool DecodeBitFromInt(std::uint32_t variable, unsigned shift) {
    return (variable >> shift & 1U) != 0;
}

constexpr std::uint32_t EncodeOneBitToInt(std::uint32_t variable, unsigned shift) {
    return variable | 1U << shift;
}

constexpr bool DecodeBitFromByte(std::uint8_t variable, unsigned shift) {
    return DecodeBitFromInt(variable, shift);
}

constexpr std::uint8_t EncodeOneBitToByte(std::uint8_t variable, unsigned shift) {
    return static_cast<std::uint8_t>(EncodeOneBitToInt(variable, shift));
}

}  // namespace tq::ProceduralLevelSerializerLegacy
