/*
 * Blends the slopes of the four corners around a point into one smooth value. Each corner's
 * direction comes from a generator seeded with its cell, so the same coordinates give the same
 * result without a stored table.
 */
#include "platform/animation/Noise.h"

#include "platform/base/Random.h"

namespace tq {
namespace {

constexpr float period = 256;

float slopeAt(Vec2 corner, Vec2 point) {
    // Corner 256 becomes cell 0, so the pattern joins up where the coordinates wrap.
    const auto cell = [](float coordinate) { return static_cast<int>(coordinate) % static_cast<int>(period); };
    Random random(cell(corner.x) * static_cast<int>(period) + cell(corner.y));
    return glm::dot(directionOf(random.range(0, 360)), point - corner);
}

float fade(float t) {
    return t * t * t * (t * (t * 6 - 15) + 10);
}

}  // namespace

float perlinNoise(float x, float y) {
    if (!isFinite(Vec2(x, y)))
        return 0.5f;
    const Vec2 point(wrap(x, period), wrap(y, period));
    const Vec2 corner = glm::floor(point);
    const float across = fade(point.x - corner.x);
    const float below = std::lerp(slopeAt(corner, point), slopeAt(corner + Vec2(1, 0), point), across);
    const float above = std::lerp(slopeAt(corner + Vec2(0, 1), point), slopeAt(corner + Vec2(1, 1), point), across);
    // The blend stays within about 0.707 either way; the division brings that to 0.5 around the
    // middle.
    return clamp01(0.5f + std::lerp(below, above, fade(point.y - corner.y)) / std::numbers::sqrt2_v<float>);
}

}  // namespace tq
