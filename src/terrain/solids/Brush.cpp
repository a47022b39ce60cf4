#include "terrain/solids/Brush.h"

namespace tq {

Color Brush::lit(Color base, float light) const {
    // Brightening by a factor as well keeps the hue, where blending alone would wash it out.
    const Color extreme = light > 0 ? base * 0.9f + sunlit * 0.5f : shadowed;
    return lerpClamped(base, extreme, std::abs(light)).withAlpha(base.a);
}

void Brush::fill(std::span<const Vec2> convex, Color paint) {
    const std::uint32_t first = mesh.vertexCount();
    for (const Vec2& corner : convex)
        if (const std::uint32_t index = mesh.addVertex({corner, 0}, paint); index >= first + 2)
            mesh.addTriangle(first, index - 1, index);
}

void Brush::stud(Vec2 centre, float radius, Color surface) {
    const Vec2 x = right * radius;
    const Vec2 y = up * radius;
    fill({centre + x, centre + y, centre - x}, lit(surface, 0.5f));
    fill({centre - x, centre - y, centre + x}, lit(surface, -0.45f));
}

}  // namespace tq
