#pragma once

#include "platform/base/Math.h"

#include <box2d/b2_math.h>

// Box2D aborts on numbers that are not finite, so every number from the game passes through here.

namespace tq {

/// Units from the origin, beyond which floats are too coarse for the solver.
constexpr float worldExtent = 1e5f;

inline bool isInWorld(Vec2 point) {
    return std::abs(point.x) <= worldExtent && std::abs(point.y) <= worldExtent;
}

/// A value that is not a number counts as 0.
inline float limited(float value, float low, float high) {
    return clampTo(std::isnan(value) ? 0 : value, low, high);
}

/// A value that is not finite counts as 0.
inline float limited(float value, float magnitude) {
    return std::isfinite(value) ? clampTo(value, -magnitude, magnitude) : 0;
}

inline Vec2 limited(Vec2 value, float magnitude) {
    return {limited(value.x, magnitude), limited(value.y, magnitude)};
}

inline b2Vec2 toBox2D(Vec2 v) {
    return {v.x, v.y};
}

inline Vec2 toVec2(b2Vec2 v) {
    return {v.x, v.y};
}

}  // namespace tq
