/*
 * Opens a legacy level from text or bytes. `loadText` strips the version in front of the text and
 * unpacks the rest for `loadBytes`, which picks a reader by the version inside the stream. Both
 * versions run through the same `load`, and differ in whether objects follow the terrain and in
 * what is thrown for a level that cannot be played. `load` decodes into a level of its own and
 * gives it to the map as its last step.
 */
#include "levelfiles/legacy/ProceduralLevelSerializerLegacy.h"

#include "core/L.h"
#include "core/ScreenType.h"
#include "levelfiles/LevelErrors.h"
#include "levelfiles/ProceduralLevelSerializer.h"
#include "levelfiles/legacy/LegacyLevel.h"
#include "levelfiles/util/Base64.h"
#include "levelfiles/util/ParseStringUtility.h"
#include "terrain/voxel/VoxelMap.h"

namespace tq::ProceduralLevelSerializerLegacy {
namespace {

constexpr int maxMapSide = 1000;
constexpr int maxSegmentBits = 32;
constexpr int unreadableVersion = -1;

// Characters that are no number give -1, so that the text is reported as an unknown version and
// not as a damaged level.
int parseTextVersion(std::string_view digits) {
    try {
        return ParseStringUtility::FromString<int>(digits);
    } catch (const Error&) {
        return unreadableVersion;
    }
}

/// A level that opens must be one that the editor can save, so the editor's limits hold here too.
bool checkSize(const LegacyLevel& level, int sideLimit, const VoxelMap& map) {
    const bool empty = level.width == 0 || level.height == 0;
    // The order matters: the map is asked only about sides that are within the limit and not zero.
    const bool tooLarge = level.width > sideLimit || level.height > sideLimit ||
                          (!empty && map.exceedsSizeLimits(level.width, level.height));
    if (empty || tooLarge)
        showLevelRefusal(empty ? L::mapSizeIsInadequate : L::mapSizeIsTooLarge);
    return !empty && !tooLarge;
}

/// `NotPlayable` is thrown for a level without start or landing that is opened for play.
template <class NotPlayable>
bool load(ByteReader& reader, bool hasObjects, ScreenType screenType, int sideLimit, VoxelMap& map) {
    LegacyLevel level;
    level.readHeader(reader);
    if (!checkSize(level, sideLimit, map))
        return false;

    const Rect area{{}, Vec2(level.width, level.height)};
    const bool playable = area.contains(level.start) && area.contains(level.landing);
    // Only the play screen needs both places; elsewhere the level opens without them. The header
    // is enough to decide this, so no terrain is decoded for a level that is refused.
    if (screenType == ScreenType::EditorGeneratorPlayScreen && !playable) {
        showLevelRefusal(L::startOrLandingPositionsAreNotSet);
        throw NotPlayable("Start or landing positions are not set");
    }

    level.readTerrain(reader);
    if (hasObjects)
        level.readObjects(reader);
    // Everything that can throw while decoding lies before this call, which is what keeps the open
    // map intact.
    map.CreateMapFromData(level, screenType);
    return true;
}

}  // namespace

bool loadText(std::string_view text, ScreenType screenType, VoxelMap& map) {
    constexpr std::string_view newest = ProceduralLevelSerializer::LevelVersionTextVersion;
    // Without this check, `substr` below would throw `std::out_of_range` for a text shorter than
    // the version.
    if (text.size() < newest.size())
        fail("The text is too short to be a level");
    const int version = parseTextVersion(text.substr(0, newest.size()));
    // -1 needs its own test, since it is not above the newest version.
    if (version == unreadableVersion || version > parseTextVersion(newest)) {
        showUnknownLevelVersion(version);
        return false;
    }
    return loadBytes(unpackBytes(text.substr(newest.size())), screenType, map);
}

bool loadBytes(std::span<const std::uint8_t> bytes, ScreenType screenType, VoxelMap& map) {
    ByteReader reader(bytes);
    const auto version = reader.read<std::int32_t>();
    if (version == ProceduralLevelSerializer::LevelVersion)
        return LoadLevelVersion1(reader, screenType, maxMapSide, map);
    if (version == 0)
        return LoadLevelVersion0(reader, screenType, maxMapSide, map);
    showUnknownLevelVersion(version);
    return false;
}

// Reads no objects, so the map gets no generators from version 0.
bool LoadLevelVersion0(ByteReader& reader, ScreenType screenType, int MapSizeLimit, VoxelMap& map) {
    return load<Error>(reader, false, screenType, MapSizeLimit, map);
}

bool LoadLevelVersion1(ByteReader& reader, ScreenType screenType, int MapSizeLimit, VoxelMap& map) {
    return load<StartOrLandingPositionsNotSetException>(reader, true, screenType, MapSizeLimit, map);
}

Segment ReadStateAndNumberToBitArray(std::span<const std::uint8_t> bitArray, int segmentBitLength,
                                     std::size_t arrayShift) {
    if (segmentBitLength < 1 || segmentBitLength > maxSegmentBits)
        fail("Segments of {} bits cannot be read", segmentBitLength);
    // The state is the last bit of a segment, after the number with its lowest bit first. The four
    // bits 0, 1, 0, 1 are number 2 and state true: three filled cells. As the other bits lie
    // before the state bit, checking that one against the end covers them all.
    const std::size_t stateBit = arrayShift + segmentBitLength - 1;
    if (stateBit / 8 >= bitArray.size())
        fail("A segment reaches past the end of its bytes");

    const auto bit = [&](std::size_t i) { return DecodeBitFromByte(bitArray[i / 8], i % 8); };
    Segment segment{bit(stateBit)};
    for (std::size_t i = arrayShift; i < stateBit; ++i)
        segment.number |= std::size_t{bit(i)} << (i - arrayShift);
    return segment;
}

}  // namespace tq::ProceduralLevelSerializerLegacy
