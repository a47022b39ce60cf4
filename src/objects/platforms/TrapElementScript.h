#pragma once

#include "platform/scene/Component.h"

namespace tq {

/// Tunes a turning ring of pistons, on and below its object, from one place. The pistons start from waypoint 1.
class TrapElementScript : public Component {
public:
    bool SetInAwake = true;
    bool SetRotationSpeed = false;
    float RotationSpeed = 0;  ///< Degrees per second, for the rotating and the move-rotate scripts.
    bool SetTimeToCalcSpeedForChangeDistance = false;
    float TimeToCalcSpeedForChangeDistance = 0;

    void SetValues();

    void fields(Fields& f) override;

private:
    void awake() override;
};

}  // namespace tq
