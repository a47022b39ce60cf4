/*
 * Splits a grid into connected regions, removes the small ones and digs passages between the open
 * ones that remain. Regions come from a flood fill; for joining, each open region becomes a Room
 * with its edge cells, and PassageFinder looks for the shortest line between two of them. Rooms
 * point at one another inside a vector, so it must be neither resized nor sorted once the first
 * passage is made. A flag spreads from the largest room along these links and tells which rooms
 * still need a passage.
 */
#include "editor/generator/CaveRegions.h"

#include <limits>
#include <map>
#include <optional>

namespace tq {
namespace {

Region GetRegionTiles(const CaveGrid& grid, IVec2 start, std::vector<bool>& taken, bool bySidesOnly) {
    const bool wall = grid.isWall(start);
    Region region{start};
    taken[grid.indexOf(start)] = true;
    // The region doubles as the queue of the flood. The loop goes by index because push_back may
    // move the elements, and cells are marked as taken when added so that none enters twice.
    for (std::size_t next = 0; next < region.size(); ++next) {
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                const IVec2 cell = region[next] + IVec2(dx, dy);
                const bool connects = !bySidesOnly || dx == 0 || dy == 0;
                if (connects && grid.contains(cell) && !taken[grid.indexOf(cell)] && grid.isWall(cell) == wall) {
                    taken[grid.indexOf(cell)] = true;
                    region.push_back(cell);
                }
            }
        }
    }
    return region;
}

int squaredLength(IVec2 v) {
    return v.x * v.x + v.y * v.y;
}

int squaredGap(const CellBox& a, const CellBox& b) {
    return squaredLength(glm::max(glm::max(a.min - b.max, b.min - a.max), 0));
}

/// An open region that is being joined to the others.
struct Room {
    std::size_t roomSize = 0;
    std::vector<IVec2> edgeTiles;
    CellBox bounds;
    std::vector<Room*> connectedRooms;
    bool isAccesibleFromMainRoom = false;

    Room(const Region& tiles, const CaveGrid& grid) : roomSize(tiles.size()), bounds{tiles.front(), tiles.front()} {
        for (const IVec2 tile : tiles) {
            bounds = {glm::min(bounds.min, tile), glm::max(bounds.max, tile)};
            const auto wallAt = [&](int dx, int dy) { return grid.isWall(tile + IVec2(dx, dy)); };
            // Edge cells are enough to find the shortest passage: from a cell open on all four
            // sides, a step towards the target stays in the region and is shorter.
            if (wallAt(-1, 0) || wallAt(1, 0) || wallAt(0, -1) || wallAt(0, 1))
                edgeTiles.push_back(tile);
        }
    }

    void SetAccessileFromMainRoom() {
        // The flag is set before the recursion, so circles of connected rooms come to an end.
        if (!std::exchange(isAccesibleFromMainRoom, true))
            for (Room* room : connectedRooms)
                room->SetAccessileFromMainRoom();
    }

    static void ConnectRooms(Room& a, Room& b) {
        a.connectedRooms.push_back(&b);
        b.connectedRooms.push_back(&a);
        // Both links must exist by now, so that the flag reaches everything joined to either room.
        if (a.isAccesibleFromMainRoom || b.isAccesibleFromMainRoom) {
            a.SetAccessileFromMainRoom();
            b.SetAccessileFromMainRoom();
        }
    }
};

struct Passage {
    Room* from = nullptr;
    Room* to = nullptr;
    IVec2 start;
    IVec2 end;
    // The greatest int stands for no passage yet, so whatever is found first replaces it.
    int squaredLength = std::numeric_limits<int>::max();
};

/// Finds shortest passages. Of equal ones the first is kept.
class PassageFinder {
public:
    /// Replaces `best` if there is a shorter passage from one room to the other.
    void improve(Passage& best, Room& from, Room& to) {
        if (&from == &to || squaredGap(from.bounds, to.bounds) >= best.squaredLength)
            return;
        // Results stay valid while passages are dug, since edgeTiles and bounds are taken once and
        // never updated. The key is ordered: a pair asked for the other way round is measured
        // anew, with start and end swapped.
        const auto [known, isNew] = known_.try_emplace({&from, &to});
        if (isNew)
            known->second = shortestBetween(from, to);
        if (known->second.squaredLength < best.squaredLength)
            best = known->second;
    }

private:
    static Passage shortestBetween(Room& from, Room& to) {
        Passage shortest;
        for (const IVec2 start : from.edgeTiles)
            if (squaredGap({start, start}, to.bounds) < shortest.squaredLength)
                for (const IVec2 end : to.edgeTiles)
                    if (const int length = squaredLength(end - start); length < shortest.squaredLength)
                        shortest = {&from, &to, start, end, length};
        return shortest;
    }

    std::map<std::pair<Room*, Room*>, Passage> known_;
};

void CreatePassage(CaveGrid& grid, const Passage& passage, int radius, int border) {
    Room::ConnectRooms(*passage.from, *passage.to);
    // The line leaves out its end, which is an open cell of the other room already.
    for (const IVec2 cell : GetLine(passage.start, passage.end))
        DrawCircle(grid, cell, radius, border);
}

Passage shortestToMainRoom(std::vector<Room>& rooms, PassageFinder& finder) {
    Passage best;
    for (Room& from : rooms)
        if (!from.isAccesibleFromMainRoom)
            for (Room& to : rooms)
                if (to.isAccesibleFromMainRoom)
                    finder.improve(best, from, to);
    return best;
}

}  // namespace

std::vector<Region> GetRegions(const CaveGrid& grid, bool wall) {
    std::vector<Region> regions;
    std::vector<bool> taken(grid.cellCount());
    for (int i = 0; i < grid.cellCount(); ++i)
        if (!taken[i] && grid.isWall(grid.cellAt(i)) == wall)
            regions.push_back(GetRegionTiles(grid, grid.cellAt(i), taken, wall));
    return regions;
}

void removeSmallRegions(CaveGrid& grid, int wallThreshold, int roomThreshold) {
    // Islands go first, since opening them can enlarge or join pockets that would otherwise be too
    // small. Regions are collected anew for the second pass; one of exactly the threshold size
    // stays.
    for (const bool wall : {true, false})
        for (const Region& region : GetRegions(grid, wall))
            if (std::ssize(region) < (wall ? wallThreshold : roomThreshold))
                for (const IVec2 cell : region)
                    grid.set(cell, !wall);
}

void ConnectClosestRooms(CaveGrid& grid, int border, int passageRadius) {
    std::vector<Room> rooms;
    for (const Region& region : GetRegions(grid, false))
        rooms.emplace_back(region, grid);
    // With a single room no passage could be found, and CreatePassage would follow null pointers.
    if (rooms.size() < 2)
        return;
    // Must come before any room is linked, as sorting moves the rooms. Being stable, it keeps
    // rooms of equal size in scan order.
    std::ranges::stable_sort(rooms, std::greater(), &Room::roomSize);
    rooms.front().isAccesibleFromMainRoom = true;

    PassageFinder finder;
    for (Room& from : rooms) {
        // A room that an earlier one has chosen is skipped. This can leave separate groups, such
        // as A with B and C with D, which the loop below joins to the main one.
        if (!from.connectedRooms.empty())
            continue;
        Passage best;
        for (Room& to : rooms)
            finder.improve(best, from, to);
        CreatePassage(grid, best, passageRadius, border);
    }
    // Each turn brings at least one more room to the main group, so the loop ends.
    while (!std::ranges::all_of(rooms, &Room::isAccesibleFromMainRoom))
        CreatePassage(grid, shortestToMainRoom(rooms, finder), passageRadius, border);
}

std::vector<IVec2> GetLine(IVec2 from, IVec2 to) {
    const IVec2 span = glm::abs(to - from);
    const IVec2 step = glm::sign(to - from);
    const int major = span.x < span.y ? 1 : 0;
    const int minor = 1 - major;

    std::vector<IVec2> line;
    // Steps along the longer axis and moves sideways when the error is full. From (0, 0) to (4, 2)
    // this gives (0, 0), (1, 1), (2, 1) and (3, 2). Equal points give an empty line.
    int error = span[major] / 2;
    for (IVec2 cell = from; cell[major] != to[major]; cell[major] += step[major]) {
        line.push_back(cell);
        error += span[minor];
        if (error >= span[major]) {
            cell[minor] += step[minor];
            error -= span[major];
        }
    }
    return line;
}

void DrawCircle(CaveGrid& grid, IVec2 center, int radius, int border) {
    // Radius 0 opens one cell, radius 1 a plus of five. The interior test also keeps set() within
    // the grid, as it checks no bounds itself.
    for (int y = -radius; y <= radius; ++y)
        for (int x = -radius; x <= radius; ++x)
            if (squaredLength({x, y}) <= radius * radius && grid.interior(border).contains(center + IVec2(x, y)))
                grid.set(center + IVec2(x, y), false);
}

}  // namespace tq
