/*
 * Tests point and clipping queries on polygons, an ear-cutting triangulator and a constrained
 * Delaunay triangulation, mostly by comparing the area the triangles cover with one that can be
 * worked out by hand. `ringsOf` turns outlines into the points and segments that `triangulate`
 * takes, and the two `coveredArea` helpers add up what comes back. The random cases use fixed
 * seeds, so a failure can be repeated.
 */
#include "platform/base/Error.h"
#include "platform/base/Random.h"
#include "platform/geometry/Delaunay.h"
#include "platform/geometry/Polygon.h"
#include "platform/geometry/Triangulator.h"
#include "terrain/builders/outline/Outlines.h"

#include <gmock/gmock.h>

namespace tq {
namespace {

using testing::ElementsAre;

const Outline square{{0, 0}, {4, 0}, {4, 4}, {0, 4}};
// Its area is 16: a 6 by 6 square less a gap of 4 by 5 that is open at the top.
const Outline horseshoe{{0, 0}, {6, 0}, {6, 6}, {5, 6}, {5, 1}, {1, 1}, {1, 6}, {0, 6}};

// The sum keeps its sign, so clockwise triangles count as negative and a triangle turned the wrong
// way would spoil the total.
float coveredArea(const Outline& points, const std::vector<int>& corners) {
    float area = 0;
    for (std::size_t i = 0; i < corners.size(); i += 3)
        area += signedArea(Outline{points[corners[i]], points[corners[i + 1]], points[corners[i + 2]]});
    return area;
}

// Takes each triangle's area without its sign, so the direction of the corners does not matter
// here.
float coveredArea(const Triangulation& result) {
    float area = 0;
    for (const auto& corners : result.triangles)
        area += std::abs(coveredArea(result.points, {corners.begin(), corners.end()}));
    return area;
}

InputGeometry ringsOf(std::initializer_list<Outline> rings) {
    InputGeometry input;
    for (const Outline& ring : rings) {
        // Segments refer to points by index in the shared list, so each ring is shifted by the
        // points before it. The remainder joins a ring's last point to its own first.
        const int first = int(input.points.size());
        for (int i = 0, count = int(ring.size()); i < count; ++i) {
            input.points.push_back({ring[i]});
            input.segments.push_back({first + i, first + (i + 1) % count});
        }
    }
    return input;
}

TEST(Polygon, ContainsItsTopEdgeButNotItsBottomEdge) {
    // Counting just one of the two edges means that a point on the border between two stacked
    // squares belongs to one of them, not to both or neither.
    EXPECT_TRUE(contains(square, {2, 4}));
    EXPECT_FALSE(contains(square, {2, 0}));
    // The corners average to (3, 3.25), which lies in the gap, so an average cannot stand in for
    // `pointInside`.
    EXPECT_FALSE(contains(horseshoe, averageOf(horseshoe)));
    EXPECT_TRUE(contains(horseshoe, pointInside(horseshoe)));
}

TEST(Polygon, ClipsToABox) {
    // Between y 2 and 4 the box cuts two legs, each 1 wide and 2 high.
    EXPECT_FLOAT_EQ(signedArea(clipped(horseshoe, {{-1, 2}, {9, 4}})), 4);
    EXPECT_TRUE(clipped(square, {{5, 5}, {6, 6}}).empty());
}

TEST(Triangulator, GivesClockwiseTrianglesForEitherDirection) {
    EXPECT_THAT(Triangulator(square).Triangulate(), ElementsAre(3, 2, 1, 1, 0, 3));
    for (const Outline& outline : {horseshoe, Outline(horseshoe.rbegin(), horseshoe.rend())})
        EXPECT_FLOAT_EQ(coveredArea(outline, Triangulator(outline).Triangulate()), -16);
}

TEST(Triangulator, EndsOnOutlinesWithoutEars) {
    for (const Outline& outline : {Outline{}, Outline{{0, 0}, {1, 1}}, Outline{{0, 0}, {1, 1}, {2, 2}}})
        EXPECT_TRUE(Triangulator(outline).Triangulate().empty());
    // The apex appears twice, which makes an edge of no length. The triangle has base 2 and height
    // 2, and must still be covered in full.
    const Outline doubledApex{{0, 2}, {0, 2}, {1, 0}, {-1, 0}};
    EXPECT_FLOAT_EQ(coveredArea(doubledApex, triangulatePolygon(doubledApex)), -2);
}

TEST(Delaunay, FillsWhatTheSegmentsEnclose) {
    // Overlaps count once: two squares of 16 that share a 2 by 2 corner cover 28, and a ring given
    // twice covers 16. The self-crossing ring meets itself at (2, 2) and encloses two triangles of
    // 4. Flat, single-point and empty input gives no area and no error.
    const std::pair<InputGeometry, float> cases[] = {
        {ringsOf({horseshoe}), 16},
        {ringsOf({square, square}), 16},
        {ringsOf({square, {{2, 2}, {6, 2}, {6, 6}, {2, 6}}}), 28},
        {ringsOf({square, {{4, 1}, {6, 1}, {6, 3}, {4, 3}}}), 20},
        {ringsOf({{{0, 0}, {4, 4}, {4, 0}, {0, 4}}}), 8},
        {ringsOf({{{0, 0}, {1, 0}, {2, 0}, {3, 0}}}), 0},
        {ringsOf({{{1, 1}, {1, 1}, {1, 1}}}), 0},
        {{}, 0},
    };
    for (const auto& [input, area] : cases)
        EXPECT_NEAR(coveredArea(triangulate(input)), area, 1e-4);
}

TEST(Delaunay, CarvesHolesAndRefusesBadInput) {
    InputGeometry input = ringsOf({square, {{1, 1}, {3, 1}, {3, 3}, {1, 3}}});
    // The first hole point carves the inner square, 16 - 4 = 12. The second lies outside
    // everything and must do nothing.
    input.holes = {{2, 2}, {500, 500}};
    EXPECT_FLOAT_EQ(coveredArea(triangulate(input)), 12);

    // The eight points are numbered 0 to 7, so 8 is out of range.
    input.segments.push_back({0, 8});
    EXPECT_THROW(triangulate(input), Error);
    EXPECT_THROW(triangulate(ringsOf({{{0, 0}, {1, 0}, {NAN, 1}}})), Error);
}

// Within a convex outline the constrained triangulation is the plain one, whose circles hold no other point.
TEST(Delaunay, LeavesEveryCircleEmpty) {
    Random random(11);
    for (const float spread : {0.5f, 0.02f}) {
        InputGeometry input = ringsOf({circleOutline(50, 90)});
        for (int i = 0; i < 400; ++i)
            input.points.push_back({Vec2(random.range(-30.f, 30.f), random.range(-30.f, 30.f))});
        // A slightly shaken lattice puts groups of four points almost on one circle, where the
        // choice of diagonal hangs on tiny differences. The smaller the spread, the harder the
        // case.
        for (int y = -8; y <= 8; ++y)
            for (int x = -8; x <= 8; ++x)
                input.points.push_back({Vec2(x, y) * 4.f + Vec2(random.range(-spread, spread))});

        const Triangulation result = triangulate(input);
        ASSERT_NEAR(coveredArea(result), std::abs(signedArea(circleOutline(50, 90))), 1e-2);
        for (const auto& [a, b, c] : result.triangles) {
            const glm::dvec2 pa(result.points[a]), pb(result.points[b]), pc(result.points[c]);
            // The circumcentre is worked out in double precision, because `d` is four times the
            // signed area and gets small for thin triangles.
            const double d = 2 * (pa.x * (pb.y - pc.y) + pb.x * (pc.y - pa.y) + pc.x * (pa.y - pb.y));
            const auto squared = [](glm::dvec2 p) { return glm::dot(p, p); };
            const glm::dvec2 centre(
                (squared(pa) * (pb.y - pc.y) + squared(pb) * (pc.y - pa.y) + squared(pc) * (pa.y - pb.y)) / d,
                (squared(pa) * (pc.x - pb.x) + squared(pb) * (pa.x - pc.x) + squared(pc) * (pb.x - pa.x)) / d);
            const double radius = glm::distance(centre, pa);
            // The triangle's own corners are among these points and lie on the circle itself; the
            // small tolerance lets them pass.
            for (const Vec2& point : result.points)
                ASSERT_GT(glm::distance(centre, glm::dvec2(point)), radius * (1 - 1e-6)) << spread;
        }
    }
}

TEST(Delaunay, SurvivesTanglesAndRepeatsItself) {
    Random random(7);
    for (int round = 0; round < 100; ++round) {
        InputGeometry input = ringsOf({square});
        // Forty points on a coarse half-unit grid inside the square bring about repeated points
        // and points on its edges.
        for (int i = 0; i < 40; ++i)
            input.points.push_back({Vec2(random.Next(0, 9), random.Next(0, 9)) * 0.5f});
        // There are 4 + 40 points to choose from. The extra segments may cross, overlap or join a
        // point to itself, but they stay within the square, so the area remains 16.
        for (int i = 0; i < round % 20; ++i)
            input.segments.push_back({random.Next(0, 44), random.Next(0, 44)});

        const Triangulation result = triangulate(input);
        ASSERT_NEAR(coveredArea(result), 16, 1e-3) << round;
        // The same input has to give the same triangles in the same order, not just the same area.
        ASSERT_EQ(triangulate(input).triangles, result.triangles) << round;
    }
}

}  // namespace
}  // namespace tq
