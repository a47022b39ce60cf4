/*
 * Runs the start-up of a platform motion and then lets steps through while it is not waiting for a
 * zone.
 */
#include "objects/platforms/MotionScript.h"

#include "platform/scene/Fields.h"

namespace tq {

void MotionScript::fields(Fields& f) {
    FIELDS(f, triggerObjectScriptList, delay);
    continuousZoneFields(f);
}

void MotionScript::start() {
    controller_ = object().get<PlatformController>();
    controller_->takePose();
    prepare();
    prepared_ = true;

    waitForTrigger = hasActivateZones(triggerObjectScriptList) && !startsUnasked();
    subscribeSwitch(
        *this, triggerObjectScriptList, [this] { TriggerActivate(); }, [this] { TriggerDeactivate(); });
}

void MotionScript::UpdateScript(float deltaTime) {
    if (prepared_ && !waitForTrigger)
        step(deltaTime);
}

void MotionScript::TriggerActivate() {
    waitForTrigger = false;
    controller_->changeActiveIndex(*this);
}

bool MotionScript::consumeDelay(float& deltaTime) {
    if (deltaTime < delay) {
        delay -= deltaTime;
        return false;
    }
    // The step in which the delay ends still moves for its remainder: a delay of 0.05 with steps
    // of 0.02 leaves 0.01 for the third.
    deltaTime -= std::exchange(delay, 0.f);
    return true;
}

}  // namespace tq
