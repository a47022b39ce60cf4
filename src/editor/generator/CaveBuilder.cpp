/*
 * Builds a level's voxel map from a path through a grid of rooms. Each room on the path is carved
 * separately, with openings that match its neighbours', then the start and landing are placed, the
 * rooms are copied into one map and the objects are added. Openings and end points draw on one
 * seeded generator in turn, so changing the order of those steps changes the level that a seed
 * gives.
 */
#include "editor/generator/CaveBuilder.h"

#include "editor/generator/CaveCarving.h"
#include "editor/generator/CavePlacement.h"
#include "editor/generator/CaveRegions.h"
#include "editor/generator/CaveSettings.h"
#include "levelfiles/SlotId.h"
#include "platform/base/Random.h"

namespace tq {
namespace {

/// Widening may thin a room's border down to this.
constexpr int wideningBorder = 1;

struct CaveRoom {
    IVec2 place;  ///< In the grid of rooms.
    int seed = 0;
    std::vector<RoomHole> holes;
    CaveGrid cells;

    IVec2 offset() const { return place * cells.size(); }
    // The middle of the first opening. The room must have at least one, since `front` of an empty
    // vector is undefined.
    IVec2 firstOpening() const { return (holes.front().cells.min + holes.front().cells.max) / 2; }
};

// Small regions go first, so that passages are not dug to rooms that are about to vanish.
void ProcessMap(CaveGrid& grid, const CaveSettings& settings, bool connectSurvivingRooms) {
    if (settings.ProcessRemovingSmallRegions)
        removeSmallRegions(grid, settings.wallThresholdSize, settings.roomThresholdSize);
    if (connectSurvivingRooms)
        ConnectClosestRooms(grid, settings.RoomBorderWidth, settings.PassageWidthRadius);
}

CaveGrid carve(const CaveSettings& settings, int seed, std::span<const RoomHole> holes) {
    const int border = settings.RoomBorderWidth;
    CaveGrid grid = RandomCreateMap({settings.roomResolutionX, settings.roomResolutionY}, settings.randomFillPercent,
                                    border, seed, holes);
    for (int step = 0; step < settings.SmoothingSteps; ++step)
        SmoothMap(grid, settings.SmoothLimEmpty, settings.SmoothLimFull, border, holes);
    ProcessMap(grid, settings, settings.ConnectSurvivingRooms);

    for (int step = 0; step < settings.WidenPassagesSteps; ++step)
        WidenNarrowPassages(grid, wideningBorder, settings.MinPassageWidth);
    // Widening alters the grid after the first cleanup, so small regions are removed once more,
    // this time without joining rooms.
    if (settings.WidenPassagesSteps > 0)
        ProcessMap(grid, settings, false);
    return grid;
}

IVec2 drawCornerOrEdgeCell(IVec2 size, Random& random) {
    const IVec2 last = size - 1;
    // Four of the eight draws are exact corners and the other four a random cell along one edge,
    // so corners turn up at least half of the time.
    switch (random.Next(0, 8)) {
    case 0: return {0, last.y};
    case 1: return last;
    case 2: return {0, 0};
    case 3: return {last.x, 0};
    case 4: return {random.Next(0, size.x), last.y};
    case 5: return {random.Next(0, size.x), 0};
    case 6: return {last.x, random.Next(0, size.y)};
    default: return {0, random.Next(0, size.y)};
    }
}

/// `cell` itself when the room has no open cell.
IVec2 nearestOpenCell(const CaveGrid& grid, IVec2 cell) {
    IVec2 nearest = cell;
    // Searches in growing rings around `cell` and stops after the first ring with an open cell;
    // within that ring the last one visited wins. In a room of 60 by 40 the radius goes up to 59,
    // enough to span it from any cell.
    for (int radius = 1; grid.isWall(nearest) && radius < std::max(grid.size().x, grid.size().y); ++radius)
        NeighborsPerimeterDoAction(grid, cell, radius,
                                   [&](IVec2 next) { nearest = grid.isOpen(next) ? next : nearest; });
    return nearest;
}

// Good for one build, as rooms are only ever added. It keeps references to the settings and the
// path, so both must outlive it.
class CaveBuilder {
public:
    CaveBuilder(const CaveSettings& settings, IVec2 roomCounts, const RoomPath& path)
        : settings_(settings), roomSize_(settings.roomResolutionX, settings.roomResolutionY), roomCounts_(roomCounts),
          path_(path), random_(slotIdHash(settings.seed)) {}

    VoxelMapData build(Random& colorRandom) {
        carveRooms();
        placeStartAndLanding();

        VoxelMapData level = terrain();
        LevelEditorObjectList& objects = level.levelEditorObjectsList;
        objects.push_back(std::make_shared<LevelEditorObject>(LevelEditorObjectType::LandingPosition, landing_));
        objects.push_back(std::make_shared<LevelEditorObject>(LevelEditorObjectType::StartPosition, start_));
        // Generators are given the landing position, so they come after placement. Below
        // difficulty 1 the caller's `colorRandom` is left untouched.
        if (settings_.rocketGeneratorDifficulty >= 1)
            for (const CaveRoom& room : rooms_)
                std::ranges::move(SetProcedurallyRocketGenerators(room.cells, room.offset(), landing_, room.seed,
                                                                  settings_, colorRandom),
                                  std::back_inserter(objects));
        return level;
    }

private:
    // Null means not on the path or not carved yet. The pointer holds only until the next room is
    // added, as growth of the vector moves the rooms.
    CaveRoom* findRoom(IVec2 place) {
        const auto found = std::ranges::find(rooms_, place, &CaveRoom::place);
        return found == rooms_.end() ? nullptr : &*found;
    }

    void carveRooms() {
        auto roomSeed = static_cast<std::uint32_t>(slotIdHash(settings_.seed));
        for (int x = 0; x < roomCounts_.x; ++x) {
            for (int y = 0; y < roomCounts_.y; ++y) {
                if (std::ranges::count(path_.rooms, IVec2(x, y)) == 0)
                    continue;
                // A running sum over the rooms on the path: (0,0), (0,1) and (1,1) get the hash
                // plus 0, 1 and 3. It is unsigned so that overflow wraps.
                roomSeed += x + y;
                // Must come before the room is added. Neighbours at lower x or y are already built
                // by now and supply their openings.
                const std::vector<RoomHole> holes = holesOf({x, y});
                rooms_.push_back({{x, y}, int(roomSeed), holes, carve(settings_, int(roomSeed), holes)});
            }
        }
    }

    std::vector<RoomHole> holesOf(IVec2 place) {
        std::vector<RoomHole> holes;
        for (const RoomSide side : roomSides)
            if (path_.doors[place.x + place.y * roomCounts_.x][side])
                holes.push_back(holeTowards(findRoom(place + stepTowards(side)), side));
        return holes;
    }

    /// Of two neighbours, the first one built draws the opening and the second one mirrors it.
    RoomHole holeTowards(const CaveRoom* neighbour, RoomSide side) {
        // A neighbour without an opening on this side leads to a fresh draw, like one that is not
        // built.
        if (neighbour)
            for (const RoomHole& hole : neighbour->holes)
                if (hole.roomSide == facing(side))
                    return GenerateHoleLimitsFromOpposite(roomSize_, hole);
        return GenerateHoleLimits(roomSize_, side, HolePosition::random, settings_.RoomHoleWidth,
                                  settings_.RoomHoleHeight, settings_.RoomBorderWidth, random_);
    }

    void placeStartAndLanding() {
        CaveRoom& first = *findRoom(path_.rooms.front());
        CaveRoom& last = *findRoom(path_.rooms.back());
        // A single room may have no opening to start from, so one random corner or edge cell
        // serves as the reference for both ends.
        if (&first == &last) {
            const IVec2 corner = nearestOpenCell(first.cells, drawCornerOrEdgeCell(roomSize_, random_));
            start_ = first.offset() + SetStartPosition(first.cells, corner, false);
            landing_ = last.offset() + SetLandingPosition(last.cells, corner, true);
        } else {
            start_ = first.offset() + SetStartPosition(first.cells, first.firstOpening(), true);
            landing_ = last.offset() + SetLandingPosition(last.cells, last.firstOpening(), true);
        }
    }

    VoxelMapData terrain() const {
        VoxelMapData level;
        level.mapWidth = roomSize_.x * roomCounts_.x;
        level.mapHeight = roomSize_.y * roomCounts_.y;
        // False stands for no wall, so the places off the path stay open. The cast comes before
        // the product to keep it out of int range limits.
        level.mapObstacleState.assign(std::size_t(level.mapWidth) * level.mapHeight, encodeVoxel(false));
        for (const CaveRoom& room : rooms_) {
            for (int i = 0; i < room.cells.cellCount(); ++i) {
                const IVec2 cell = room.cells.cellAt(i);
                const IVec2 node = room.offset() + cell;
                // With rooms of 60 by 40 in a grid two wide, cell (5,3) of room (1,0) is node
                // (65,3), at index 65 + 3 * 120 = 425.
                level.mapObstacleState[node.x + node.y * level.mapWidth] = encodeVoxel(room.cells.isWall(cell));
            }
        }
        return level;
    }

    const CaveSettings& settings_;
    IVec2 roomSize_;
    IVec2 roomCounts_;
    const RoomPath& path_;
    Random random_;
    std::vector<CaveRoom> rooms_;  ///< Those on the path, column by column.
    IVec2 start_;
    IVec2 landing_;
};

}  // namespace

VoxelMapData buildCave(const CaveSettings& settings, IVec2 roomCounts, const RoomPath& path, Random& colorRandom) {
    return CaveBuilder(settings, roomCounts, path).build(colorRandom);
}

}  // namespace tq
