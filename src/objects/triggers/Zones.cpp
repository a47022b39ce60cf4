/*
 * Connects level objects to the signals of their zones and holds the rules for switching them on
 * and off. One helper walks the three kinds of lists for both connecting and disconnecting. A
 * counted subscriber calls listenToZones, after which the signals drive its activation and
 * deactivation, and its hooks run once the state has been updated.
 */
#include "objects/triggers/Zones.h"

#include "platform/scene/Fields.h"

namespace tq {
namespace {

// Visits a signal once per listing, so a zone that is listed twice is visited twice.
template <class Visit>
void forEachSignal(const OneShotZones& fired, const ContinuousZones& entered, const ContinuousZones& left,
                   Visit visit) {
    for (const auto& zone : fired)
        if (zone)
            visit(zone->m_callbackOnTrigger);
    for (const auto& zone : entered)
        if (zone)
            visit(zone->m_callbackOnTriggerEnter);
    for (const auto& zone : left)
        if (zone)
            visit(zone->m_callbackOnTriggerExit);
}

}  // namespace

void subscribe(Component& owner, const ZoneHandler& handler, const OneShotZones& fired, const ContinuousZones& entered,
               const ContinuousZones& left) {
    forEachSignal(fired, entered, left, [&](Signal<>& signal) { signal.connect(owner, handler); });
}

void SwitchZones::continuousZoneFields(Fields& f) {
    FIELDS(f, ActivateTrigContEnterList, ActivateTrigContExitList, DeactivateTrigContEnterList,
           DeactivateTrigContExitList);
}

// Counts listings and not living zones: an entry whose zone is gone still makes the subscriber
// wait.
bool SwitchZones::hasActivateZones(const OneShotZones& activateList) const {
    return !activateList.empty() || !ActivateTrigContEnterList.empty() || !ActivateTrigContExitList.empty();
}

void SwitchZones::subscribeSwitch(Component& owner, const OneShotZones& activateList, const ZoneHandler& activate,
                                  const ZoneHandler& deactivate) const {
    // Both roles are withdrawn before either is connected. A zone may stand in an activate and a
    // deactivate list, and withdrawing later would take away a handler that was just connected.
    const auto withdraw = [&](Signal<>& signal) { signal.disconnect(owner); };
    forEachSignal(activateList, ActivateTrigContEnterList, ActivateTrigContExitList, withdraw);
    forEachSignal(DeactivateTriggerList, DeactivateTrigContEnterList, DeactivateTrigContExitList, withdraw);

    subscribe(owner, activate, activateList, ActivateTrigContEnterList, ActivateTrigContExitList);
    subscribe(owner, deactivate, DeactivateTriggerList, DeactivateTrigContEnterList, DeactivateTrigContExitList);
}

void CountedSubscriber::fields(Fields& f) {
    FIELDS(f, ActivateTriggerList, DeactivateTriggerList, numberTriggerActivations);
    continuousZoneFields(f);
}

void CountedSubscriber::listenToZones() {
    waitForTrigger = HasActivateTriggers();
    subscribeSwitch(
        *this, ActivateTriggerList, [this] { TriggerActivate(); }, [this] { TriggerDeactivate(); });
}

void CountedSubscriber::TriggerActivate() {
    // With a count of 2, two activations pass and the third is refused, and each needs a
    // deactivation in between. A negative count is not decremented, so it does not run out.
    if (!waitForTrigger || numberTriggerActivations == 0)
        return;
    waitForTrigger = false;
    if (numberTriggerActivations > 0)
        --numberTriggerActivations;
    onActivated();
}

void CountedSubscriber::TriggerDeactivate() {
    // Accepted in any state, even when the count is used up, so the hook may run several times in
    // a row.
    waitForTrigger = true;
    onDeactivated();
}

}  // namespace tq
