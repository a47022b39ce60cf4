/*
 * Keeps a clock within the current step and blends the scale between the current and the next size
 * by the share of the duration that has passed. `StepOrder` picks the sizes, and the controller
 * applies the scale.
 */
#include "objects/platforms/SizeChangeScript.h"

#include "platform/scene/Fields.h"

namespace tq {
namespace {

/// A shorter one could vanish in rounding, and a step would then never end.
constexpr float shortestDuration = 1e-4f;

}  // namespace

REGISTER_COMPONENT(SizeChangeScript);

void SizeChangeScript::fields(Fields& f) {
    MotionScript::fields(f);
    stepOrderFields(f);
    FIELDS(f, sizeList, durationList, setSizeAtStart, DeactivateTriggerList, DisableWaitingForTriggerOnStart);
}

void SizeChangeScript::prepare() {
    requireSteps(sizeList.size());
    // `requireSteps` has to come first: it rejects an empty size list, so the minimum is never
    // taken of an empty list.
    if (durationList.size() < sizeList.size() || std::ranges::min(durationList) < shortestDuration)
        fail("each size needs a duration above 0");

    finished = false;
    isCurrentlyAscending = isAscending;
    setStepIndex(InitStepIndex, delay);
    if (!setSizeAtStart)
        return;
    controller().resize(sizeAt(currentStepIndex));
    // Applies a head start at once; a pending delay leaves the starting size in place.
    step(0);
    controller().jumpToPose();
}

void SizeChangeScript::setStepIndex(int stepIndex, float stepDelay) {
    timeInStep_ = -stepDelay;
    arriveAt(stepIndex, sizeList.size());
}

void SizeChangeScript::TriggerDeactivate() {
    MotionScript::TriggerDeactivate();
    finished = false;
    setStepIndex(InitStepIndex, delay);
}

void SizeChangeScript::step(float deltaTime) {
    if (finished)
        return;
    if (timeInStep_ + deltaTime < 0)
        timeInStep_ += deltaTime;
    else
        UpdateSize(deltaTime);
}

void SizeChangeScript::UpdateSize(float deltaTime) {
    float time = timeInStep_ + deltaTime;
    // One long step can pass several sizes: at time 2.5, durations of 1 and 1 leave 0.5 for the
    // third. The time is kept in a local because `setNextStepIndex` resets `timeInStep_`.
    while (!finished && time >= currentDuration()) {
        time -= currentDuration();
        setNextStepIndex();
    }
    timeInStep_ = time;
    const Vec2 from = sizeAt(currentStepIndex);
    controller().resize(finished ? from : lerpClamped(from, sizeAt(nextStepIndex), time / currentDuration()));
}

}  // namespace tq
