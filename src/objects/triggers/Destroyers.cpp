/*
 * Small ways to end something: a joint after a delayed trigger, tagged objects that enter a
 * trigger, an object at its first collision, or an object after a number of physics steps. The
 * step counter leaves the ending to its subclasses through expire.
 */
#include "objects/triggers/Destroyers.h"

#include "objects/Surroundings.h"
#include "objects/effects/Spawning.h"
#include "platform/base/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Joint.h"
#include "platform/scene/Fields.h"

namespace tq {

REGISTER_COMPONENT(DestroyJointOnTrigger);
REGISTER_COMPONENT(Destroyer);
REGISTER_COMPONENT(DestroyOnCollisionEnterScript);
REGISTER_COMPONENT(DestroyAfterFixedUpdates);
REGISTER_COMPONENT(DisableAfterFixedUpdates);

void DestroyJointOnTrigger::act() {
    if (auto* joint = object().find<Joint>())
        joint->destroy();
}

void Destroyer::onTriggerEnter(Collider& other) {
    if (other.object().tag == "dynamic")
        other.object().destroy();
}

void DestroyOnCollisionEnterScript::fields(Fields& f) {
    FIELDS(f, prefabsCreateOnDeath);
}

void DestroyOnCollisionEnterScript::onCollisionEnter(const Collision&) {
    logInfo("DestroyOnCollisionEnterScript enter collision");
    // Sets the flag and tests its old value in one go, so a further collision reported before the
    // object is gone spawns no second set of effects.
    if (std::exchange(isDestroyed, true))
        return;
    object().destroy();
    for (const Template& effect : prefabsCreateOnDeath)
        playAtRandomPitch(effect.instantiate(object().position(), {}, loadedLevel()), deathPitch);
}

void StepCountdown::fields(Fields& f) {
    FIELDS(f, FixedUpdatesDelay);
}

void StepCountdown::fixedUpdate() {
    // Compares before counting: with a delay of 2 the steps see 0, 1 and 2, and the third one
    // expires. A delay of 0 expires in the first.
    if (updateCount++ >= FixedUpdatesDelay)
        expire();
}

void DisableAfterFixedUpdates::RestartMethod() {
    // Without this the count would still be past the limit, and the next step would switch the
    // object off again.
    updateCount = 0;
    object().setActive(true);
}

}  // namespace tq
