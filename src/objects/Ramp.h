#pragma once

#include "platform/base/Math.h"

namespace tq {

/// One step of a value that grows from 0 to `full`, of either sign, in `rampTime`; with no such time it is there at
/// once.
inline float rampUp(float current, float full, float rampTime, float deltaTime) {
    if (rampTime == 0)
        return full;
    return clampTo(current + full * deltaTime / rampTime, std::min(0.f, full), std::max(0.f, full));
}

}  // namespace tq
