/*
 * Checks the single steps of cave generation on small grids: the path through the rooms, the holes
 * between them, carving and smoothing, and the placing of start, landing and generators. Grids are
 * drawn as text and turned into cells by gridOf, so that a step's result can be compared with a
 * second picture. Several tests run steps in sequence on one grid, where each step works on what
 * the last one left.
 */
#include "editor/generator/CaveCarving.h"
#include "editor/generator/CavePlacement.h"
#include "editor/generator/CaveRegions.h"
#include "editor/generator/CaveSettings.h"
#include "editor/generator/FreePlace.h"
#include "editor/generator/HilbertCurve.h"
#include "platform/base/Random.h"

#include <gmock/gmock.h>

namespace tq {
namespace {

using testing::ElementsAre;
using testing::SizeIs;
using Picture = std::vector<std::string>;

/// The top row first; '#' is wall.
CaveGrid gridOf(const Picture& rows) {
    // The first row sets the width, so the other rows must be at least as long. Grid y counts
    // upwards while the picture runs down: with five rows, y = 0 reads rows[4].
    CaveGrid grid(IVec2(rows[0].size(), rows.size()));
    for (int i = 0; i < grid.cellCount(); ++i)
        grid.set(grid.cellAt(i), rows[rows.size() - 1 - grid.cellAt(i).y][grid.cellAt(i).x] == '#');
    return grid;
}

TEST(RoomPaths, WindThroughMostRoomsByDoorsThatMeet) {
    HilbertCurve curve;
    for (int d = 0; d < 64; ++d)
        EXPECT_EQ(HilbertCurve::xy2d(8, HilbertCurve::d2xy(8, d)), d);
    EXPECT_EQ(HilbertCurve::d2xy(8, 63), IVec2(7, 0));
    EXPECT_FALSE(curve.FindCurvePath(28, 28, 0.8f, 5, 1000, 1));

    for (const IVec2 size : {IVec2(1, 1), IVec2(2, 1), IVec2(3, 2), IVec2(5, 5), IVec2(10, 10)}) {
        const RoomPath path = curve.FindCurvePath(size.x, size.y, 0.8f, 5, 1000, 42).value();
        // At least four fifths of the rooms, written in whole numbers: of 3 × 2 = 6 rooms the path
        // must visit 5.
        EXPECT_GE(path.rooms.size() * 5, std::size_t(size.x * size.y * 4));
        int doors = 0;
        for (const Vector4Bool& room : path.doors)
            doors += int(std::ranges::count(room.ToString(), '1'));
        // A step between two rooms opens one door in each, so 5 rooms in a row have 8 doors and a
        // single room has none. A stray door anywhere in the grid breaks the count.
        EXPECT_EQ(doors, 2 * (std::ssize(path.rooms) - 1));
        for (std::size_t i = 1; i < path.rooms.size(); ++i) {
            // Looks for a side of room i that has an open door and leads to room i - 1. Doors are
            // stored row by row, so the index is x + y × width.
            const auto leadsBack = [&](RoomSide side) {
                const IVec2 room = path.rooms[i];
                return path.doors[room.x + room.y * size.x][side] && room + stepTowards(side) == path.rooms[i - 1];
            };
            EXPECT_TRUE(std::ranges::any_of(roomSides, leadsBack));
        }
    }
}

TEST(RoomHoles, MeetAcrossTheSharedWall) {
    Random random(1);
    const IVec2 size(16, 30);
    const RoomHole up = GenerateHoleLimits(size, RoomSide::up, HolePosition::center, 4, 3, 2, random);
    // Both corners belong to the box. A hole 4 wide in a side of 16 starts at (16 - 4) / 2 = 6 and
    // ends at 9; 3 deep from the top row of 30 covers y 27 to 29.
    EXPECT_EQ(up.cells, (CellBox{{6, 27}, {9, 29}}));
    EXPECT_EQ(GenerateHoleLimitsFromOpposite(size, up).cells, (CellBox{{6, 0}, {9, 2}}));
    const RoomHole left = GenerateHoleLimits(size, RoomSide::left, HolePosition::center, 4, 3, 2, random);
    // The neighbour's hole keeps its place along the wall, y 13 to 16, and moves to the other
    // side, x 13 to 15.
    EXPECT_EQ(GenerateHoleLimitsFromOpposite(size, left).cells, (CellBox{{13, 13}, {15, 16}}));
}

TEST(CaveCarving, SmoothingSparesTheBorderAndTheHoles) {
    const std::array holes{RoomHole{RoomSide::left, {{0, 2}, {1, 2}}}};
    CaveGrid grid = RandomCreateMap({6, 5}, 0, 1, 9, holes);
    EXPECT_EQ(grid, gridOf({"######", "#....#", ".....#", "#....#", "######"}));
    // Corner cells such as (1,1) touch four or more walls and close, while (2,1) touches three and
    // stays open. The border cell (0,1) touches only two walls on the grid and is still kept.
    SmoothMap(grid, 4, 4, 1, holes);
    EXPECT_EQ(grid, gridOf({"######", "##..##", ".....#", "##..##", "######"}));
}

TEST(CaveCarving, SmallRegionsGoAndTheRestAreJoined) {
    CaveGrid grid = gridOf({"############", "#...####..##", "#.#.####..##", "#...#.######", "############"});
    // The one-cell wall at (2,2) is opened and the one-cell hollow at (5,1) is filled, while the
    // hollow of exactly four cells on the right survives.
    removeSmallRegions(grid, 2, 4);
    EXPECT_EQ(grid, gridOf({"############", "#...####..##", "#...####..##", "#...########", "############"}));
    // The tunnel opens (4,2) to (7,2), the shortest gap between the two hollows.
    ConnectClosestRooms(grid, 1, 0);
    EXPECT_EQ(grid, gridOf({"############", "#...####..##", "#.........##", "#...########", "############"}));
    // The line leaves out its end point, (4,2).
    EXPECT_THAT(GetLine({0, 0}, {4, 2}), ElementsAre(IVec2(0, 0), IVec2(1, 1), IVec2(2, 1), IVec2(3, 2)));

    CaveGrid noise = RandomCreateMap({40, 40}, 70, 2, 5, {});
    ASSERT_GT(GetRegions(noise, false).size(), 20U);
    ConnectClosestRooms(noise, 2, 0);
    EXPECT_THAT(GetRegions(noise, false), SizeIs(1));
}

TEST(CaveCarving, WideningRemovesCornerContactsAndLooseWalls) {
    const Picture before{"........", "..#.....", ".#...##.", "........", ".....##.", "........"};
    CaveGrid grid = gridOf(before);
    // The wall at (1,3) touches (2,4) only by a corner and goes. The two pairs of walls on the
    // right, with one open row between them, stay until the second call passes 2 in place of 1.
    WidenNarrowPassages(grid, 1, 1);
    EXPECT_EQ(grid, gridOf({"........", "..#.....", ".....##.", "........", ".....##.", "........"}));
    WidenNarrowPassages(grid, 1, 2);
    EXPECT_EQ(grid, gridOf({"........", "..#.....", "........", "........", ".....##.", "........"}));
}

TEST(CavePlacement, TheLandingSitsOnSolidGroundFarAlongTheCave) {
    CaveGrid room = RandomCreateMap({20, 12}, 0, 2, 0, {});
    EXPECT_EQ(SetStartPosition(room, {2, 9}, false), IVec2(4, 6));
    // The border is two thick, so y = 1 lies inside the floor. The landing cuts three cells, x 14
    // to 16, out of it and keeps solid wall beneath.
    EXPECT_EQ(SetLandingPosition(room, {2, 9}, true), IVec2(15, 1));
    EXPECT_TRUE(room.isOpen({14, 1}) && room.isOpen({16, 1}) && room.isWall({17, 1}) && room.isWall({15, 0}));
    // The 3 by 3 box around (15,2) reaches down to y = 1, so it fits only thanks to the cells just
    // cut for the landing.
    EXPECT_EQ(FindBestFreePlaceForObject(room, {{-1, -1}, {1, 1}}), IVec2(15, 2));

    std::vector<IVec2> ring;
    NeighborsPerimeterDoAction(room, {0, 0}, 1, [&](IVec2 cell) { ring.push_back(cell); });
    // Cells outside the grid are skipped: a corner has three neighbours instead of eight, visited
    // clockwise from the one above.
    EXPECT_THAT(ring, ElementsAre(IVec2(0, 1), IVec2(1, 1), IVec2(1, 0)));
}

TEST(CavePlacement, GeneratorsFaceOpenSpaceAwayFromTheLanding) {
    const CaveGrid room = RandomCreateMap({30, 30}, 0, 2, 0, {});
    CaveSettings settings;
    settings.rocketGeneratorDifficultyCurve = Curve::constant(8);
    const IVec2 offset(60, 30);
    const IVec2 landing = offset + IVec2(15, 1);
    Random colors(1);
    const auto generators = SetProcedurallyRocketGenerators(room, offset, landing, 5, settings, colors);
    EXPECT_GT(generators.size(), 40U);
    for (const auto& generator : generators) {
        // Generators carry positions in the whole map, so the room's offset is taken off before
        // its cells are looked up.
        const IVec2 cell = IVec2(generator->nodePosition) - offset;
        EXPECT_TRUE(room.isWall(cell));
        // A generator faces along its rotation plus 90 degrees. Rounding that direction gives the
        // neighbouring cell, which must be open for a rocket to leave.
        EXPECT_TRUE(room.isOpen(cell + IVec2(glm::round(directionOf(generator->rotation + 90)))));
        EXPECT_GT(glm::distance(generator->nodePosition, Vec2(landing)), 7);
    }
}

}  // namespace
}  // namespace tq
