/*
 * Moves the drag of the body found at awake one step closer to the target in each physics step
 * while waitForTrigger is off. An activation may first set the drag from which the easing goes on.
 */
#include "objects/triggers/ChangeLinearDragScript.h"

#include "platform/physics/RigidBody.h"
#include "platform/scene/Fields.h"

namespace tq {

REGISTER_COMPONENT(ChangeLinearDragScript);

void ChangeLinearDragScript::fields(Fields& f) {
    CountedSubscriber::fields(f);
    FIELDS(f, TargetLinearDrag, DragChangeSpeed, SetDragOnTrigger, DisableWaitingForTriggerOnStart);
}

void ChangeLinearDragScript::awake() {
    body_ = object().find<RigidBody>();
    listenToZones();
    if (DisableWaitingForTriggerOnStart)
        waitForTrigger = false;
}

void ChangeLinearDragScript::onActivated() {
    if (body_ && SetDragOnTrigger >= 0)
        body_->linearDrag = SetDragOnTrigger;
}

void ChangeLinearDragScript::fixedUpdate() {
    // From a drag of 1 towards 0, a speed of -0.25 gives 0.75 after one step.
    if (body_ && !waitForTrigger)
        body_->linearDrag = moveTowards(body_->linearDrag, TargetLinearDrag, std::abs(DragChangeSpeed));
}

}  // namespace tq
