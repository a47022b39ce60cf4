#pragma once

#include "platform/base/Math.h"

namespace tq {

/// The sizes that the options panel offers, numbered from 0: every chunk side, then each of them doubled, and so on.
struct SizeSteps {
    IVec2 chunkSides;  ///< The least and the greatest.

    int chunkSize(int step) const { return chunkSides.x + step % sideCount(); }
    int size(int step) const { return chunkSize(step) << (step / sideCount()); }

    /// The first and the last step whose size is at least `limits.x` and below `limits.y`.
    IVec2 within(IVec2 limits) const;

    /// Of two steps that are as near, the larger.
    int nearest(int wantedSize, IVec2 steps) const;

private:
    int sideCount() const { return chunkSides.y - chunkSides.x + 1; }
    int firstReaching(int wantedSize) const;
};

}  // namespace tq
