/*
 * Searches the steps one by one; within relies on sizes rising with the step, which holds while
 * the greatest chunk side is below twice the least.
 */
#include "editor/panels/create/SizeSteps.h"

namespace tq {

int SizeSteps::firstReaching(int wantedSize) const {
    int step = 0;
    while (size(step) < wantedSize)
        ++step;
    return step;
}

// With chunk sides 8 to 15, limits of 16 and 64 give steps 8 to 23, sizes 16 to 60.
IVec2 SizeSteps::within(IVec2 limits) const {
    return {firstReaching(limits.x), firstReaching(limits.y) - 1};
}

int SizeSteps::nearest(int wantedSize, IVec2 steps) const {
    int best = steps.x;
    for (int step = steps.x; step <= steps.y; ++step)
        if (std::abs(size(step) - wantedSize) <= std::abs(size(best) - wantedSize))
            best = step;
    return best;
}

}  // namespace tq
