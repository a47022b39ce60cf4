/*
 * Looks up the rocket, its body and the loaded level through the game controller on each call,
 * answering null when a link in that chain is missing.
 */
#include "objects/Surroundings.h"

#include "core/GameController.h"
#include "core/rocket/RocketScript.h"

namespace tq {

RocketScript* playerRocket() {
    return GameController::instance ? GameController::instance->rocket.get() : nullptr;
}

SceneObject* playerRocketBody() {
    const RocketScript* rocket = playerRocket();
    return rocket ? rocket->RocketBody.get() : nullptr;
}

SceneObject* loadedLevel() {
    return GameController::instance ? GameController::instance->loadedLevel.get() : nullptr;
}

}  // namespace tq
