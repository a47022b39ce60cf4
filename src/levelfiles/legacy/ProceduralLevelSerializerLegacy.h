#pragma once

#include "levelfiles/legacy/ByteReader.h"

#include <string_view>

namespace tq {
class VoxelMap;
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

/// A run of `number` + 1 cells.
struct Segment {
    bool state = false;
    std::size_t number = 0;
};

/// The segment that starts at bit `arrayShift`.
Segment ReadStateAndNumberToBitArray(std::span<const std::uint8_t> bitArray, int segmentBitLength,
                                     std::size_t arrayShift);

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
