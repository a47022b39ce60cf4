/*
 * Works in two stages. When a zone fires, an effect is attached to the rocket's body and the entry
 * sound plays; after a short delay the whole rocket is moved so that its body lands on the target,
 * its parts are brought to rest, and the arrival effect and sound take over. Each stage looks the
 * rocket up afresh and gives up without one, since it may be lost during the delay.
 */
#include "objects/triggers/TeleportOnTrigger.h"

#include "core/rocket/RocketScript.h"
#include "objects/Surroundings.h"
#include "objects/effects/Spawning.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Fields.h"

namespace tq {
namespace {

constexpr float jumpDelay = 0.2f;

SceneObject* attachEffect(const Template& effect, SceneObject& body) {
    return effect ? &effect.instantiate(body.position(), {}, &body) : nullptr;
}

void playInstead(Ref<AudioSource> sound, Ref<AudioSource> silenced) {
    if (silenced)
        silenced->object().setActive(false);
    if (sound) {
        // An earlier call with the roles swapped may have deactivated this object, so it is
        // switched on before it plays.
        sound->object().setActive(true);
        sound->play();
    }
}

}  // namespace

REGISTER_COMPONENT(TeleportOnTrigger);

void TeleportOnTrigger::fields(Fields& f) {
    FIELDS(f, TeleportTo, TriggerList, TriggerContinuousEnterObjectScriptList, TriggerContinuousExitObjectScriptList,
           TeleportEffect, TeleportEffectReversed, InAudioSource, OutAudioSource);
}

void TeleportOnTrigger::awake() {
    subscribe(
        *this, [this] { Trigger(); }, TriggerList, TriggerContinuousEnterObjectScriptList,
        TriggerContinuousExitObjectScriptList);
}

void TeleportOnTrigger::Trigger() {
    SceneObject* body = playerRocketBody();
    if (!TeleportTo || !body)
        return;
    // Remembered so that the second stage can take it off the body; null when no effect is set.
    departureEffect_ = attachEffect(TeleportEffectReversed, *body);
    callAfter(jumpDelay, [this] { TeleportRocketTo(); });
    playInstead(InAudioSource, OutAudioSource);
}

void TeleportOnTrigger::TeleportRocketTo() {
    SceneObject* body = playerRocketBody();
    if (!TeleportTo || !body)
        return;
    // Handed over to this object before the jump; as a child of the body it would be carried along
    // to the target.
    if (departureEffect_)
        departureEffect_->setParent(&object());

    // Measured now: the body has flown on since the zone fired.
    SceneObject& root = playerRocket()->object();
    // With the root at (10, 0), the body at (12, 1) and the target at (50, 20), the root goes to
    // (48, 19), and the body, still offset by (2, 1), arrives exactly on the target.
    root.setPosition(root.position2D() + TeleportTo->position2D() - body->position2D());
    // Comes after the move, so that no trail is left stretched across the jump.
    clearTrails(root);
    attachEffect(TeleportEffect, *body);
    StopRocket();

    // The body has already moved, so this places the sound at the arrival point.
    if (OutAudioSource)
        OutAudioSource->object().setPosition(body->position());
    playInstead(OutAudioSource, InAudioSource);
}

void TeleportOnTrigger::StopRocket() {
    // Each rigid body has a velocity of its own, so stopping just the main one would let the other
    // parts fly on and drag at it.
    if (const RocketScript* rocket = playerRocket())
        for (RigidBody* part : rocket->object().findAllInChildren<RigidBody>())
            part->velocity = {};
}

}  // namespace tq
