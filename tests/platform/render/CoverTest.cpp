/*
 * Checks with thousands of random points that a cover made from outlines hides no more than they
 * enclose, also when it is mirrored, which reverses their winding.
 */
#include "platform/render/Cover.h"

#include "platform/base/Random.h"
#include "platform/geometry/Polygon.h"

#include <gtest/gtest.h>

namespace tq {
namespace {

// In clip space. The outline leaves the view on the left, one hole is a thin slit, and one sticks out of the outline.
const std::vector<Outline> rings{{{-3, -0.9f}, {0.5f, -0.8f}, {0.1f, 0}, {0.6f, 0.7f}, {-3, 0.9f}},
                                 {{-0.7f, -0.5f}, {-0.6f, 0.5f}, {-0.599f, 0.5f}},
                                 {{-0.2f, 0.2f}, {-0.2f, 0.4f}, {0.9f, 0.4f}, {0.9f, 0.2f}}};

TEST(CoverTest, HidesOnlyWhatLiesWithinTheRingsAndIsDrawnEarlier) {
    for (const float mirror : {1.f, -1.f}) {
        Cover cover;
        cover.add(rings, glm::scale(Mat4(1), Vec3(mirror, 1, 1)), 5);
        const std::vector<Rect> open = cover.openParts({Vec2(0), Vec2(1)}, 4);

        Random random(1);
        int painted = 0;
        int hidden = 0;
        for (int i = 0; i < 5000; ++i) {
            const Vec2 place{random.value(), random.value()};
            const Vec2 point = (place * 2.f - 1.f) * Vec2(mirror, 1);
            const bool inside = contains(rings[0], point) && !contains(rings[1], point) && !contains(rings[2], point);
            painted += inside;
            hidden += cover.hides({place, place}, 4);
            // A cover drawn at 5 may hide what is drawn at 4, but not what is drawn at 5 itself.
            // Outside the rings it hides nothing, and such a point must lie in one of the open
            // parts.
            ASSERT_FALSE(cover.hides({place, place}, inside ? 5 : 4));
            ASSERT_TRUE(inside || std::ranges::any_of(open, [&](const Rect& part) { return part.contains(place); }));
        }
        // The cover may miss up to a fifth of the enclosed points, as hiding too little costs only
        // time.
        EXPECT_GT(hidden, painted * 0.8);

        // Random points hardly ever meet so thin a slit. Unmirrored, it lies at -0.65 / 2 + 0.5 =
        // 0.175 of the view.
        const Vec2 onSlit = Vec2(-0.65f * mirror, 0) / 2.f + 0.5f;
        EXPECT_FALSE(cover.hides({onSlit, onSlit}, 4));
    }
}

}  // namespace
}  // namespace tq
