#pragma once

#include "platform/scene/Template.h"

// How short-lived objects come out of their pools and go back. Every pool may be null.

namespace tq {

class ObjectPool;

struct PitchRange {
    float low = 1;
    float high = 1;
};

constexpr PitchRange deathPitch{0.92f, 1.08f};

/// Plays the object's audio source, if it has one.
void playAtRandomPitch(const SceneObject& object, PitchRange pitch);

/// One from the pool, or else a new copy, standing still at this pose in the world and with no trail behind it.
SceneObject& takeOrCreate(ObjectPool* pool, const Template& prefab, Vec3 position, Quat rotation, SceneObject* parent);

/// Makes an effect play from its beginning, and return to `pool` when it is over.
void armEffect(SceneObject& effect, ObjectPool* pool);

void returnOrDestroy(SceneObject& object, ObjectPool* pool);

/// Call it after a jump, so that no trail joins the two places.
void clearTrails(const SceneObject& object);

}  // namespace tq
