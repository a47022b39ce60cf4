#pragma once

#include "platform/base/Color.h"
#include "platform/base/Math.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tq {

/// Pixels in memory, bottom row first, each as `Color::packed` gives it (the bytes R, G, B, A).
struct Bitmap {
    IVec2 size;
    std::vector<std::uint32_t> pixels;

    Bitmap() = default;
    explicit Bitmap(IVec2 size, Color fill = Color::clear());

    std::uint32_t& at(int x, int y) { return pixels[static_cast<std::size_t>(y * size.x + x)]; }
    Color colorAt(int x, int y) const;
};

/// The largest difference of red, green or blue between two pixels of a `Bitmap`, in steps of 8-bit colour.
int colorDifference(std::uint32_t first, std::uint32_t second);

/// The bytes of a PNG file. Both throw when they cannot.
std::string encodePng(const Bitmap& bitmap);
Bitmap decodePng(std::string_view bytes);

}  // namespace tq
