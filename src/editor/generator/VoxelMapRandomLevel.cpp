/*
 * Draws the settings for a random level: tile size, room size, number of rooms, enemies, fill,
 * smoothing, passages and camera. Later draws build on earlier ones, so their order matters: room
 * counts need the final room sides, and fill and camera need the enemy gradation. Sizes are
 * redrawn until they fit a share of the map's limits, or a fallback is taken.
 */
#include "platform/base/WeightedPicker.h"
#include "platform/scene/Engine.h"
#include "terrain/voxel/VoxelMap.h"

namespace tq {
namespace {

// Random levels stay well below what the options panel allows. These are shares of its limits.
constexpr float roomSideShare = 0.5f;
constexpr float roomAreaShare = 0.4f;
constexpr float mapSideShare = 0.6f;
constexpr float mapAreaShare = 0.15f;

// Bounds the redrawing, so that a limit which no draw can meet still ends in the fallback.
constexpr int mostDraws = 100;

/// The first drawn number that, times `factor`, stays within `limit`.
int drawWithin(float limit, int factor, int fallback, const std::function<int()>& draw) {
    for (int i = 0; i < mostDraws; ++i)
        if (const int number = draw(); float(number * factor) <= limit)
            return number;
    return fallback;
}

IVec2 drawRoomSize(const VoxelMap& map, Random& random) {
    const auto drawSide = [&](Vec2 limits) {
        // The curve's value runs from the lower limit to half the upper one. With limits of 10 and
        // 100, 0 gives 10, 0.5 gives 30 and 1 gives 50.
        return int(map.randomRoomSizeCurve.evaluate(random.value()) * (limits.y * roomSideShare - limits.x) + limits.x);
    };
    const int width = drawSide(map.RoomSizeXLimits);
    return {width, drawWithin(float(map.RoomMaxSize) * roomAreaShare, width, map.RoomSizeYLimits.x,
                              [&] { return drawSide(map.RoomSizeYLimits); })};
}

IVec2 drawRoomCounts(const VoxelMap& map, Random& random) {
    const auto drawCount = [&](int mapSideLimit, int roomSide, int voxelsPerRoom) {
        const auto span = float(roundToInt(float(mapSideLimit) * mapSideShare));
        return drawWithin(float(map.MapMaxSize) * mapAreaShare, voxelsPerRoom, 1, [&] {
            // The added 1 keeps the count from being 0. With a span of 120 and rooms of 30, a
            // curve value of 0.5 gives 3 rooms.
            return int(map.randomRoomNumberCurve.evaluate(random.value()) * span / float(roomSide) + 1);
        });
    };
    const int roomArea = map.roomResolutionX * map.roomResolutionY;
    const int across = drawCount(map.MapSizeXLimits.y, map.roomResolutionX, roomArea);
    // The factor is now a whole row of rooms. If 6000 voxels are allowed and a room has 600, 4
    // rooms across make 2400 a row, so at most 2 rows fit.
    return {across, drawCount(map.MapSizeYLimits.y, map.roomResolutionY, roomArea * across)};
}

int drawGradation(const std::vector<int>& weights) {
    WeightedPicker gradations;
    // The position in the list is the gradation, so reordering the weights changes what they mean.
    for (int gradation = 0; gradation < std::ssize(weights); ++gradation)
        gradations.add(gradation, weights[gradation]);
    Random random = unseededRandom();
    return gradations.pick(random);
}

/// More enemies get more room.
int drawFillPercent(int gradation, Random& random) {
    if (gradation <= 0)
        return random.Next(30, 75);
    const float severity = float(gradation) / 10;
    // Both bounds fall as the gradation rises: at 10 they are 20 and 50, against 30 and 75 without
    // enemies.
    return random.Next(roundToInt(severity * -5 + 25), roundToInt(severity * -15 + 65));
}

/// Larger and more dangerous levels are seen from further away.
float cameraScaleFor(float shareOfLargestLevel, int gradation) {
    constexpr float closest = 1.2f;
    constexpr float farthest = 2;
    const float forSize = float(roundToInt(6 * clamp01(shareOfLargestLevel))) * 0.1f;
    // The larger of the two additions counts, not their sum. Half the largest size gives 0.3 and
    // gradation 4 gives 0.1 + 0.45 = 0.55, so the scale is 1.2 + 0.55 = 1.75.
    const float forEnemies = gradation >= 1 ? float(gradation) / 10 * 0.25f + 0.45f : 0;
    return clampTo(closest + std::max(forSize, forEnemies), closest, farthest);
}

}  // namespace

void VoxelMap::SetRandomGenerationParameters() {
    Random random = unseededRandom();
    TileSize = float(random.Next(3, 6));

    const IVec2 wish = drawRoomSize(*this, random);
    // Also sets the room side, which may come out smaller than the wish but not larger, so the
    // room stays within its area limit.
    voxelResolutionX = CalcBestChunkSizeForApproximateMapRoomSize(wish.x, roomResolutionX);
    voxelResolutionY = CalcBestChunkSizeForApproximateMapRoomSize(wish.y, roomResolutionY);
    const IVec2 size = drawRoomCounts(*this, random) * IVec2(roomResolutionX, roomResolutionY);
    // The map's size is stored as a number of chunks, which `generateCave` multiplies back into
    // voxels.
    chunkResolutionX = size.x / voxelResolutionX;
    chunkResolutionY = size.y / voxelResolutionY;

    rocketGeneratorDifficulty = drawGradation(rocketGeneratorDifficultyWeights);
    randomFillPercent = drawFillPercent(rocketGeneratorDifficulty, random);
    SmoothingSteps = random.Next(1, 3);
    constexpr std::array<std::pair<int, int>, 3> smoothingLimits{{{3, 5}, {2, 6}, {4, 4}}};
    // The two limits are drawn as a pair, so only the listed combinations occur.
    std::tie(SmoothLimEmpty, SmoothLimFull) = smoothingLimits[random.Next(0, int(smoothingLimits.size()))];

    const int passageInWorld = random.Next(9, 14);
    // The hole's range starts above the passage's, so even after rounding down to voxels the hole
    // is never the narrower one.
    setPassageWidths(passageInWorld, random.Next(14, 23));
    CameraScaleToStandart =
        cameraScaleFor(float(size.x * size.y) / (float(MapMaxSize) * mapAreaShare), rocketGeneratorDifficulty);
}

}  // namespace tq
