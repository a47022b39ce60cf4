#pragma once

#include "objects/triggers/Zones.h"

namespace tq {

class RigidBody;

/// Sets a body's gravity scale whenever the zones of an entry fire.
class ChangeRB2DGravityScaleOnTrigger : public Component {
public:
    struct TriggerEvent {
        OneShotZones TriggerList;
        ContinuousZones TriggerContinuousEnterObjectScriptList;
        ContinuousZones TriggerContinuousExitObjectScriptList;
        float GravityScale = 0;
        Ref<ChangeRB2DGravityScaleOnTrigger> changeRB2DGravityScaleOnTrigger;

        /// Begins to listen. The entry must stay where it is from then on.
        void Init(ChangeRB2DGravityScaleOnTrigger& owner);
        void Trigger() const;
        void fields(Fields& f);
    };

    Ref<RigidBody> rb2D;
    std::vector<TriggerEvent> triggerEventList;

    void fields(Fields& f) override;

private:
    void awake() override;
};

}  // namespace tq
