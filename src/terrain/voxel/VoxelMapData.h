#pragma once

#include "editor/objects/LevelEditorObject.h"

#include <cstdint>

namespace tq {

struct Voxel;

/// An editor level as plain data: what a level file holds. See docs/file-formats.md.
class VoxelMapData : public ISaveable {
public:
    int mapWidth = 0;
    int mapHeight = 0;
    float TileSize = 0;
    float CameraScaleToStandart = 0;
    std::vector<std::uint8_t> mapObstacleState;    ///< A byte for each voxel, row by row from the bottom.
    LevelEditorObjectList levelEditorObjectsList;  ///< An entry that could not be read is null.

    bool has(LevelEditorObjectType type) const;
    bool isFilled(int x, int y) const;

    /// Throws unless the byte map is whole, every object is what its type says, and the physics can take every number.
    void requireSound() const;

    void SaveLoad() override;
};

/// The byte of a voxel whose crossings lie at these shares of the way to its right and upper neighbour.
std::uint8_t encodeVoxel(bool filled, Vec2 crossings = Vec2(0.5f));
void decodeVoxel(std::uint8_t byte, float voxelSize, Voxel& voxel);

}  // namespace tq
