#pragma once

#include "platform/base/Random.h"
#include "platform/render/Mesh.h"

#include <span>

namespace tq {

/// What the layers of a solid are painted with, each over the one before.
struct Brush {
    Mesh mesh;
    Random random{0};
    Color color;  ///< The solid's own.
    Color sunlit;
    Color shadowed = Color::black();

    // The directions of the screen, in the solid's frame.
    Vec2 up{0, 1};
    Vec2 right{1, 0};

    /// The light falls from above, and a little from the left.
    Vec2 towardsLight() const { return 0.88f * up - 0.47f * right; }

    /// `base` in full shadow at -1, as it is at 0, and in full light at 1.
    Color lit(Color base, float light) const;

    /// A random number between -`amount` and `amount`.
    float stray(float amount) { return random.range(-amount, amount); }

    void fill(std::span<const Vec2> convex, Color paint);
    void fill(std::initializer_list<Vec2> convex, Color paint) { fill(std::span(convex), paint); }

    /// A rivet or a bolt on a surface of this colour.
    void stud(Vec2 centre, float radius, Color surface);
};

}  // namespace tq
