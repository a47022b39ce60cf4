/*
 * Turns pixels in memory into PNG bytes and back with libpng's simplified API, and reads or
 * compares single pixels. Both directions hand libpng a negative row stride, so it flips the rows
 * itself. What libpng refuses ends in `fail` with its message.
 */
#include "platform/render/Bitmap.h"

#include "platform/base/Error.h"

#include <png.h>

namespace tq {
namespace {

// At this limit a picture has 2^28 pixels: their count still fits an int, and they fill 1 GiB.
constexpr png_uint_32 largestSide = 16384;

/// Negative, because a PNG file has its top row first.
png_int_32 rowStride(const png_image& png) {
    return -static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(png));
}

}  // namespace

Bitmap::Bitmap(IVec2 bitmapSize, Color fill)
    : size(glm::max(bitmapSize, 0)), pixels(static_cast<std::size_t>(size.x * size.y), fill.packed()) {}

Color Bitmap::colorAt(int x, int y) const {
    const std::uint32_t pixel = pixels.at(static_cast<std::size_t>(y * size.x + x));
    const auto byte = [&](int shift) { return static_cast<int>(pixel >> shift & 0xFF); };
    return Color::fromBytes(byte(0), byte(8), byte(16), byte(24));
}

int colorDifference(std::uint32_t first, std::uint32_t second) {
    int largest = 0;
    // Stops before bit 24, so alpha does not count: 0xFF102030 and 0x00102533 differ by 3, 5 and
    // 0, which gives 5.
    for (int shift = 0; shift < 24; shift += 8)
        largest = std::max(largest, std::abs(int(first >> shift & 0xFF) - int(second >> shift & 0xFF)));
    return largest;
}

std::string encodePng(const Bitmap& bitmap) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(bitmap.size.x);
    png.height = static_cast<png_uint_32>(bitmap.size.y);
    png.format = PNG_FORMAT_RGBA;
    png.flags = PNG_IMAGE_FLAG_FAST;

    // An upper bound. Writing sets `length` to the size really used.
    png_alloc_size_t length = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(length, '\0');
    if (!png_image_write_to_memory(&png, bytes.data(), &length, 0, bitmap.pixels.data(), rowStride(png), nullptr))
        fail("cannot encode a picture: {}", png.message);
    bytes.resize(length);
    return bytes;
}

Bitmap decodePng(std::string_view bytes) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()))
        fail("cannot read a picture: {}", png.message);
    if (png.width > largestSide || png.height > largestSide) {
        // Finishing the read would release libpng's state, but this path never gets there.
        png_image_free(&png);
        fail("cannot read a picture of {} x {} pixels", png.width, png.height);
    }

    // Set only now, because reading the header stores the file's own format here. It makes libpng
    // convert to four 8-bit channels.
    png.format = PNG_FORMAT_RGBA;
    Bitmap bitmap(IVec2(png.width, png.height));
    if (!png_image_finish_read(&png, nullptr, bitmap.pixels.data(), rowStride(png), nullptr))
        fail("cannot read a picture: {}", png.message);
    return bitmap;
}

}  // namespace tq
