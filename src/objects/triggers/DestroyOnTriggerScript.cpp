/*
 * Supplies the act that ends the delayed destroy: it destroys its own object, or has the player's
 * rocket replaced by pieces and may then give the engine block a fixed mass.
 */
#include "objects/triggers/DestroyOnTriggerScript.h"

#include "core/rocket/RocketScript.h"
#include "objects/Surroundings.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Fields.h"

namespace tq {

REGISTER_COMPONENT(DestroyOnTriggerScript);

void DestroyOnTriggerScript::fields(Fields& f) {
    DelayedDestroy::fields(f);
    FIELDS(f, DestroyRocket, setRocketEngineBlockMassOnDestroy, RocketEngineBlockMassOnDestroy);
}

void DestroyOnTriggerScript::act() {
    if (!DestroyRocket) {
        object().destroy();
        return;
    }
    RocketScript* rocket = playerRocket();
    // The rocket is looked up after the delay, when there may no longer be one.
    if (!rocket)
        return;
    rocket->ReplaceRocketBodyWithPieces();
    if (setRocketEngineBlockMassOnDestroy && rocket->engineBlockRigidBody) {
        // Automatic mass goes off first so that the fixed value can hold.
        rocket->engineBlockRigidBody->autoMass = false;
        rocket->engineBlockRigidBody->mass = RocketEngineBlockMassOnDestroy;
    }
}

}  // namespace tq
