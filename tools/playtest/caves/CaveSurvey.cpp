/*
 * Generates caves and finds out whether they can be flown, how the pilot fares in them and how
 * long an idle rocket survives. The counting functions just generate voxel data and search it for
 * a way, whereas the other two open a playable level and wait for the controls. All of them change
 * the one editor map, so they cannot overlap.
 */
#include "playtest/caves/CaveSurvey.h"

#include "core/rocket/RocketScript.h"
#include "playtest/caves/CaveWay.h"
#include "terrain/voxel/VoxelMap.h"
#include "terrain/voxel/VoxelMapData.h"

namespace tq {
namespace {

int countFlyable(int tries, const std::function<void()>& setOptions) {
    int flyable = 0;
    for (int i = 0; i < tries; ++i) {
        setOptions();
        // Has to follow the options, because CaveOptions::apply writes a seed too and would
        // replace this one.
        editorMap().seed = std::to_string(i);
        const std::optional<VoxelMapData> cave = editorMap().generateCave();
        flyable += cave && !findCaveWay(*cave).empty();
    }
    return flyable;
}

void startCave(Driver& driver, const CaveOptions& options) {
    options.apply();
    if (!openEditorLevel(ScreenType::EditorGeneratorPlayScreen, EditorLevelMode::GenerateProceduralLevel))
        fail("there is no cave for the seed '{}'", options.seed);
    waitForControls(driver);
}

// Keeps every fifth step of the way. For 23 steps the first index is 5 + 21 % 5 = 6, followed by
// 11, 16 and 21, the last but one. A way of fewer than seven steps yields no waypoint, and the
// route is the landing alone.
Route routeAlong(const std::vector<Vec2>& way) {
    constexpr std::size_t stepsPerWaypoint = 5;
    const VoxelMap& map = editorMap();
    std::string text = "speed 5\nradius 2\n";
    // Counted back from the end, so that the last waypoint lies just short of the deck.
    for (std::size_t i = stepsPerWaypoint + (way.size() - 2) % stepsPerWaypoint; i < way.size();
         i += stepsPerWaypoint) {
        const Vec3 point = map.NodeCoordToLocalTransformPosition(way[i].x, way[i].y, map.mapWidth, map.mapHeight);
        text += fmt::format("go {} {}\n", point.x, point.y);
    }
    return Route::parse(text + "land\n", false);
}

}  // namespace

int countFlyableCaves(CaveOptions options, int tries) {
    return countFlyable(tries, [&] { options.apply(); });
}

int countFlyableRandomLevels(int tries) {
    return countFlyable(tries, [] { editorMap().SetRandomGenerationParameters(); });
}

FlightResult flyThroughCave(Driver& driver, const CaveOptions& options) {
    startCave(driver, options);
    VoxelMapData cave;
    editorMap().SetVoxelMapData(cave);
    const std::vector<Vec2> way = findCaveWay(cave);
    return way.empty() ? FlightResult{.failure = "the rocket fits through nowhere"} : fly(driver, routeAlong(way));
}

float secondsSurvivedIdle(Driver& driver, const CaveOptions& options, float limit) {
    startCave(driver, options);
    const float start = Time::time();
    driver.runUntil([] { return game().rocket->isRocketExploded; }, limit);
    return Time::time() - start;
}

}  // namespace tq
