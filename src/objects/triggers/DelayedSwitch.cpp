/*
 * Turns zone events into delayed calls of the subclass's act. One routine handle and one flag hold
 * the pending switch and its direction, so no more than one waits at a time.
 */
#include "objects/triggers/DelayedSwitch.h"

#include "platform/scene/Fields.h"

namespace tq {

void DelayedSwitch::fields(Fields& f) {
    FIELDS(f, triggerList, delayActivateAfterTrigger, DeactivateTriggerList, delayDeactivateAfterTrigger);
    continuousZoneFields(f);
}

void DelayedSwitch::awake() {
    subscribeSwitch(
        *this, triggerList, [this] { ActivateMethod(); }, [this] { DeactivateMethod(); });
}

void DelayedSwitch::AddActivateTrigger(TriggerScript& zone) {
    zone.m_callbackOnTrigger.connect(*this, &DelayedSwitch::ActivateMethod);
    triggerList.emplace_back(zone);
}

void DelayedSwitch::request(bool on) {
    // Once act has run nothing is pending, so repeating the same request counts down and calls act
    // again.
    if (on ? isActivateActivated() : isDeactivateActivated())
        return;
    // An activation due in 5 seconds that meets a deactivation after 2 never happens; act(false)
    // follows after its own full delay.
    pending_.stop();
    pendingOn_ = on;
    pending_ = startRoutine(switchAfterDelay(on));
}

Routine DelayedSwitch::switchAfterDelay(bool on) {
    co_await countDown(on ? delayActivateAfterTrigger : delayDeactivateAfterTrigger);
    act(on);
}

}  // namespace tq
