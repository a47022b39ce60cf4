/*
 * Creates, replaces and removes the one rocket in play, and dresses it for the workshop screen.
 * Each new rocket comes through spawnRocket, which clears the old one first, so `rocket` refers to
 * at most one live object. The workshop setup works on the current rocket, which must exist, and
 * leaves the engines to a routine that switches them on later.
 */
#include "core/GameController.h"
#include "core/rocket/RocketScript.h"
#include "objects/screen/BlurOptimizedScript.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/EnumNames.h"
#include "platform/physics/RigidBody.h"

namespace tq {

const Template& GameController::GetRocketPrefab(RocketSkin rocketType) const {
    switch (rocketType) {
    case RocketSkin::UsualSkin: return prefabRocketUsual;
    case RocketSkin::CosmicSkin: return prefabRocketCosmic;
    case RocketSkin::TelekineticSkin: return prefabRocketTelekinetic;
    case RocketSkin::RainbowSkin: return prefabRocketRainbow;
    case RocketSkin::AngelSkin: return prefabRocketAngel;
    case RocketSkin::SteamSkin: return prefabRocketSteam;
    }
    // The switch has no default; only a value outside the listed skins gets here.
    fail("rocket type = {}", enumName(rocketType));
}

RocketScript& GameController::spawnRocket(RocketSkin skin, Vec3 position, Quat rotation) {
    removeRocket();
    rocket = GetRocketPrefab(skin).instantiate(position, rotation).get<RocketScript>();
    rocket->RocketStartPosition = position;
    // While the blur is enabled the world is held again, now with the new rocket in it.
    if (blurOptimized && blurOptimized->enabled())
        holdWorld(true);
    return *rocket;
}

void GameController::removeRocket() {
    if (!rocket)
        return;
    // Left on until the end of the frame, it could still crash into its successor.
    rocket->object().setActive(false);
    rocket->Destroy();
    // Cleared at once, so that a second call returns early and waiting routines can see that the
    // rocket is gone.
    rocket = nullptr;
}

void GameController::RecreateRocket(RocketSkin rocketType) {
    spawnRocket(rocketType, RocketPosition->position());
}

void GameController::hideRocketSteam() {
    SetActiveListOfGameObjects({rocket->steamParticleObject, rocket->steamParticleObject2}, false);
}

void GameController::SetRocketForWorkshopScreen() {
    constexpr float showcaseVolume = 0.1f;
    hideRocketSteam();
    auto& body = rocket->RocketBody->get<RigidBody>();
    // The showcase rocket can neither drift sideways nor turn while its engines run.
    body.freezeX = body.freezeRotation = true;
    rocket->thrustPower = rocket->thrustPowerHardcore = 0;
    if (auto* animator = rocket->object().find<Animator>())
        animator->setEnabled(true);
    startRoutine(EnableRocketThrustCoroutine(ScreenType::WorkshopScreen));
    rocket->audioSourceThrust->volume = showcaseVolume;
}

Routine GameController::EnableRocketThrustCoroutine(ScreenType screenType) {
    co_await waitFrames(2);
    // Two frames have passed, in which the player may have left the screen or the rocket may have
    // been removed, so both are checked again.
    if (currentScreen_ == screenType && rocket) {
        rocket->setLeftThrust(true);
        rocket->setRightThrust(true);
    }
}

}  // namespace tq
