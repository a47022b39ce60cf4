/*
 * Gives small integer vectors whose operators compute in int and return through the int
 * constructor, which is the one place where results are cut to eight bits.
 */
#pragma once

#include <fmt/core.h>

#include <cstdint>
#include <string>

namespace tq {

/// Two signed bytes. All arithmetic wraps.
struct Vector2SByte {
    std::int8_t x = 0;
    std::int8_t y = 0;

    // Defined below the struct, because a type is incomplete inside its own body and can't hold
    // constexpr objects of itself there.
    static const Vector2SByte zero, one, up, down, left, right;

    constexpr Vector2SByte() = default;
    // Keeps the low eight bits: 100 + 100 arrives as 200 and is stored as -56.
    constexpr Vector2SByte(int newX, int newY) : x(static_cast<std::int8_t>(newX)), y(static_cast<std::int8_t>(newY)) {}
    constexpr void Set(int newX, int newY) { *this = {newX, newY}; }

    constexpr Vector2SByte operator+(Vector2SByte o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2SByte operator-(Vector2SByte o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2SByte operator*(Vector2SByte o) const { return {x * o.x, y * o.y}; }
    constexpr Vector2SByte operator*(int k) const { return *this * Vector2SByte(k, k); }
    constexpr bool operator==(const Vector2SByte&) const = default;

    // Equal vectors hash alike, but different ones may collide: (4, 0) and (0, 1) both give 4.
    constexpr int GetHashCode() const { return x ^ (y << 2); }
    std::string ToString() const { return fmt::format("({}, {})", int{x}, int{y}); }
};

inline constexpr Vector2SByte Vector2SByte::zero{0, 0};
inline constexpr Vector2SByte Vector2SByte::one{1, 1};
inline constexpr Vector2SByte Vector2SByte::up{0, 1};
inline constexpr Vector2SByte Vector2SByte::down{0, -1};
inline constexpr Vector2SByte Vector2SByte::left{-1, 0};
inline constexpr Vector2SByte Vector2SByte::right{1, 0};

}  // namespace tq
