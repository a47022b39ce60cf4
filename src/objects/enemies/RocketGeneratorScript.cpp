/*
 * Fills a progress bar over time and launches an enemy each time it is full. The frame update uses
 * up the delay first and then adds progress; a launch takes the enemy from its pool or builds it,
 * overrides its mover's values, starts the mover and hands the enemy its own pools. An enemy whose
 * mover waits for a zone is held: the occupied flag stops the update until the mover's activation
 * or the enemy's destruction releases the generator.
 */
#include "objects/enemies/RocketGeneratorScript.h"

#include "core/helpers/ObjectPool.h"
#include "objects/Surroundings.h"
#include "objects/effects/ParticleSystemExtension.h"
#include "objects/effects/Spawning.h"
#include "objects/enemies/EnemyRocketScript.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/Fields.h"

namespace tq {
namespace {

constexpr PitchRange launchPitch{1.15f, 1.3f};

}  // namespace

REGISTER_COMPONENT(RocketGeneratorScript);

void RocketGeneratorScript::fields(Fields& f) {
    CountedSubscriber::fields(f);
    FIELDS(f, OverallRocketLimit, GenerationTime, InitialProgress, delay, GenerationPlaceTransform,
           ProgressBarTransform, TelekineticPSArray, EnemyRocketPrefab, CreateEffectPrefab,
           EnemyRocketPrefabObjectPoolMB, CreateEffectPrefabObjectPoolMB, EnemyRocketExplosionPrefabObjectPool,
           EnemyRocketExplosionSecondPrefabObjectPool, parentTransformForGeneratedObjects,
           ParentForRocketExplosionObjects, SetRotateSpeedFR, RotateSpeedFR, SetMoveModeFR, MoveModeFR, SetSpeedFR,
           SpeedFR, SetForceFR, ForceFR, SetFollowObject);
    if (!GenerationPlaceTransform || !EnemyRocketPrefab)
        fail("{} needs a GenerationPlaceTransform and an EnemyRocketPrefab", object().path());
    if (GenerationTime <= 0)
        fail("{} needs a GenerationTime above 0", object().path());
}

void RocketGeneratorScript::awake() {
    // An empty bar is scaled to zero on all axes, so its y and z have to be remembered from before
    // the first change.
    if (ProgressBarTransform)
        barScale_ = ProgressBarTransform->localScale();
}

void RocketGeneratorScript::Init() {
    if (!parentTransformForGeneratedObjects)
        parentTransformForGeneratedObjects = loadedLevel();
    // generatedOverall is left as it is, so running Init again refills the bar and the delay but
    // does not renew the limit.
    currentProgress = InitialProgress;
    delayLeft_ = delay;
    SetProgressBar();
    SetTelekineticPS();
    listenToZones();
}

void RocketGeneratorScript::SetInitialProgressInLeveleEditor(float value) {
    InitialProgress = value;
    currentProgress = value;
    SetProgressBar();
}

void RocketGeneratorScript::SetProgressBar() {
    if (ProgressBarTransform)
        ProgressBarTransform->setLocalScale(
            currentProgress > 0 ? Vec3(clamp01(currentProgress), barScale_.y, barScale_.z) : Vec3(0));
}

void RocketGeneratorScript::SetTelekineticPS() {
    ParticleSystemExtension::setAllPlaying(TelekineticPSArray, occupied);
}

void RocketGeneratorScript::SetOccupied(bool value) {
    occupied = value;
    SetTelekineticPS();
}

void RocketGeneratorScript::update() {
    if (waitForTrigger || occupied || (OverallRocketLimit > 0 && generatedOverall >= OverallRocketLimit))
        return;
    // The editor's values come from level files, and have not been through `fields`.
    if (!(GenerationTime > 0)) {
        // Disabled before the failure, so that the next frame does not come back here with the
        // same bad value.
        setEnabled(false);
        fail("GenerationTime must be above 0");
    }
    delayLeft_ -= Time::deltaTime();
    // The frame in which the delay runs out counts in full: a delay of 0.05 with frames of 0.02
    // leaves 0.03, 0.01 and -0.01, and the third frame adds its whole 0.02 to the progress. The
    // second test keeps a frame in which no time passes from launching when the progress already
    // stands at 1.
    if (delayLeft_ >= 0 || Time::deltaTime() == 0)
        return;
    currentProgress += Time::deltaTime() / GenerationTime;
    SetProgressBar();
    if (currentProgress >= 1) {
        // The excess is carried over to keep the average rate: with a GenerationTime of 2, a
        // progress of 0.995 and a frame of 0.02 reach 1.005, which launches one enemy and leaves
        // 0.005. A frame launches one at most, so what a very long frame leaves over is launched
        // in the following ones.
        currentProgress -= 1;
        ++generatedOverall;
        CreatePrefab();
    }
}

void RocketGeneratorScript::CreatePrefab() {
    SceneObject& rocket = launch(EnemyRocketPrefabObjectPoolMB, EnemyRocketPrefab);
    auto& mover = rocket.get<FollowRocketScript>();
    SetRocketForceSpeedValues(&mover);
    // This has to follow the overrides, because start draws the speed and force of this run from
    // them.
    mover.start();

    auto& enemy = rocket.get<EnemyRocketScript>();
    // An enemy from the pool has lived before and may still carry the mark of its last
    // destruction.
    enemy.isDestroyed = false;
    enemy.objectPoolMB = EnemyRocketPrefabObjectPoolMB;
    enemy.explosionObjectPool = EnemyRocketExplosionPrefabObjectPool;
    enemy.explosionSecondObjectPool = EnemyRocketExplosionSecondPrefabObjectPool;
    enemy.ParentForCreateOnDeathPrefabs = ParentForRocketExplosionObjects;

    if (CreateEffectPrefab)
        armEffect(launch(CreateEffectPrefabObjectPoolMB, CreateEffectPrefab), CreateEffectPrefabObjectPoolMB.get());
    if (mover.HasActivateTriggers())
        hold(mover, enemy);
    else
        ReleaseRocket();
    playAtRandomPitch(object(), launchPitch);
}

SceneObject& RocketGeneratorScript::launch(const Ref<ObjectPool>& pool, const Template& prefab) const {
    return takeOrCreate(pool.get(), prefab, GenerationPlaceTransform->position(), GenerationPlaceTransform->rotation(),
                        parentTransformForGeneratedObjects.get());
}

void RocketGeneratorScript::SetRocketForceSpeedValues(FollowRocketScript* mover) const {
    if (!mover)
        return;
    if (SetMoveModeFR)
        mover->moveMode = MoveModeFR;
    // SpeedMax stays as the prefab has it, and ForceMax likewise below. Where the maximum is
    // greater than the override, the mover still draws a random value instead of taking the
    // override exactly.
    if (SetSpeedFR)
        mover->Speed = SpeedFR;
    if (SetForceFR)
        mover->Force = ForceFR;
    if (SetRotateSpeedFR)
        mover->RotateSpeed = RotateSpeedFR;
    if (SetFollowObject) {
        mover->followMode = FollowRocketScript::FollowMode::Object;
        mover->followObject = SetFollowObject;
    }
}

void RocketGeneratorScript::hold(FollowRocketScript& mover, EnemyRocketScript& enemy) {
    heldMover_ = mover;
    heldEnemy_ = enemy;
    // Either event can end the hold, since an enemy may be destroyed before its zone ever fires.
    mover.m_callbackOnTriggerActivate.connect(*this, &RocketGeneratorScript::ReleaseRocket);
    enemy.m_callbackOnDestroy.connect(*this, &RocketGeneratorScript::ReleaseRocket);
    SetOccupied(true);
}

void RocketGeneratorScript::ReleaseRocket() {
    // Emptying the reference first makes a repeated call harmless: it finds nothing to disconnect
    // and just clears the flag. Both signals are dropped whichever of them fired, because a reused
    // enemy would otherwise still call this generator about an earlier launch.
    if (const auto mover = std::exchange(heldMover_, nullptr))
        mover->m_callbackOnTriggerActivate.disconnect(*this);
    if (const auto enemy = std::exchange(heldEnemy_, nullptr))
        enemy->m_callbackOnDestroy.disconnect(*this);
    SetOccupied(false);
}

}  // namespace tq
