/*
 * Computes three-dimensional simplex noise, a smooth value that depends only on the point.
 * GetNoise skews the point onto a cubic grid to find its cell, walks the four corners of the
 * simplex around it, and adds up what each corner contributes. The permutation table turns a
 * corner into a gradient, so the same corner gives the same gradient in every simplex that shares
 * it.
 */
#include "core/helpers/SimplexNoise.h"

#include "platform/base/Math.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>

namespace tq::Util::Noise {
namespace {

using Point = glm::dvec3;
using Cell = glm::ivec3;

// These two factors belong together: in three dimensions the second undoes the first. The point
// (0.5, 0.5, 0.5) has the sum 1.5 and skews to (1, 1, 1), whose sum 3 takes it back by 3 / 6 =
// 0.5.
constexpr double skew = 1.0 / 3;
constexpr double unskew = 1.0 / 6;

constexpr int grad3[12][3] = {{1, 1, 0},  {-1, 1, 0},  {1, -1, 0}, {-1, -1, 0}, {1, 0, 1},  {-1, 0, 1},
                              {1, 0, -1}, {-1, 0, -1}, {0, 1, 1},  {0, -1, 1},  {0, 1, -1}, {0, -1, -1}};

/// The standard permutation of gradient noise.
constexpr std::array<std::uint8_t, 256> p{
    151, 160, 137, 91,  90,  15,  131, 13,  201, 95,  96,  53,  194, 233, 7,   225, 140, 36,  103, 30,  69,  142,
    8,   99,  37,  240, 21,  10,  23,  190, 6,   148, 247, 120, 234, 75,  0,   26,  197, 62,  94,  252, 219, 203,
    117, 35,  11,  32,  57,  177, 33,  88,  237, 149, 56,  87,  174, 20,  125, 136, 171, 168, 68,  175, 74,  165,
    71,  134, 139, 48,  27,  166, 77,  146, 158, 231, 83,  111, 229, 122, 60,  211, 133, 230, 220, 105, 92,  41,
    55,  46,  245, 40,  244, 102, 143, 54,  65,  25,  63,  161, 1,   216, 80,  73,  209, 76,  132, 187, 208, 89,
    18,  169, 200, 196, 135, 130, 116, 188, 159, 86,  164, 100, 109, 198, 173, 186, 3,   64,  52,  217, 226, 250,
    124, 123, 5,   202, 38,  147, 118, 126, 255, 82,  85,  212, 207, 206, 59,  227, 47,  16,  58,  17,  182, 189,
    28,  42,  223, 183, 170, 213, 119, 248, 152, 2,   44,  154, 163, 70,  221, 153, 101, 155, 167, 43,  172, 9,
    129, 22,  39,  253, 19,  98,  108, 110, 79,  113, 224, 232, 178, 185, 112, 104, 218, 246, 97,  228, 251, 34,
    242, 193, 238, 210, 144, 12,  191, 179, 162, 241, 81,  51,  145, 235, 249, 14,  239, 107, 49,  192, 214, 31,
    181, 199, 106, 157, 184, 84,  204, 176, 115, 121, 50,  45,  127, 4,   150, 254, 138, 236, 205, 93,  222, 114,
    67,  29,  24,  72,  243, 141, 128, 195, 78,  66,  215, 61,  156, 180};

int perm(int n) {
    // The mask wraps every index into the table, negative ones included: -1 becomes 255.
    return p[std::size_t(n & 255)];
}

int fastfloor(double x) {
    // The cast cuts towards zero, so values below zero need one less: -0.5 becomes 0 and then -1.
    return x > 0 ? static_cast<int>(x) : static_cast<int>(x) - 1;
}

double sumOf(Point point) {
    return point.x + point.y + point.z;
}

double contribution(Cell corner, Point offset) {
    const double falloff = 0.6 - glm::dot(offset, offset);
    // A corner whose squared distance is 0.6 or more adds nothing. The fourth power below brings
    // its share smoothly to zero at that limit.
    if (falloff < 0)
        return 0;
    const auto& gradient = grad3[perm(corner.x + perm(corner.y + perm(corner.z))) % 12];
    return std::pow(falloff, 4) * glm::dot(Point(gradient[0], gradient[1], gradient[2]), offset);
}

}  // namespace

float GetNoise(double pX, double pY, double pZ) {
    const Point point(pX, pY, pZ);
    const Point skewed = point + sumOf(point) * skew;
    const Cell cell(fastfloor(skewed.x), fastfloor(skewed.y), fastfloor(skewed.z));
    const Point offset = point - (Point(cell) - sumOf(cell) * unskew);

    // The way through the simplex's corners steps along the axes in order of falling offset.
    std::array axes{0, 1, 2};
    // An offset of (0.1, 0.4, 0.2) gives the order y, z, x, so the corners after the first are (0,
    // 1, 0), (0, 1, 1) and (1, 1, 1). Equal offsets keep the order x, y, z.
    std::ranges::stable_sort(axes, std::greater(), [&](int axis) { return offset[axis]; });
    Cell step(0);
    double sum = contribution(cell, offset);
    for (const int axis : axes) {
        step[axis] = 1;
        // `step` keeps the axes set before, so its sum grows 1, 2, 3 and the unskewing term 1/6,
        // 1/3, 1/2.
        sum += contribution(cell + step, offset - Point(step) + sumOf(step) * unskew);
    }
    // Scales the sum to about -1..1 and then shifts it to about 0..1; a sum of 0 gives 0.5.
    return static_cast<float>((32 * sum + 1) * 0.5);
}

}  // namespace tq::Util::Noise
