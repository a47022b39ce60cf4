#pragma once

#include "objects/triggers/Zones.h"

namespace tq {

/// Destroys something, once, a delay after the first of its zones has fired.
class DelayedDestroy : public Component {
public:
    OneShotZones triggerList;
    ContinuousZones DestroyTrigContEnterList;
    ContinuousZones DestroyTrigContExitList;
    float delayDestroyAfterTrigger = 0;
    bool isDestroyActivated = false;

    void DestroyMethod();
    void AddDestroyTrigger(TriggerScript& zone);

    void fields(Fields& f) override;

private:
    virtual void act() = 0;

    void awake() override;
    Routine destroyAfterDelay();
};

}  // namespace tq
