/*
 * A plain colour value whose arithmetic works on all four channels, alpha included, and does not
 * clamp. Sums and differences may therefore leave 0..1 on the way; only `packed` brings them back
 * into range.
 */
#pragma once

#include <cstdint>

namespace tq {

/// Channels are 0..1 as shown on screen (no linear light), and alpha is not premultiplied.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    // Expects 0..255 for each channel; the scaling covers alpha too, so 255 becomes opaque.
    static constexpr Color fromBytes(int r, int g, int b, int a = 255) {
        return Color{float(r), float(g), float(b), float(a)} * (1.f / 255);
    }
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }

    /// Red in the lowest byte; each channel is clamped.
    constexpr std::uint32_t packed() const { return byte(r) | byte(g) << 8 | byte(b) << 16 | byte(a) << 24; }

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    constexpr bool operator==(const Color&) const = default;

private:
    static constexpr std::uint32_t byte(float channel) {
        // Rounds to the nearest step: 0.5 gives 127.5 + 0.5, which is 128. Written so that a NaN
        // fails the first test and becomes 0.
        return channel > 0 ? (channel < 1 ? static_cast<std::uint32_t>(channel * 255 + 0.5f) : 255) : 0;
    }
};

}  // namespace tq
