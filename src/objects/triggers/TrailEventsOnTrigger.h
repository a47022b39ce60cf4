#pragma once

#include "objects/triggers/Zones.h"

namespace tq {

/// Once, when a zone fires, takes the trail on its object to another width. The trail keeps its taper.
class TrailEventsOnTrigger : public Component {
public:
    OneShotZones triggerList;
    ContinuousZones TrigContEnterList;
    ContinuousZones TrigContExitList;
    float width = 0;  ///< Of the trail's broader end.
    float timeToChangeWidth = 0;
    bool isTriggerActivated = false;

    void TriggerMethod();

    void fields(Fields& f) override;

private:
    void awake() override;
    Routine changeWidth();
};

}  // namespace tq
