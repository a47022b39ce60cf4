#include "objects/triggers/ChangeRB2DGravityScaleOnTrigger.h"

#include "platform/physics/RigidBody.h"
#include "platform/scene/Fields.h"

namespace tq {

REGISTER_COMPONENT(ChangeRB2DGravityScaleOnTrigger);

void ChangeRB2DGravityScaleOnTrigger::TriggerEvent::fields(Fields& f) {
    FIELDS(f, TriggerList, TriggerContinuousEnterObjectScriptList, TriggerContinuousExitObjectScriptList, GravityScale);
}

void ChangeRB2DGravityScaleOnTrigger::fields(Fields& f) {
    FIELDS(f, rb2D, triggerEventList);
}

void ChangeRB2DGravityScaleOnTrigger::awake() {
    for (const TriggerEvent& event : triggerEventList) {
        const auto change = [this, scale = event.GravityScale] {
            if (rb2D)
                rb2D->gravityScale = scale;
        };
        subscribe(*this, change, event.TriggerList, event.TriggerContinuousEnterObjectScriptList,
                  event.TriggerContinuousExitObjectScriptList);
    }
}

}  // namespace tq
