/*
 * The first collision runs the whole death in order: effects, damage to the player's rocket, the
 * callback, and then the return to the pool or destruction. `isDestroyed` stays set afterwards, so
 * whoever reuses a pooled enemy has to clear it before it can die again.
 */
#include "objects/enemies/EnemyRocketScript.h"

#include "core/helpers/ObjectPool.h"
#include "core/rocket/RocketScript.h"
#include "objects/Surroundings.h"
#include "objects/effects/Spawning.h"
#include "platform/physics/Collision.h"
#include "platform/scene/Fields.h"

namespace tq {
namespace {

/// A blow to the body is the rocket's own affair.
bool isVital(const SceneObject& part, const RocketScript& rocket) {
    // Apart from legs, only the engine block counts. A leg counts while its joint exists, and its
    // name tells which joint to ask for.
    if (part.tag != legTag)
        return part.tag == engineBlockTag;
    return (part.name == "legLeft" && rocket.LeftLegHingeJoint) ||
           (part.name == "legRight" && rocket.RightLegHingeJoint);
}

}  // namespace

REGISTER_COMPONENT(EnemyRocketScript);

void EnemyRocketScript::fields(Fields& f) {
    FIELDS(f, prefabsCreateOnDeath, objectPoolMB, explosionObjectPool, explosionSecondObjectPool,
           ParentForCreateOnDeathPrefabs);
}

void EnemyRocketScript::onCollisionEnter(const Collision& collision) {
    // Tests and sets the flag in one go, so a second contact can't repeat the effects or return
    // the object twice.
    if (std::exchange(isDestroyed, true))
        return;
    showDeathEffects();
    if (RocketScript* rocket = playerRocket(); rocket && isVital(collision.other.object(), *rocket))
        rocket->ReplaceRocketBodyWithPieces();
    // Listeners are told before the object is given up.
    m_callbackOnDestroy.emit();
    returnOrDestroy(object(), objectPoolMB.get());
}

void EnemyRocketScript::showDeathEffects() const {
    SceneObject* parent = ParentForCreateOnDeathPrefabs ? ParentForCreateOnDeathPrefabs.get() : loadedLevel();
    const std::array pools{explosionObjectPool.get(), explosionSecondObjectPool.get()};
    for (std::size_t i = 0; i < prefabsCreateOnDeath.size(); ++i) {
        // Pools are matched to effects by position. A third effect has none, so it is created anew
        // and destroyed at its end.
        ObjectPool* pool = i < pools.size() ? pools[i] : nullptr;
        SceneObject& effect = takeOrCreate(pool, prefabsCreateOnDeath[i], object().position(), {}, parent);
        armEffect(effect, pool);
        playAtRandomPitch(effect, deathPitch);
    }
}

}  // namespace tq
