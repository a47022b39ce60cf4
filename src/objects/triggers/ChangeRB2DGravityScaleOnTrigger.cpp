/*
 * Each entry of the list subscribes its own zones at awake and, when one fires, writes its gravity
 * scale to the body that the component holds. The entries share that body, so the latest to fire
 * wins, and nothing here restores the earlier scale.
 */
#include "objects/triggers/ChangeRB2DGravityScaleOnTrigger.h"

#include "platform/physics/RigidBody.h"
#include "platform/scene/Fields.h"

namespace tq {

REGISTER_COMPONENT(ChangeRB2DGravityScaleOnTrigger);

void ChangeRB2DGravityScaleOnTrigger::TriggerEvent::fields(Fields& f) {
    FIELDS(f, TriggerList, TriggerContinuousEnterObjectScriptList, TriggerContinuousExitObjectScriptList, GravityScale);
}

void ChangeRB2DGravityScaleOnTrigger::TriggerEvent::Init(ChangeRB2DGravityScaleOnTrigger& owner) {
    changeRB2DGravityScaleOnTrigger = owner;
    // Captures the entry's address, which is why the list must not be resized once awake has run.
    const auto trigger = [this] { Trigger(); };
    subscribe(owner, trigger, TriggerList, TriggerContinuousEnterObjectScriptList,
              TriggerContinuousExitObjectScriptList);
}

void ChangeRB2DGravityScaleOnTrigger::TriggerEvent::Trigger() const {
    // Looked up at each firing and not in Init; without a body the event does nothing.
    if (const auto& body = changeRB2DGravityScaleOnTrigger->rb2D)
        body->gravityScale = GravityScale;
}

void ChangeRB2DGravityScaleOnTrigger::fields(Fields& f) {
    FIELDS(f, rb2D, triggerEventList);
}

void ChangeRB2DGravityScaleOnTrigger::awake() {
    for (TriggerEvent& event : triggerEventList)
        event.Init(*this);
}

}  // namespace tq
