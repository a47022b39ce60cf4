#pragma once

#include "objects/enemies/FollowRocketScript.h"
#include "platform/scene/Template.h"

namespace tq {

class EnemyRocketScript;
class ObjectPool;
class ParticleSystem;

/// Builds enemy rockets one after another, launching each when its bar is full. An enemy that waits for a zone of
/// its own occupies the generator until it leaves or dies. All pools are optional.
class RocketGeneratorScript : public CountedSubscriber {
public:
    int OverallRocketLimit = 0;  ///< 0 or less for none.
    float GenerationTime = 1;
    float InitialProgress = 0;
    float delay = 0;  ///< Before the first bar; it runs only while the generator does.

    Ref<SceneObject> GenerationPlaceTransform;
    Ref<SceneObject> ProgressBarTransform;                ///< Its x scale shows the progress.
    std::vector<Ref<ParticleSystem>> TelekineticPSArray;  ///< They play while it is occupied.

    Template EnemyRocketPrefab;
    Template CreateEffectPrefab;
    Ref<ObjectPool> EnemyRocketPrefabObjectPoolMB;
    Ref<ObjectPool> CreateEffectPrefabObjectPoolMB;
    Ref<ObjectPool> EnemyRocketExplosionPrefabObjectPool;
    Ref<ObjectPool> EnemyRocketExplosionSecondPrefabObjectPool;
    Ref<SceneObject> parentTransformForGeneratedObjects;  ///< The loaded level when unset.
    Ref<SceneObject> ParentForRocketExplosionObjects;

    // What it overrides in each enemy's mover.
    bool SetRotateSpeedFR = false;
    float RotateSpeedFR = 0;
    bool SetMoveModeFR = false;
    FollowRocketScript::MoveMode MoveModeFR = FollowRocketScript::MoveMode::Speed;
    bool SetSpeedFR = false;
    float SpeedFR = 0;
    bool SetForceFR = false;
    float ForceFR = 0;
    Ref<SceneObject> SetFollowObject;

    bool occupied = false;
    int generatedOverall = 0;
    float currentProgress = 0;

    /// The start-up, at once. It runs again, with the values of that time, when the generator starts.
    void Init();
    void SetInitialProgressInLeveleEditor(float value);
    void SetProgressBar();
    void SetTelekineticPS();
    void SetOccupied(bool value);
    void CreatePrefab();
    void SetRocketForceSpeedValues(FollowRocketScript* mover) const;
    void ReleaseRocket();

    void fields(Fields& f) override;

private:
    void awake() override;
    void start() override { Init(); }
    void update() override;

    SceneObject& launch(const Ref<ObjectPool>& pool, const Template& prefab) const;
    void hold(FollowRocketScript& mover, EnemyRocketScript& enemy);

    Ref<FollowRocketScript> heldMover_;
    Ref<EnemyRocketScript> heldEnemy_;
    Vec3 barScale_{1};
    float delayLeft_ = 0;
};

}  // namespace tq
