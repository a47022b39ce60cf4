/*
 * Checks the starting step and works out which step follows the one reached, for either direction
 * and each kind of loop.
 */
#include "objects/platforms/StepOrder.h"

#include "platform/scene/Fields.h"

namespace tq {

void StepOrder::stepOrderFields(Fields& f) {
    FIELDS(f, looping, isAscending, InitStepIndex);
}

void StepOrder::requireSteps(std::size_t count) const {
    if (InitStepIndex < 0 || static_cast<std::size_t>(InitStepIndex) >= count)
        fail("InitStepIndex {} is not one of the {} steps", InitStepIndex, count);
    // With a single step, turning back would choose index -1.
    if (looping != Looping::None && count < 2)
        fail("a loop needs at least two steps");
}

void StepOrder::arriveAt(int stepIndex, std::size_t count) {
    const int last = static_cast<int>(count) - 1;
    const int direction = isCurrentlyAscending ? 1 : -1;
    currentStepIndex = stepIndex;
    if (stepIndex != (isCurrentlyAscending ? last : 0)) {
        nextStepIndex = stepIndex + direction;
        return;
    }
    // At the end of four ascending steps, index 3, going back and forth continues with 2 and going
    // round with 3 - 3 = 0. Without a loop `nextStepIndex` is left as it was.
    switch (looping) {
    case Looping::None: finished = true; break;
    case Looping::StartMidEndMidStart:
        isCurrentlyAscending = !isCurrentlyAscending;
        nextStepIndex = stepIndex - direction;
        break;
    case Looping::StartMidEndStartMidEnd: nextStepIndex = last - stepIndex; break;
    }
}

}  // namespace tq
