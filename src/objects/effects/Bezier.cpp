/*
 * Builds curve points by repeated interpolation, the cubic from two quadratics, and moves between
 * local and world space for BezierCurve.
 */
#include "objects/effects/Bezier.h"

#include "platform/scene/SceneObject.h"

namespace tq {

Vec3 Bezier::GetPoint(Vec3 p0, Vec3 p1, Vec3 p2, float t) {
    return lerpClamped(lerpClamped(p0, p1, t), lerpClamped(p1, p2, t), t);
}

Vec3 Bezier::GetPoint(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    return lerpClamped(GetPoint(p0, p1, p2, t), GetPoint(p1, p2, p3, t), t);
}

Vec3 Bezier::GetFirstDerivative(Vec3 p0, Vec3 p1, Vec3 p2, float t) {
    return 2.f * glm::mix(p1 - p0, p2 - p1, t);
}

Vec3 Bezier::GetFirstDerivative(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    // A cubic's derivative is three times the quadratic through the differences of its points, so
    // GetPoint() serves here as well.
    return 3.f * GetPoint(p1 - p0, p2 - p1, p3 - p2, t);
}

Vec3 BezierCurve::GetPoint(const SceneObject& transform, float t) const {
    return transform.toWorld(Bezier::GetPoint(points[0], points[1], points[2], points[3], t));
}

Vec3 BezierCurve::GetVelocity(const SceneObject& transform, float t) const {
    const Vec3 derivative = Bezier::GetFirstDerivative(points[0], points[1], points[2], points[3], t);
    // toWorld() treats the derivative as a point and adds the object's position, which is taken
    // off again to leave a direction.
    return transform.toWorld(derivative) - transform.position();
}

}  // namespace tq
