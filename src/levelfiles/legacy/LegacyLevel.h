#pragma once

#include "levelfiles/legacy/ByteReader.h"
#include "terrain/voxel/VoxelMapData.h"

namespace tq {

/// A level in the binary form that came before level documents. See docs/file-formats.md.
/// Its three parts follow each other in the stream, and each throws when the stream is damaged.
struct LegacyLevel {
    int width = 0;
    int height = 0;
    float tileSize = 0;
    float cameraScale = 0;
    Vec2 start;
    Vec2 landing;
    std::vector<std::uint8_t> voxels;  ///< As the byte map of `VoxelMapData`.
    LevelEditorObjectList generators;

    void readHeader(ByteReader& reader);

    /// Check the size first: runs can describe any number of voxels in no bytes at all.
    void readTerrain(ByteReader& reader);
    void readObjects(ByteReader& reader);
};

}  // namespace tq
