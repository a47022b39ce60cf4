#include "platform/render/gl/Sieve.h"

#include <gtest/gtest.h>

namespace tq::gl {
namespace {

constexpr std::uint32_t opaque = 0xFFFFFFFF;
constexpr std::uint32_t translucent = 0x80FFFFFF;

/// A square of `share` of the view's area around the middle, in clip space, and a translucent triangle before and
/// after it.
void addBatch(float share, std::vector<Vertex>& vertices, std::vector<std::uint32_t>& indices) {
    const float half = std::sqrt(share);
    const auto add = [&](std::initializer_list<Vec2> corners, std::uint32_t color) {
        const auto first = static_cast<std::uint32_t>(vertices.size());
        for (const Vec2 corner : corners)
            vertices.push_back({Vec3(corner, 0), color});
        for (std::uint32_t i = 1; i + 1 < corners.size(); ++i)
            indices.insert(indices.end(), {first, first + i, first + i + 1});
    };
    add({{-0.9f, -0.9f}, {-0.8f, -0.9f}, {-0.9f, -0.8f}}, translucent);
    add({{-half, -half}, {half, -half}, {half, half}, {-half, half}}, opaque);
    add({{0.8f, 0.8f}, {0.9f, 0.8f}, {0.8f, 0.9f}}, translucent);
}

TEST(SieveTest, GivesOpaqueTrianglesARunOfTheirOwnWhereTheyCoverEnoughToPayForTwoDrawCalls) {
    struct Case {
        float share;  ///< Of the view, covered by the opaque square.
        bool findOpaque;
        std::vector<bool> runs;  ///< Whether each is opaque.
    };
    // A stamp of 2% of a view of 1280 x 720 is 18,000 pixels, which do not pay for the two programs switched.
    const Case cases[] = {{0.25f, true, {false, true, false}}, {0.02f, true, {false}}, {0.25f, false, {false}}};
    for (const auto& [share, findOpaque, expected] : cases) {
        std::vector<Vertex> vertices;
        std::vector<std::uint32_t> indices;
        addBatch(share, vertices, indices);
        Sieve sieve;
        sieve.setView(Mat4(1), Vec2(1280, 720), nullptr);
        sieve.sift(vertices, indices, std::vector<int>(indices.size() / 3), findOpaque);

        std::vector<bool> runs;
        std::size_t next = 0;
        for (const Sieve::Run& run : sieve.runs()) {
            EXPECT_EQ(run.first, next);
            next += run.count;
            runs.push_back(run.opaque);
        }
        EXPECT_EQ(next, indices.size()) << "every triangle is drawn, in its order";
        EXPECT_EQ(runs, expected) << share << (findOpaque ? " with opaque runs" : "");
    }
}

}  // namespace
}  // namespace tq::gl
