/*
 * Converts between node coordinates and world positions on a grid centred on the map's object. The
 * way to the world takes the grid's size from the caller, while the way back uses the map's own
 * size, so they undo each other only when both sizes agree.
 */
#include "terrain/voxel/VoxelMap.h"

namespace tq {
namespace {

// Nodes count from 0: a width of 5 has its middle at 2, a width of 4 at 1.5.
Vec2 middleNode(int width, int height) {
    return Vec2(width - 1, height - 1) * 0.5f;
}

}  // namespace

Vec3 VoxelMap::NodeCoordToLocalTransformPosition(float x, float y, int width, int height) const {
    return object().position() + Vec3((Vec2(x, y) - middleNode(width, height)) * voxelSize, 0);
}

Vec3 VoxelMap::NodeCoordIntToLocalTransformPosition(int x, int y, int width, int height) const {
    return NodeCoordToLocalTransformPosition(float(x), float(y), width, height);
}

Vec3 VoxelMap::NodeCoordToLocalTransformPosition(int x, int y, int width, int height, int roomX, int roomY, int roomsX,
                                                 int roomsY) const {
    // In rooms 10 wide, node 3 of room 2 is node 23 overall.
    return NodeCoordIntToLocalTransformPosition(x + width * roomX, y + height * roomY, width * roomsX, height * roomsY);
}

Vec2 VoxelMap::GlobalPositionToNodeCoord(Vec3 position) const {
    return (Vec2(position) - object().position2D()) / voxelSize + middleNode(mapWidth, mapHeight);
}

Vec2 VoxelMap::ClampCoordsInGlobalMap(Vec2 coords) const {
    return {clampTo(coords.x, 0.f, float(mapWidth - 1)), clampTo(coords.y, 0.f, float(mapHeight - 1))};
}

bool VoxelMap::CheckIfNodeCoordInsideGlobalMap(Vec2 nodeCoords) const {
    return Rect{{}, Vec2(mapWidth - 1, mapHeight - 1)}.contains(nodeCoords);
}

}  // namespace tq
