#pragma once

#include "platform/base/Math.h"

#include <string_view>

namespace tq {

/// Distances inwards from the edges of a rectangle. Written "all", "x y" or "left top right bottom".
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    Vec2 total() const { return {left + right, top + bottom}; }
    Rect shrink(const Rect& rect) const { return {rect.min + Vec2(left, bottom), rect.max - Vec2(right, top)}; }
    bool operator==(const Insets&) const = default;
};

void parseField(std::string_view text, Insets& value);

inline Rect grown(const Rect& rect, float amount) {
    return {rect.min - amount, rect.max + amount};
}

/// Its size is negative on an axis where the two do not meet.
inline Rect intersection(const Rect& a, const Rect& b) {
    return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

}  // namespace tq
