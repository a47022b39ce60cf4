/*
 * Zones of three kinds lead to one method, which starts a countdown and then calls the subclass's
 * act. The flag set with the countdown is not cleared here, so later firings are ignored even
 * after act has run.
 */
#include "objects/triggers/DelayedDestroy.h"

#include "platform/scene/Fields.h"

namespace tq {

void DelayedDestroy::fields(Fields& f) {
    FIELDS(f, triggerList, delayDestroyAfterTrigger, DestroyTrigContEnterList, DestroyTrigContExitList);
}

void DelayedDestroy::awake() {
    subscribe(
        *this, [this] { DestroyMethod(); }, triggerList, DestroyTrigContEnterList, DestroyTrigContExitList);
}

// Connects the zone directly, because awake subscribes just the zones that are in the list when it
// runs.
void DelayedDestroy::AddDestroyTrigger(TriggerScript& zone) {
    zone.m_callbackOnTrigger.connect(*this, &DelayedDestroy::DestroyMethod);
    triggerList.emplace_back(zone);
}

void DelayedDestroy::DestroyMethod() {
    if (!isDestroyActivated)
        startRoutine(destroyAfterDelay());
}

Routine DelayedDestroy::destroyAfterDelay() {
    isDestroyActivated = true;
    co_await countDown(delayDestroyAfterTrigger);
    act();
}

}  // namespace tq
