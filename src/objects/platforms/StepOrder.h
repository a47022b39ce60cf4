#pragma once

#include <cstddef>

namespace tq {

class Fields;

enum class Looping {
    None,                   ///< Once to the end.
    StartMidEndMidStart,    ///< Back and forth.
    StartMidEndStartMidEnd  ///< Round and round.
};

/// The order in which a platform goes through its waypoints or sizes.
struct StepOrder {
    Looping looping = Looping::None;
    bool isAscending = true;
    int InitStepIndex = 0;

    int currentStepIndex = 0;  ///< Last reached.
    int nextStepIndex = 0;     ///< Being approached.
    bool isCurrentlyAscending = true;
    bool finished = false;

    void stepOrderFields(Fields& f);

    /// Fails unless every index of this order lies in a list of `count` steps.
    void requireSteps(std::size_t count) const;

    /// Makes `stepIndex` the current step and chooses the next, or finishes.
    void arriveAt(int stepIndex, std::size_t count);
};

}  // namespace tq
