#pragma once

#include "objects/triggers/Zones.h"

namespace tq {

/// Switches something on and off, each a delay after a zone said so. A call is ignored while a switch of its own
/// kind is pending, and cancels one of the other kind.
class DelayedSwitch : public Component, public SwitchZones {
public:
    OneShotZones triggerList;
    float delayActivateAfterTrigger = 0;
    float delayDeactivateAfterTrigger = 0;

    void ActivateMethod() { request(true); }
    void DeactivateMethod() { request(false); }
    void AddActivateTrigger(TriggerScript& zone);

    bool isActivateActivated() const { return pending_.running() && pendingOn_; }
    bool isDeactivateActivated() const { return pending_.running() && !pendingOn_; }

    void fields(Fields& f) override;

private:
    virtual void act(bool on) = 0;

    void awake() override;
    void request(bool on);
    Routine switchAfterDelay(bool on);

    RoutineHandle pending_;
    bool pendingOn_ = false;
};

}  // namespace tq
