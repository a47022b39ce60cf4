/*
 * These helpers carry a short-lived object through its life: it is taken from a pool or created,
 * armed with the pool it belongs to, and later given back or destroyed. Only a reused object needs
 * its old state removed, so a new copy skips that part.
 */
#include "objects/effects/Spawning.h"

#include "core/helpers/ObjectPool.h"
#include "objects/effects/NoiseBallFadeOutDestroyScript.h"
#include "objects/effects/SelfDestructScript.h"
#include "objects/triggers/Destroyers.h"
#include "platform/audio/AudioSource.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/TrailRenderer.h"
#include "platform/scene/Engine.h"

namespace tq {

void playAtRandomPitch(const SceneObject& object, PitchRange pitch) {
    if (auto* source = object.find<AudioSource>()) {
        source->pitch = effectsRandom().range(pitch.low, pitch.high);
        source->play();
    }
}

SceneObject& takeOrCreate(ObjectPool* pool, const Template& prefab, Vec3 position, Quat rotation, SceneObject* parent) {
    SceneObject* reused = pool ? pool->GetObject() : nullptr;
    if (!reused)
        return prefab.instantiate(position, rotation, parent);

    // The parent is settled before the pose, so that the pose is set under the final parent.
    if (reused->parent() != parent)
        reused->setParent(parent);
    reused->setPosition(position);
    reused->setRotation(rotation);
    // Otherwise the object would carry on with the motion of its last life.
    if (auto* body = reused->find<RigidBody>()) {
        body->velocity = {};
        body->angularVelocity = 0;
    }
    // Must follow the move, or the trail would stretch from the old place to the new one.
    clearTrails(*reused);
    return *reused;
}

void armEffect(SceneObject& effect, ObjectPool* pool) {
    if (auto* particles = effect.find<ParticleSystem>())
        particles->play();
    if (auto* timedEnd = effect.find<SelfDestructScript>()) {
        // Set before the timer starts, so the pool is known whenever the end comes.
        timedEnd->objectPool = pool;
        timedEnd->start();
    }
    // Without inactive children in the search, a blast that is switched off would be missed.
    if (auto* blast = effect.findInChildren<DisableAfterFixedUpdates>(Include::Inactive))
        blast->RestartMethod();
    if (auto* noiseBall = effect.find<NoiseBallFadeOutDestroyScript>()) {
        noiseBall->objectPool = pool;
        noiseBall->Restart();
    }
}

void returnOrDestroy(SceneObject& object, ObjectPool* pool) {
    if (pool)
        pool->PushObject(object);
    else
        object.destroy();
}

void clearTrails(const SceneObject& object) {
    for (TrailRenderer* trail : object.findAllInChildren<TrailRenderer>())
        trail->clear();
}

}  // namespace tq
