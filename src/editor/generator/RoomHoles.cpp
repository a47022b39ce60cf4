/*
 * Works out which cells of a room an opening in its wall takes up, and mirrors that opening for
 * the room on the other side. Both functions split the box into an axis along the wall and one
 * through it, so one formula serves all four sides.
 */
#include "editor/generator/RoomHoles.h"

#include "platform/base/EnumNames.h"
#include "platform/base/Error.h"
#include "platform/base/Random.h"

namespace tq {
namespace {

/// The axis on which one passes through the wall of that side.
int axisThrough(RoomSide side) {
    return stepTowards(side).x != 0 ? 0 : 1;
}

int placeAlongWall(int wallLength, HolePosition holePosition, int holeWidth, int border, Random& random) {
    switch (holePosition) {
    // Ignores the border and draws nothing from `random`. A hole of 4 in a wall of 10 starts at 5
    // - 2 = 3.
    case HolePosition::center: return wallLength / 2 - holeWidth / 2;
    case HolePosition::random: return random.Next(border, wallLength - holeWidth - border);
    }
    fail("holePosition: {}", enumName(holePosition));
}

}  // namespace

RoomHole GenerateHoleLimits(IVec2 roomSize, RoomSide side, HolePosition holePosition, int holeWidth, int holeHeight,
                            int border, Random& pseudoRandom) {
    const int through = axisThrough(side);
    const int along = 1 - through;
    CellBox cells;
    cells.min[along] = placeAlongWall(roomSize[along], holePosition, holeWidth, border, pseudoRandom);
    cells.max[along] = cells.min[along] + holeWidth - 1;
    // Limits are inclusive. In a room 8 high, a hole 2 deep takes rows 6 to 7 on the upper side
    // and 0 to 1 on the lower.
    cells.min[through] = stepTowards(side)[through] > 0 ? roomSize[through] - holeHeight : 0;
    cells.max[through] = cells.min[through] + holeHeight - 1;
    return {side, cells};
}

RoomHole GenerateHoleLimitsFromOpposite(IVec2 roomSize, const RoomHole& hole) {
    const int through = axisThrough(hole.roomSide);
    CellBox cells = hole.cells;
    // Only the axis through the wall is mirrored, with both rooms taken to be of one size: rows 6
    // to 7 of 8 become 0 to 1.
    cells.min[through] = roomSize[through] - 1 - hole.cells.max[through];
    cells.max[through] = roomSize[through] - 1 - hole.cells.min[through];
    return {facing(hole.roomSide), cells};
}

}  // namespace tq
