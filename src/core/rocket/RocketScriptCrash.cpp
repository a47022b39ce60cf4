/*
 * Ends a failed flight, either by breaking the rocket up or by letting it drop out of sight below
 * the clouds. Breaking up silences the engines and effects, takes the body apart and hands the
 * loose pieces to a blast, while falling out merely switches the rocket off. Both paths set
 * isRocketExploded with an exchange that reveals its old value, so one flight is counted as a
 * failure once, and both close with offerRestart and OnLevelFail.
 */
#include "core/GameController.h"
#include "core/L.h"
#include "core/hud/MessageText.h"
#include "core/hud/Toast.h"
#include "core/rocket/RocketScript.h"
#include "core/rocket/parts/RocketExplosionScripts.h"
#include "menus/navigation/ToolCanvasScript.h"
#include "objects/effects/FollowObject.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Joint.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/controls/Button.h"
#include "terrain/builders/MeshCreateFromPoints.h"

namespace tq {
namespace {

constexpr float explosionPower = 250;

// The button reference may be empty, which counts as not showing. A crash uses the answer to ask
// for the restart prompt in its lower position.
bool isPlayTestButtonShowing() {
    const Ref<Button>& button = game().ToolCanvas->PlayTestLevelEditorButton;
    return button && button->object().activeSelf();
}

void offerRestart(bool lowerPosition) {
    if (game().isTutorial)
        game().CloseTutorial();
    // After a win no restart is offered, so a late crash does not replace the landing's own
    // prompt.
    if (!game().isLevelWon)
        MessageText::Show(game().IsPC ? GameController::FirstLetterToUpper(L::pressAnyButtonToRestart)
                                      : L::touchScreenRestart,
                          lowerPosition);
}

}  // namespace

void RocketScript::ReplaceRocketBodyWithPieces() {
    // Set before anything is torn down: from here on TriggerLandingProgressBar ignores the sensor,
    // so parts leaving the landing zone cannot bring the progress bar back.
    if (std::exchange(isRocketExploded, true))
        return;
    game().addFailCountLevel(game().currentLevelPackId, game().currentLevelId);
    DisableWind();
    DisableSpriteLights();
    IncrementCrashRocketAchievement();
    setLeftThrust(false);
    setRightThrust(false);

    dismantleBody();
    explode();
    game().StartShake();
    offerRestart(isPlayTestButtonShowing());
    audioSourceExplosion->play();
    OnLevelFail();
}

void RocketScript::dismantleBody() {
    RocketBody->get<SpriteRenderer>().setEnabled(false);
    RocketBody->get<BoxCollider>().setEnabled(false);
    // This takes in the leg hinges and the weld alike, so legs and engine block move on as
    // separate bodies.
    for (Joint* joint : RocketBody->findAll<Joint>())
        joint->destroy();
    rocketBodyRigidbody2D->destroy();

    GameController::SetActiveListOfGameObjects(gameObjsToDeactivateOnExplode, false);
    ProgressBar->setActive(false);
    if (rocketType == RocketSkin::AngelSkin)
        AngelWingContainer->setActive(false);
}

void RocketScript::explode() {
    explosion_ = prefabExplosion.instantiate(RocketBody->position());
    auto& blast = explosion_->add<RocketCenterExplosionScript>();
    blast.powerOfExplosion = explosionPower;
    // The steam skin brings its own loose parts; the other hulls are cut into shards. Either way
    // each piece needs a collider, which gets the shared material and joins the blast.
    for (const Ref<SceneObject>& piece : rocketType == RocketSkin::SteamSkin ? loosenSteamParts() : shatterMesh()) {
        auto& collider = piece->get<Collider>();
        collider.material = rocketPartMaterial;
        // A volley of shards would shoot the engine block, and the camera with it, away from the crash.
        collider.group = engineBlockCollider->group;
        blast.collidersToAffect.emplace_back(collider);
    }
    // Legs and engine block are not among the pieces, so they are added for the blast to reach
    // them too.
    blast.collidersToAffect.insert(blast.collidersToAffect.end(),
                                   {leftLegCollider, rightLegCollider, engineBlockCollider});

    // The fire follows the engine block, since the body has just been hidden and has lost its
    // physics.
    burningWithSmoke_ = prefabBurningWithSmoke.instantiate(engineBlockTransform->position());
    burningWithSmoke_->get<FollowObject>().objectToFollow = engineBlockGameObject;
}

// Creates nothing: parts the skin already has become solid and start to be simulated.
std::vector<Ref<SceneObject>> RocketScript::loosenSteamParts() {
    for (const Ref<SceneObject>& part : SteamRocketPartsToCreateRB) {
        part->get<Collider>().isTrigger = false;
        part->get<RigidBody>().simulated = true;
    }
    return SteamRocketPartsToCreateRB;
}

std::vector<Ref<SceneObject>> RocketScript::shatterMesh() {
    const std::vector<SceneObject*> pieces = rocketBodyMR->object().get<MeshCreateFromPoints>().BreakMeshOnParts();
    brokenPiecesMR.clear();
    for (const SceneObject* piece : pieces)
        brokenPiecesMR.emplace_back(piece->get<MeshRenderer>());
    UpdateRocketAmbientColor();
    // Only the renderer goes off; the hull object stays, and the shards are seen in its place.
    rocketBodyMR->setEnabled(false);
    return {pieces.begin(), pieces.end()};
}

// A failure but not a crash: there are no pieces, no shake and no step towards the crash
// achievements.
void RocketScript::fallOut() {
    object().setActive(false);
    Toast::Show(L::rocketWentTooFar);
    // A rocket that broke up in this very step has been counted.
    if (std::exchange(isRocketExploded, true))
        return;
    game().addFailCountLevel(game().currentLevelPackId, game().currentLevelId);
    offerRestart(false);
    OnLevelFail();
}

}  // namespace tq
