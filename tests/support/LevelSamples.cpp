/*
 * Builds small levels with known contents, as live data, as XML text and as bytes of the legacy
 * binary form. The XML helpers locate an element through one shared search, and the object block
 * is unpacked and packed by mirrored steps, so a test can take the objects out, edit them and put
 * them back. The binary samples begin with the header and append to it, so the order and type of
 * the arguments are the layout.
 */
#include "support/LevelSamples.h"

#include "levelfiles/SaveLoadLevelXml.h"
#include "levelfiles/util/Utf16.h"

namespace tq {
namespace {

std::pair<std::size_t, std::size_t> elementSpan(const std::string& xml, const std::string& element) {
    // The tag is matched whole, so an element with attributes is not found. With a four-letter
    // name opening at 0, the text begins at 0 + 4 + 2 = 6, the 2 being the angle brackets.
    const std::size_t open = xml.find("<" + element + ">");
    const std::size_t close = xml.find("</" + element + ">", open);
    // One check covers both tags: without an opening tag the second search starts at npos and
    // finds nothing either.
    if (close == std::string::npos)
        fail("there is no element {}", element);
    const std::size_t begin = open + element.size() + 2;
    return {begin, close - begin};
}

}  // namespace

VoxelMapData sampleLevel() {
    using enum LevelEditorObjectType;
    VoxelMapData level;
    level.mapWidth = 30;
    level.mapHeight = 20;
    level.TileSize = 4;
    level.CameraScaleToStandart = 1.2f;
    // Cells go row by row from the floor up, so the first 60 of the 600 are solid.
    for (int i = 0; i < level.mapWidth * level.mapHeight; ++i)
        level.mapObstacleState.push_back(encodeVoxel(i < 2 * level.mapWidth));
    level.levelEditorObjectsList = {std::make_shared<LevelEditorObject>(StartPosition, Vec2(5, 2.5f)),
                                    std::make_shared<LevelEditorObject>(LandingPosition, Vec2(25, 2)),
                                    sampleGenerator(RocketGeneratorBlue, {20, 15})};
    return level;
}

std::shared_ptr<LevelEditorRocketGenerator> sampleGenerator(LevelEditorObjectType color, Vec2 node) {
    const RocketGeneratorSettings settings{2.5f, 3, 0.25f, FollowRocketScript::MoveMode::Force, 450, 9, 1.5f, 30};
    return std::make_shared<LevelEditorRocketGenerator>(color, settings, node, 90, 15);
}

std::string levelText(VoxelMapData level, const std::string& name) {
    return SaveLoadLevelXml::SaveLevelToString(level, 1, name);
}

std::string elementText(const std::string& xml, const std::string& element) {
    const auto [begin, length] = elementSpan(xml, element);
    return xml.substr(begin, length);
}

std::string withElementText(const std::string& xml, const std::string& element, const std::string& text) {
    const auto [begin, length] = elementSpan(xml, element);
    return std::string(xml).replace(begin, length, text);
}

std::string objectsXml(const std::string& level) {
    return fromUtf16Bytes(unpackBytes(elementText(level, "ObjCompr")));
}

std::string withObjectsXml(const std::string& level, const std::string& xml) {
    return withElementText(level, "ObjCompr", packBytes(toUtf16Bytes(xml)));
}

LegacyStream LegacyStream::header(int version, IVec2 size, Vec2 start) {
    return LegacyStream().put(version, std::uint16_t(size.x), std::uint16_t(size.y), 9.f, 1.5f, start.x, start.y, 7.f,
                              2.f);
}

// Without runs each cell takes one bit: 100 cells need 13 bytes, which are the one with six bits
// set and three zero ints.
LegacyStream LegacyStream::sample(int version, bool asRuns) {
    using Byte = std::uint8_t;
    using Type = std::uint16_t;
    LegacyStream stream = header(version);
    if (asRuns)
        stream.put(Byte{4}, 1, 2, Byte{0b0011'1101});  // Six solid cells, then four empty ones.
    else
        stream.put(Byte{1}, Byte{0b11'1111}, 0, 0, 0);
    // Each crossing takes two bits, lowest first: 0xE4 holds 0, 1, 2, 3 and the last byte 1, 0, so
    // codes 1 and 3 both give 0.5.
    stream.put(Byte{0b10}, Byte{0xE4}, Byte{0b00'01});
    if (version == 1) {
        // Three records follow the count. A cast sets the width written: Type takes two bytes,
        // Byte one, a bare 3 a whole int.
        stream.put(3, Type{0}, 8.f, 8.f, 90.f, 2.5f, 3, Byte{40}, Byte{0}, 9.f, 1.5f, 30.f);
        stream.put(Type{4}, 1.f, 1.f, 0.f);
        stream.put(Type{3}, 1.f, 8.f, 0.f, 4.f, 9999999, Byte{0}, Byte{2}, 2.f, 9999999.f);
    }
    return stream;
}

}  // namespace tq
