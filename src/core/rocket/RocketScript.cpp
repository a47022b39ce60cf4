/*
 * Finds the rocket's joints and bodies on waking, then runs the flight in fixed physics steps.
 * While the rocket is whole, a step measures speed, updates the wind, advances a landing, and
 * then, unless the level is won, checks for a crash and applies thrust. Once isRocketExploded is
 * set, fly is no longer called and the step only watches how deep the wreck sinks. That flag,
 * standingOnLandSite and game().isLevelWon decide between them which of these stages run.
 */
#include "core/rocket/RocketScript.h"

#include "core/GameController.h"
#include "core/L.h"
#include "core/hud/TimerScript.h"
#include "core/hud/Toast.h"
#include "objects/screen/SpriteLightColorCycler.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Collider.h"
#include "platform/physics/FixedJoint.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Fields.h"
#include "terrain/builders/DelaunayDemo.h"
#include "terrain/builders/MeshCreateFromPoints.h"

// Creation and flight.

namespace tq {
namespace {

constexpr float legSpread = 140;  ///< Degrees from folded to deployed.

/// How far below the clouds a wreck sinks before it is switched off.
constexpr float wreckDepth = 12;

}  // namespace

REGISTER_COMPONENT(RocketScript);

void RocketScript::fields(Fields& f) {
    FIELDS(f, rocketType, engineBlockGameObject, engineBlockTransform, engineBlockRigidBody, LeftThrust, RightThrust,
           RocketBody, rocketBodyMR, leftLegCollider, rightLegCollider, engineBlockCollider, ProgressBar,
           ProgressFillBar, compassArrow);
    FIELDS(f, thrustPower, thrustPowerHardcore, LegHingeBreakForce, EngineHingeBreakForce, LegHingeBreakForceHardcore,
           EngineHingeBreakForceHardcore, maxRocketVelocity, timeToAcceptLanding, maxDistanceFormStartPosition);
    FIELDS(f, leftFireParticleSystem, rightFireParticleSystem, audioSourceThrust, audioSnEnginesOff, audioSn1EngineOn,
           audioSn2EnginesOn, audioSnTransitionInDelay, audioSnTransitionOutDelay);
    FIELDS(f, SpriteLight, EngineSpriteLight, maxEngineLightIntensityTwoEngines, maxEngineLightIntensityOneEngine,
           maxEngineLightAmplitude, EngineLightTimeToGetFullIntensity);
    FIELDS(f, windParticles, WindAngleThreshold, WindSpeedThreshold);
    FIELDS(f, leftLegSparkAutoDropTrSt, rightLegSparkAutoDropTrSt, LegSparkAutoDropPrefab, prefabExplosion,
           prefabBurningWithSmoke, audioSourceExplosion, rocketPartMaterial, gameObjsToDeactivateOnExplode,
           fireworksPosTransform, fireworksPrefabs, fireworksPrefabsSpriteLights);
    FIELDS(f, TelekineticAnimation, telekineticAnimationSpeedIdle, telekineticAnimationSpeedOneEngine,
           telekineticAnimationSpeedTwoEngines, RainbowParticleLightObjects, AngelWingContainer,
           SteamRocketPartsToCreateRB, steamParticleObject, steamParticleObject2);
}

// The parts are found here and not in `start`, since the rocket can be steered, or hit, from its first moment.
void RocketScript::awake() {
    // The first hinge found is taken as the left leg's and the second as the right leg's, so their
    // order on the body matters. With fewer than two, at() throws.
    const std::vector<HingeJoint*> hinges = RocketBody->findAll<HingeJoint>();
    LeftLegHingeJoint = hinges.at(0);
    RightLegHingeJoint = hinges.at(1);
    jointEnginesAndBody = RocketBody->get<FixedJoint>();
    rocketBodyRigidbody2D = RocketBody->get<RigidBody>();
    compassArrowRenderer = compassArrow->get<SpriteRenderer>();

    SceneObject& hull = rocketBodyMR->object();
    // The steam hull is built by a different component from the others. Whichever builds it
    // signals when the mesh is ready, and the ambient colour is applied then, in addition to the
    // call in start.
    Signal<>& built = rocketType == RocketSkin::SteamSkin ? hull.get<DelaunayDemo>().onMeshGenerated
                                                          : hull.get<MeshCreateFromPoints>().onMeshGenerated;
    built.connect(*this, &RocketScript::onMeshGenerated);
}

void RocketScript::start() {
    // Gives measureSpeed a real position to start from. Otherwise the first step would measure a
    // jump from a place the rocket never was, and could set off the wind.
    previousPosition_ = RocketBody->position2D();
    ProcessWindPS();
    // Passes each flag back in as it stands, so an engine switched on before start keeps firing
    // while flame, sound and animation are brought into line with it.
    setEngine(leftFiring_, *leftFireParticleSystem, leftFiring_);
    setEngine(rightFiring_, *rightFireParticleSystem, rightFiring_);
    setBreakForces();
    UpdateRocketAmbientColor();
    prepareLegSparks();
    if (rocketType == RocketSkin::RainbowSkin && !isInTheDark())
        GameController::SetActiveListOfGameObjects(RainbowParticleLightObjects, false);
}

// Hardcore joints give way sooner: by the defaults a leg breaks at 370 instead of 545 and the
// engine weld at 475 instead of 735. Joints that are already gone are skipped.
void RocketScript::setBreakForces() {
    const bool hardcore = game().global.hardcore;
    for (const Ref<HingeJoint>& hinge : {LeftLegHingeJoint, RightLegHingeJoint})
        if (hinge)
            hinge->breakForce = hardcore ? LegHingeBreakForceHardcore : LegHingeBreakForce;
    if (jointEnginesAndBody)
        jointEnginesAndBody->breakForce = hardcore ? EngineHingeBreakForceHardcore : EngineHingeBreakForce;
}

// The crash effects are separate objects that the rocket only refers to, so they are destroyed one
// by one. Both references are empty if it never broke up.
void RocketScript::Destroy() {
    for (const Ref<SceneObject>& effect : {burningWithSmoke_, explosion_})
        if (effect)
            effect->destroy();
    object().destroy();
}

// Equal lower and upper limits leave the hinge no play, which holds the leg at that angle. The
// sides mirror each other, 140 and -140 when deployed. A lost leg is skipped.
void RocketScript::setLegsDeployed(bool deployed) {
    isLegsDeployed = deployed;
    if (LeftLegHingeJoint)
        LeftLegHingeJoint->lowerAngle = LeftLegHingeJoint->upperAngle = deployed ? legSpread : 0;
    if (RightLegHingeJoint)
        RightLegHingeJoint->lowerAngle = RightLegHingeJoint->upperAngle = deployed ? -legSpread : 0;
}

void RocketScript::fixedUpdate() {
    if (isInTheDark())
        updateEngineGlow();
    // The engine block stands for the whole wreck here. With the clouds' bottom at -20, the rocket
    // is switched off once the block is below -32.
    if (!isRocketExploded)
        fly();
    else if (engineBlockTransform->position().y < game().cloudsBottomInitialPos.y - wreckDepth)
        object().setActive(false);

    if (isRocketExploded || game().isLevelWon)
        game().Timer->StopTimer(false);
    // A rocket that breaks up after a win leaves the win standing: the timer is stopped but not
    // told of a crash.
    if (isRocketExploded && !game().isLevelWon)
        game().Timer->RocketCrashed();
}

void RocketScript::fly() {
    measureSpeed();
    ProcessWindPS();
    // This may win the level, so isLevelWon is tested again right after it. A step that wins does
    // no crash check and applies no thrust.
    if (!game().isLevelWon && standingOnLandSite)
        advanceLanding();
    if (game().isLevelWon)
        return;
    checkForCrash();
    applyThrust();
}

void RocketScript::measureSpeed() {
    const Vec2 position = RocketBody->position2D();
    // The exchange stores the new position and yields the old one, so the difference is the way of
    // one step, not of one second. A way of 0.4 in a step of 0.02 s makes a speed of 20.
    velocityVec = position - std::exchange(previousPosition_, position);
    speed = glm::length(velocityVec) / Time::fixedDeltaTime;
}

void RocketScript::checkForCrash() {
    const Vec2 position = RocketBody->position2D();
    // Has to come before the other checks, because a crash destroys the rigid body whose velocity
    // is read here. Several checks may hold in one step; the repeated crash calls return at once.
    if (glm::length(rocketBodyRigidbody2D->velocity) >= maxRocketVelocity) {
        ReplaceRocketBodyWithPieces();
        Toast::Show(L::tooHighSpeed);
    }
    if (glm::distance(position, RocketStartPosition) > maxDistanceFormStartPosition) {
        ReplaceRocketBodyWithPieces();
        Toast::Show(L::rocketWentTooFar);
    }
    // The flight goes on without its legs, but not once the weld between body and engine block has
    // broken.
    if (!jointEnginesAndBody)
        ReplaceRocketBodyWithPieces();
    if (position.y < game().cloudsBottomInitialPos.y)
        fallOut();
}

void RocketScript::applyThrust() {
    // Thrust follows the engine block's up direction, not the world's. Each engine pushes at its
    // own point, so one firing alone can turn the block; both together push with 130 by the
    // defaults.
    const Vec2 force = Vec2(engineBlockTransform->up()) * (game().global.hardcore ? thrustPowerHardcore : thrustPower);
    if (leftFiring_)
        engineBlockRigidBody->addForceAtPosition(force, LeftThrust->position2D());
    if (rightFiring_)
        engineBlockRigidBody->addForceAtPosition(force, RightThrust->position2D());
}

}  // namespace tq
