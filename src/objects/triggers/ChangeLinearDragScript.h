#pragma once

#include "objects/triggers/Zones.h"

namespace tq {

class RigidBody;

/// Eases the body's drag towards a target while switched on.
class ChangeLinearDragScript : public CountedSubscriber {
public:
    float TargetLinearDrag = 0;
    float DragChangeSpeed = 0;   ///< Per physics step, whatever its length; the sign is ignored.
    float SetDragOnTrigger = 0;  ///< Set at each activation, unless negative.
    bool DisableWaitingForTriggerOnStart = false;

    void fields(Fields& f) override;

private:
    void awake() override;
    void fixedUpdate() override;
    void onActivated() override;

    Ref<RigidBody> body_;
};

}  // namespace tq
