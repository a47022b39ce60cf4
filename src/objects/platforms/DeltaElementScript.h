#pragma once

#include "objects/triggers/Zones.h"

namespace tq {

class ChangeDistanceFromPointPlatformScript;

/// Tunes all the pistons on and below its object from one place, and stills them when a zone fires.
/// Each value applies only with its `Set` flag. The waypoints are those of the first distance script.
class DeltaElementScript : public Component {
public:
    bool SetInAwake = true;
    Ref<SceneObject> Pivot;  ///< The child named "Pivot" when unset.

    // Distances downwards.
    bool SetMovePoint1YDistanceFromPivot = false;
    float MovePoint1YDistanceFromPivot = 0;
    bool SetMovePoint2YDistanceFromPivot = false;
    float MovePoint2YDistanceFromPivot = 0;
    bool SetMovePoint2YDistanceFromMovePoint1Y = false;
    float MovePoint2YDistanceFromMovePoint1Y = 0;

    bool SetMoveSpeed = false;
    float MoveSpeed = 0;
    bool SetMoveSpeedFromTime = false;
    float MoveSpeedFromTime = 0;  ///< Seconds from the first waypoint's height to the second's.
    bool SetInitStepIndex = false;
    int InitStepIndex = 0;
    bool SetStartFromInitStepIndex = false;
    bool StartFromInitStepIndex = false;
    bool SetChangeDistanceDelay = false;
    float ChangeDistanceDelay = 0;
    bool SetRotationAngleSpeed = false;
    float RotationAngleSpeed = 0;  ///< Of the move-rotate scripts.

    OneShotZones triggerObjectScriptList;

    void SetValues();
    void FinishLevelMethod();

    void fields(Fields& f) override;

private:
    void awake() override;
    void start() override;
    SceneObject& waypoint(std::size_t index) const;
    void placeWaypoints() const;
    void tune(ChangeDistanceFromPointPlatformScript& piston) const;
};

}  // namespace tq
