#include "playtest/caves/CaveWay.h"

#include "editor/generator/CaveGrid.h"
#include "terrain/voxel/VoxelMapData.h"

#include <queue>

namespace tq {
namespace {

constexpr int samplesPerVoxel = 4;

/// Half of what the rocket needs, in world units: its legs swung out, and a little air all round.
const Vec2 rocketHalfSize(2.4f, 3.1f);

/// A step counts once more for each of these margins, in world units, that the rocket lacks there.
constexpr std::array comfortableMargins{1.f, 2.f, 3.5f, 5.f};

/// Whether the marching squares cover a point, given in node coordinates.
bool isSolid(const VoxelMapData& level, Vec2 point) {
    const IVec2 cell = glm::min(IVec2(point), IVec2(level.mapWidth, level.mapHeight) - 2);
    const auto corner = [&](int dx, int dy) { return level.isFilled(cell.x + dx, cell.y + dy); };
    const Vec2 within = point - Vec2(cell);
    const IVec2 nearest = glm::round(within);
    const Vec2 offset = glm::abs(within - Vec2(nearest));
    const int filled = corner(0, 0) + corner(1, 0) + corner(0, 1) + corner(1, 1);
    if (offset.x + offset.y <= 0.5f || (filled == 2 && corner(0, 0) != corner(1, 1)))
        return corner(nearest.x, nearest.y);
    return filled > 2;
}

/// The level's obstacles on a fine grid, as sums from the lower left, which tell at once whether a box is free.
class Obstacles {
public:
    explicit Obstacles(const VoxelMapData& level)
        : grid(samplesPerVoxel * (IVec2(level.mapWidth, level.mapHeight) - 1)),
          samplesPerUnit_(samplesPerVoxel / level.TileSize), sums_(grid.cellCount()) {
        for (int i = 0; i < grid.cellCount(); ++i)
            grid.set(grid.cellAt(i), isSolid(level, (Vec2(grid.cellAt(i)) + 0.5f) / float(samplesPerVoxel)));
        for (const auto& object : level.levelEditorObjectsList) {
            const IVec2 center = sampleAt(object->nodePosition);
            const IVec2 half = IVec2(object->IsLandingPosition() ? 3 : 1, 1) * samplesPerVoxel / 2;
            if (!object->IsStartPosition())
                grid.SetNeighbourNodes({center - half, center + half - 1}, true);
        }
        for (int i = 0; i < grid.cellCount(); ++i) {
            const IVec2 at = grid.cellAt(i);
            sums_[i] = grid.isWall(at) + sum(at.x - 1, at.y) + sum(at.x, at.y - 1) - sum(at.x - 1, at.y - 1);
        }
    }

    static IVec2 sampleAt(Vec2 node) { return glm::round(node * float(samplesPerVoxel)); }
    IVec2 halfSize(float margin) const { return glm::ceil((rocketHalfSize + margin) * samplesPerUnit_); }

    bool fits(IVec2 center, float margin = 0) const {
        const IVec2 low = center - halfSize(margin) - 1;
        const IVec2 high = center + halfSize(margin) - 1;
        return grid.contains(low + 1) && grid.contains(high) &&
               sum(high.x, high.y) - sum(low.x, high.y) - sum(high.x, low.y) + sum(low.x, low.y) == 0;
    }

    CaveGrid grid;

private:
    int sum(int x, int y) const { return x < 0 || y < 0 ? 0 : sums_[grid.indexOf({x, y})]; }

    float samplesPerUnit_;
    std::vector<int> sums_;
};

Vec2 nodeOf(const VoxelMapData& level, LevelEditorObjectType type) {
    return (*std::ranges::find(level.levelEditorObjectsList, type, &LevelEditorObject::objectType))->nodePosition;
}

/// For each sample that is nearer to `goal` than `start` is, the next one on the cheapest way there; else -1.
std::vector<int> stepsTowards(const Obstacles& obstacles, IVec2 goal, IVec2 start) {
    const CaveGrid& grid = obstacles.grid;
    std::vector<int> steps(grid.cellCount(), -1);
    using Entry = std::tuple<float, int, int>;  // Cost, sample, and the sample that it leads to.
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    open.emplace(0, grid.indexOf(goal), grid.indexOf(goal));
    while (!open.empty() && steps[grid.indexOf(start)] < 0) {
        const auto [cost, index, next] = open.top();
        open.pop();
        if (steps[index] >= 0)
            continue;
        steps[index] = next;
        const IVec2 at = grid.cellAt(index);
        const auto lacks = [&](float margin) { return !obstacles.fits(at, margin); };
        const float unease = float(1 + std::ranges::count_if(comfortableMargins, lacks));
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (const IVec2 to = at + IVec2(dx, dy); obstacles.fits(to) && steps[grid.indexOf(to)] < 0)
                    open.emplace(cost + unease * unease * glm::length(Vec2(dx, dy)), grid.indexOf(to), index);
    }
    return steps;
}

}  // namespace

std::vector<Vec2> findCaveWay(const VoxelMapData& level) {
    const Obstacles obstacles(level);
    const IVec2 start = Obstacles::sampleAt(nodeOf(level, LevelEditorObjectType::StartPosition));
    const IVec2 deck = Obstacles::sampleAt(nodeOf(level, LevelEditorObjectType::LandingPosition) + Vec2(0, 0.5f));
    const IVec2 goal = deck + IVec2(0, obstacles.halfSize(0).y);
    if (!obstacles.fits(start) || !obstacles.fits(goal))
        return {};

    const std::vector<int> steps = stepsTowards(obstacles, goal, start);
    std::vector<Vec2> way;
    for (int index = obstacles.grid.indexOf(start); steps[index] >= 0; index = steps[index]) {
        way.push_back(Vec2(obstacles.grid.cellAt(index)) / float(samplesPerVoxel));
        if (steps[index] == index)
            break;
    }
    return way;
}

}  // namespace tq
