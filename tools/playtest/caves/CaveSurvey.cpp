#include "playtest/caves/CaveSurvey.h"

#include "playtest/caves/CaveWay.h"
#include "terrain/voxel/VoxelMap.h"
#include "terrain/voxel/VoxelMapData.h"

namespace tq {
namespace {

int countFlyable(int tries, const std::function<void()>& setOptions) {
    int flyable = 0;
    for (int i = 0; i < tries; ++i) {
        setOptions();
        editorMap().seed = std::to_string(i);
        const std::optional<VoxelMapData> cave = editorMap().generateCave();
        flyable += cave && !findCaveWay(*cave).empty();
    }
    return flyable;
}

}  // namespace

int countFlyableCaves(CaveOptions options, int tries) {
    return countFlyable(tries, [&] { options.apply(); });
}

int countFlyableRandomLevels(int tries) {
    return countFlyable(tries, [] { editorMap().SetRandomGenerationParameters(); });
}

}  // namespace tq
