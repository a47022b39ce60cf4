#pragma once

#include "editor/objects/LevelEditorRocketGenerator.h"
#include "levelfiles/util/Base64.h"
#include "terrain/voxel/VoxelMapData.h"

namespace tq {

/// 30 by 20 voxels of size 4 with a floor two voxels thick, a start, a landing and a blue generator.
VoxelMapData sampleLevel();

std::shared_ptr<LevelEditorRocketGenerator> sampleGenerator(LevelEditorObjectType color, Vec2 node);
std::string levelText(VoxelMapData level, const std::string& name = "");

/// What lies between the tags of the first element of that name.
std::string elementText(const std::string& xml, const std::string& element);
std::string withElementText(const std::string& xml, const std::string& element, const std::string& text);

/// The XML inside a level's object block.
std::string objectsXml(const std::string& level);
std::string withObjectsXml(const std::string& level, const std::string& xml);

/// Builds a level in the legacy binary form, field by field.
struct LegacyStream {
    Bytes bytes;

    template <class... Numbers>
    LegacyStream& put(Numbers... numbers) {
        ((void)std::copy_n(reinterpret_cast<const std::uint8_t*>(&numbers), sizeof numbers, std::back_inserter(bytes)),
         ...);
        return *this;
    }

    std::string file() const { return {bytes.begin(), bytes.end()}; }
    std::string text() const { return "0001" + packBytes(bytes); }

    /// Tile size 9, camera scale 1.5, the landing at (7, 2).
    static LegacyStream header(int version, IVec2 size = {10, 10}, Vec2 start = {3, 5});

    /// 10 by 10, with the cells 0 to 5 filled. The crossing to the right of them lies at the far corner; those above
    /// them at 0, 0.5, 1, 0.5, 0.5 and 0. Version 1 has a red and a black generator.
    static LegacyStream sample(int version, bool asRuns);
};

}  // namespace tq
