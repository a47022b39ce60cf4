#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace tq {

// World axes: x to the right, y up, z away from the viewer. Angles are degrees, counter-clockwise on screen.
// Vectors start at zero, and matrices and quaternions as the identity.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

constexpr float pi = std::numbers::pi_v<float>;
constexpr float degToRad = pi / 180;
constexpr float radToDeg = 180 / pi;

/// Unlike std::clamp, defined for crossed limits: `low` is tested first.
template <class T>
constexpr T clampTo(T value, T low, T high) {
    return value < low ? low : (value > high ? high : value);
}

constexpr float clamp01(float value) {
    return clampTo(value, 0.f, 1.f);
}

/// Stops at the ends: `t` is clamped to 0..1.
template <class T>
constexpr T lerpClamped(const T& from, const T& to, float t) {
    return from + (to - from) * clamp01(t);
}

/// Where `value` lies between the two, 0..1; 0 when they are equal.
constexpr float inverseLerp(float from, float to, float value) {
    return from == to ? 0 : clamp01((value - from) / (to - from));
}

/// Zero counts as positive.
constexpr float signOf(float value) {
    return value < 0 ? -1.f : 1.f;
}

/// Halves go to the even neighbour.
inline int roundToInt(double value) {
    return static_cast<int>(std::lrint(value));
}

inline float moveTowards(float value, float target, float maxStep) {
    return std::abs(target - value) <= maxStep ? target : value + signOf(target - value) * maxStep;
}

/// Wraps into 0..length, negative values too.
inline float wrap(float value, float length) {
    return clampTo(value - std::floor(value / length) * length, 0.f, length);
}

/// The shortest turn between two angles, -180..180.
inline float deltaAngle(float from, float to) {
    const float turn = wrap(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

/// The unit vector at an angle from the x axis.
inline Vec2 directionOf(float degrees) {
    return {std::cos(degrees * degToRad), std::sin(degrees * degToRad)};
}

inline float angleOf(Vec2 direction) {
    return std::atan2(direction.y, direction.x) * radToDeg;
}

inline float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

inline Vec2 rotated(Vec2 v, float degrees) {
    const Vec2 turn = directionOf(degrees);
    return {v.x * turn.x - v.y * turn.y, v.x * turn.y + v.y * turn.x};
}

template <glm::length_t N>
float lengthSquared(const glm::vec<N, float>& v) {
    return glm::dot(v, v);
}

/// The zero vector where `v` is too short to have a direction.
template <glm::length_t N>
glm::vec<N, float> normalized(const glm::vec<N, float>& v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : glm::vec<N, float>(0);
}

template <glm::length_t N>
bool isFinite(const glm::vec<N, float>& v) {
    return !glm::any(glm::isnan(v)) && !glm::any(glm::isinf(v));
}

inline Quat rotationAboutZ(float degrees) {
    return glm::angleAxis(degrees * degToRad, Vec3(0, 0, 1));
}

/// Turns about z, then x, then y.
inline Quat rotationFromEuler(Vec3 degrees) {
    return glm::angleAxis(degrees.y * degToRad, Vec3(0, 1, 0)) * glm::angleAxis(degrees.x * degToRad, Vec3(1, 0, 0)) *
           rotationAboutZ(degrees.z);
}

/// The turn about z, 0..360.
inline float angleAboutZ(Quat rotation) {
    const float angle = wrap(angleOf(Vec2(rotation * Vec3(1, 0, 0))), 360);
    return angle < 360 ? angle : 0;
}

/// An upright rectangle.
struct Rect {
    Vec2 min;
    Vec2 max;

    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) * 0.5f; }
    bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool overlaps(const Rect& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
    bool operator==(const Rect&) const = default;
};

}  // namespace tq
