#pragma once

#include "platform/base/Math.h"

namespace tq::MathExt {

inline bool AreFloatsEqual(float val1, float val2, float epsilon) {
    return std::abs(val2 - val1) <= epsilon;
}

/// Whether the segments p1-p2 and p3-p4 meet, end points included. Parallel ones never do.
/// `intersection` is written only when they meet.
bool LineIntersection(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4, Vec2& intersection);

}  // namespace tq::MathExt
