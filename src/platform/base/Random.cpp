/*
 * Draws all come from one 64-bit state that `nextBits` advances, so what a caller gets depends on
 * how many draws came before.
 */
#include "platform/base/Random.h"

namespace tq {

std::uint64_t Random::nextBits() {
    std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

int Random::Next(int min, int max) {
    if (max <= min)
        return min;
    // Widened first, since `max - min` can overflow an int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(nextBits() % span));
}

double Random::NextDouble() {
    return static_cast<double>(nextBits() >> 11) * 0x1p-53;
}

Vec2 Random::insideUnitCircle() {
    // The square root spreads points evenly by area: a quarter of them fall within radius 0.5.
    const float radius = std::sqrt(value());
    return directionOf(range(0, 360)) * radius;
}

std::int32_t seedFromText(std::string_view text) {
    std::uint32_t hash = 2166136261;  // FNV-1a
    for (const unsigned char byte : text)
        hash = (hash ^ byte) * 16777619;
    return static_cast<std::int32_t>(hash);
}

}  // namespace tq
