/*
 * Gives each generator the object pools of its colour and sizes the pools by the number of
 * generators. bindPools runs for each generator, sizePools once after all are counted. Generators
 * of a colour share their rockets and second explosions, while the creation effect and first
 * explosion are shared by all colours.
 */
#include "core/helpers/ObjectPool.h"
#include "objects/enemies/RocketGeneratorScript.h"
#include "terrain/voxel/VoxelMap.h"

#include <numeric>

namespace tq {
namespace {

/// The voxels that a player meets at a time. A larger map has a smaller share of its generators at work.
constexpr float voxelsInPlay = 600;
constexpr int leastPrepared = 2;

struct ColorPools {
    Ref<ObjectPool> rockets;
    Ref<ObjectPool> secondExplosions;  ///< Red has none.
};

// The order is that of the colour values in LevelEditorObjectType, which index this array.
std::array<ColorPools, generatorColorCount> poolsByColor(const VoxelMap& map) {
    return {{{map.RedRocketObjectPool, nullptr},
             {map.BlueRocketObjectPool, map.RocketBlueExplosionSecondObjectPool},
             {map.GrayRocketObjectPool, map.RocketGrayExplosionSecondObjectPool},
             {map.BlackRocketObjectPool, map.RocketBlackExplosionSecondObjectPool}}};
}

/// A limit of 0 leaves the pool empty.
void refill(ObjectPool& pool, float expectedAtOnce, int limit) {
    pool.ClearPool();
    if (limit == 0)
        return;
    pool.PrepareElements = std::max(leastPrepared, roundToInt(expectedAtOnce));
    pool.maxPoolSize = limit;
    pool.PrepareElementsMethod();
}

}  // namespace

void VoxelMap::bindPools(RocketGeneratorScript& generator, LevelEditorObjectType color) const {
    const ColorPools pools = poolsByColor(*this).at(std::size_t(color));
    generator.EnemyRocketPrefabObjectPoolMB = pools.rockets;
    // For red the generator keeps whatever this field held before.
    if (pools.secondExplosions)
        generator.EnemyRocketExplosionSecondPrefabObjectPool = pools.secondExplosions;
    generator.CreateEffectPrefabObjectPoolMB = RocketCreateEffectObjectPool;
    generator.EnemyRocketExplosionPrefabObjectPool = RocketExplosionObjectPool;
}

void VoxelMap::sizePools(std::span<const int, generatorColorCount> generatorCounts, int voxelCount) const {
    // A map of 60 by 40 has 2400 voxels and a share of 0.25. Eight blue generators then prepare
    // 0.25 * 16 = 4 rockets, with at most 32, and 0.25 * 8 = 2 second explosions. Below 600 voxels
    // the share exceeds 1.
    const float share = voxelsInPlay / float(voxelCount);
    const auto pools = poolsByColor(*this);
    for (std::size_t color = 0; color < pools.size(); ++color) {
        const int count = generatorCounts[color];
        refill(*pools[color].rockets, share * float(2 * count), 4 * count);
        if (pools[color].secondExplosions)
            refill(*pools[color].secondExplosions, share * float(count), 4 * count);
    }
    const int total = std::reduce(generatorCounts.begin(), generatorCounts.end());
    refill(*RocketCreateEffectObjectPool, share * float(total), total);
    refill(*RocketExplosionObjectPool, share * float(total), 2 * total);
}

}  // namespace tq
