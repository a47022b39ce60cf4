#pragma once

#include <span>

namespace tq {

/// One child's claim to the length of a row or a column.
struct Claim {
    float length = 0;  ///< At first the preferred one.
    float min = 0;
    float max = 0;
    float flexibility = 0;
};

/// Grows the flexible claims to fill `room`, or shrinks them to fit, as far as their limits allow.
/// Returns the room that is left, which is negative where they overflow.
float shareRoom(std::span<Claim> claims, float room);

}  // namespace tq
