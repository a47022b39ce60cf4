#pragma once

#include "objects/platforms/MotionScript.h"
#include "objects/platforms/StepOrder.h"

namespace tq {

/// A motion that goes through a list of objects at a set speed. A deactivation takes it back to its start step.
class WaypointScript : public MotionScript, public StepOrder {
public:
    std::vector<Ref<SceneObject>> points;  ///< They may move. The platform stands still while its target is gone.
    float speed = 0;
    float TimeToGetFullSpeed = 0;

    /// Begins on waypoint `InitStepIndex`, instead of first travelling there.
    bool startFromInitStepIndex = false;

    float currentSpeed = 0;

    void StartInitStepCode();
    void setStepIndex(int stepIndex) { arriveAt(stepIndex, points.size()); }
    void setNextStepIndex() { setStepIndex(nextStepIndex); }
    virtual void Move(float deltaTime) = 0;

    void TriggerDeactivate() override;
    void fields(Fields& f) override;

protected:
    void prepare() override;

    /// The waypoint being approached; null when it is gone.
    const SceneObject* objectToMove() const { return points[static_cast<std::size_t>(nextStepIndex)].get(); }

    /// How far the platform gets in this time, as it gathers speed.
    float advance(float deltaTime);

private:
    /// Where the pivot point is when it has reached `waypoint`.
    virtual Vec2 placeFor(const SceneObject& waypoint) const = 0;

    void step(float deltaTime) override;
};

}  // namespace tq
