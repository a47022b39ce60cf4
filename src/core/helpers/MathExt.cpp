/*
 * Finds where two segments cross by solving for the position along each with cross products.
 */
#include "core/helpers/MathExt.h"

namespace tq::MathExt {

bool LineIntersection(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4, Vec2& intersection) {
    const Vec2 a = p2 - p1;
    const Vec2 b = p3 - p4;
    const Vec2 c = p1 - p3;
    const float whole = cross(b, a);
    const float alongFirst = cross(c, b);
    const float alongSecond = cross(a, c);

    // Positions are left multiplied by `whole`, which may be negative, so the valid range runs
    // between 0 and `whole` in either direction. With -8, a value of -4 is halfway.
    const auto onSegment = [&](float part) { return part >= std::min(whole, 0.f) && part <= std::max(whole, 0.f); };
    if (whole == 0 || !onSegment(alongFirst) || !onSegment(alongSecond))
        return false;
    intersection = p1 + alongFirst * a / whole;
    return true;
}

}  // namespace tq::MathExt
