#pragma once

#include "platform/base/Math.h"

#include <array>

namespace tq {

class SceneObject;

/// Quadratic and cubic curves. `t` is clamped to 0..1, except in the quadratic's derivative.
namespace Bezier {

Vec3 GetPoint(Vec3 p0, Vec3 p1, Vec3 p2, float t);
Vec3 GetPoint(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t);
Vec3 GetFirstDerivative(Vec3 p0, Vec3 p1, Vec3 p2, float t);
Vec3 GetFirstDerivative(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t);

}  // namespace Bezier

/// A cubic curve. Its functions take the points as local to `transform`, and answer in the world.
struct BezierCurve {
    std::array<Vec3, 4> points{Vec3(1, 0, 0), Vec3(2, 0, 0), Vec3(3, 0, 0), Vec3(4, 0, 0)};

    void Reset() { *this = {}; }
    Vec3 GetPoint(const SceneObject& transform, float t) const;
    Vec3 GetVelocity(const SceneObject& transform, float t) const;
    Vec3 GetDirection(const SceneObject& transform, float t) const { return normalized(GetVelocity(transform, t)); }
};

}  // namespace tq
