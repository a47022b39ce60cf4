#pragma once

#include "objects/triggers/TriggerContinuousScript.h"
#include "objects/triggers/TriggerScript.h"

#include <vector>

// How level objects listen to zones. Zones know nothing of their subscribers: each subscriber names its zones in
// lists, by role, and registers once for every listing. Its handlers go away with it.

namespace tq {

using OneShotZones = std::vector<Ref<TriggerScript>>;
using ContinuousZones = std::vector<Ref<TriggerContinuousScript>>;
using ZoneHandler = std::function<void()>;

/// Zones that are already gone are skipped.
void subscribe(Component& owner, const ZoneHandler& handler, const OneShotZones& fired,
               const ContinuousZones& entered = {}, const ContinuousZones& left = {});

/// The lists of a subscriber that zones switch on and off. Its one-shot activate list goes by several names, so the
/// subscriber declares that one itself.
struct SwitchZones {
    OneShotZones DeactivateTriggerList;
    ContinuousZones ActivateTrigContEnterList;
    ContinuousZones ActivateTrigContExitList;
    ContinuousZones DeactivateTrigContEnterList;
    ContinuousZones DeactivateTrigContExitList;

protected:
    void continuousZoneFields(Fields& f);
    bool hasActivateZones(const OneShotZones& activateList) const;

    /// May be repeated: it replaces what `owner` has registered on these zones before.
    void subscribeSwitch(Component& owner, const OneShotZones& activateList, const ZoneHandler& activate,
                         const ZoneHandler& deactivate) const;
};

/// A subscriber that waits for an activate zone, if it has any, and accepts a limited number of activations.
class CountedSubscriber : public Component, public SwitchZones {
public:
    OneShotZones ActivateTriggerList;
    int numberTriggerActivations = -1;  ///< How many are left; negative for any number.
    bool waitForTrigger = false;

    bool HasActivateTriggers() const { return hasActivateZones(ActivateTriggerList); }
    void TriggerActivate();
    void TriggerDeactivate();

    void fields(Fields& f) override;

protected:
    /// Begins to wait, or to run when there is no activate zone.
    void listenToZones();

    /// After an activation that was accepted.
    virtual void onActivated() {}
    virtual void onDeactivated() {}
};

}  // namespace tq
