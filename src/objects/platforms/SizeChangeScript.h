#pragma once

#include "objects/platforms/MotionScript.h"
#include "objects/platforms/StepOrder.h"

namespace tq {

/// Takes the platform's scale through a list of sizes, keeping its pivot point in place. Its `delay` comes again
/// after each deactivation; a negative one is a head start.
class SizeChangeScript : public MotionScript, public StepOrder {
public:
    std::vector<Vec2> sizeList;
    std::vector<float> durationList;  ///< Entry i: from size i to the one that follows it.
    bool setSizeAtStart = true;
    bool DisableWaitingForTriggerOnStart = false;

    MotionKind kind() const override { return MotionKind::SizeChange; }
    void setStepIndex(int stepIndex, float stepDelay);
    void setNextStepIndex() { setStepIndex(nextStepIndex, 0); }
    void SetSize(float width, float height) { controller().resize({width, height}); }
    void UpdateSize(float deltaTime);
    void TriggerDeactivate() override;

    void fields(Fields& f) override;

private:
    void prepare() override;
    void step(float deltaTime) override;
    bool startsUnasked() const override { return DisableWaitingForTriggerOnStart; }
    float currentDuration() const { return durationList[static_cast<std::size_t>(currentStepIndex)]; }
    Vec2 sizeAt(int stepIndex) const { return sizeList[static_cast<std::size_t>(stepIndex)]; }

    float timeInStep_ = 0;  ///< Negative while the delay is pending.
};

}  // namespace tq
