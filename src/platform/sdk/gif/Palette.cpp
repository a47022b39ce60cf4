#include "platform/sdk/gif/Palette.h"

#include "platform/base/Error.h"

#include <gif_lib.h>

#include <limits>
#include <mutex>

namespace tq {
namespace {

using Rgb = IndexedPicture::Rgb;

constexpr int mostColors = 256;

/// The quantiser tells colours apart in steps of 8, which would show as bands in a sky. This pattern, which stays put
/// from frame to frame, spreads each pixel over one such step.
constexpr int dither[4][4] = {{-4, 0, -3, 1}, {2, -2, 3, -1}, {-2, 2, -3, 1}, {4, 0, 3, -1}};

Rgb channelsOf(std::uint32_t pixel) {
    return {int(pixel & 0xFF), int(pixel >> 8 & 0xFF), int(pixel >> 16 & 0xFF)};
}

/// For each sample, which of the groups of like colours it belongs to.
std::vector<GifByteType> groupSamples(const std::vector<Rgb>& samples) {
    std::array<std::vector<GifByteType>, 3> planes;
    for (const Rgb& sample : samples)
        for (std::size_t c = 0; c < planes.size(); ++c)
            planes[c].push_back(GifByteType(sample[c]));

    std::vector<GifByteType> groups(samples.size());
    std::array<GifColorType, mostColors> coarseColors{};
    int count = mostColors;
    static std::mutex oneAtATime;  // The library promises nothing about threads.
    const std::scoped_lock lock(oneAtATime);
    if (GifQuantizeBuffer(unsigned(samples.size()), 1, &count, planes[0].data(), planes[1].data(), planes[2].data(),
                          groups.data(), coarseColors.data()) != GIF_OK)
        fail("cannot choose the colours of a frame");
    return groups;
}

/// The true mean of each group; the quantiser's own colours have only five bits a channel.
std::vector<Rgb> choosePalette(const Bitmap& picture, std::size_t samplingInterval) {
    std::vector<Rgb> samples;
    // Each sample lies elsewhere in its stretch, or a width that the interval divides would hide whole columns.
    for (std::size_t i = 0, next = 0; next < picture.pixels.size(); ++i) {
        samples.push_back(channelsOf(picture.pixels[next]));
        next = (i + 1) * samplingInterval + (i * samplingInterval / std::size_t(picture.size.x)) % samplingInterval;
    }
    const std::vector<GifByteType> groups = groupSamples(samples);

    std::array<glm::dvec4, mostColors> sums{};
    for (std::size_t i = 0; i < samples.size(); ++i)
        sums[groups[i]] += glm::dvec4(samples[i][0], samples[i][1], samples[i][2], 1);
    std::vector<Rgb> palette;
    for (const glm::dvec4& sum : sums)
        if (sum.w > 0)
            palette.push_back({roundToInt(sum.x / sum.w), roundToInt(sum.y / sum.w), roundToInt(sum.z / sum.w)});
    return palette;
}

/// Finds the nearest colour of a palette, and remembers it for all colours that agree in their upper six bits.
class NearestColor {
public:
    explicit NearestColor(const std::vector<Rgb>& palette) : palette_(palette) {}

    std::uint8_t operator()(int r, int g, int b) {
        std::int16_t& known = known_[std::size_t((r >> 2) << 12 | (g >> 2) << 6 | b >> 2)];
        if (known == unknown)
            known = search(r, g, b);
        return std::uint8_t(known);
    }

private:
    static constexpr std::int16_t unknown = -1;

    std::int16_t search(int r, int g, int b) const {
        int least = std::numeric_limits<int>::max();
        std::size_t nearest = 0;
        for (std::size_t i = 0; i < palette_.size(); ++i) {
            const auto& [pr, pg, pb] = palette_[i];
            if (const int distance = (pr - r) * (pr - r) + (pg - g) * (pg - g) + (pb - b) * (pb - b);
                distance < least) {
                least = distance;
                nearest = i;
            }
        }
        return std::int16_t(nearest);
    }

    const std::vector<Rgb>& palette_;
    std::vector<std::int16_t> known_ = std::vector<std::int16_t>(1 << 18, unknown);
};

}  // namespace

IndexedPicture reduceColors(const Bitmap& picture, int samplingInterval) {
    IndexedPicture result{choosePalette(picture, std::size_t(std::max(samplingInterval, 1))),
                          std::vector<std::uint8_t>(picture.pixels.size())};
    NearestColor nearest(result.palette);
    std::uint8_t* index = result.indices.data();
    for (int y = picture.size.y - 1; y >= 0; --y) {
        const std::uint32_t* row = &picture.pixels[std::size_t(y) * std::size_t(picture.size.x)];
        for (int x = 0; x < picture.size.x; ++x) {
            const auto [r, g, b] = channelsOf(row[x]);
            const int shift = dither[y & 3][x & 3];
            *index++ = nearest(clampTo(r + shift, 0, 255), clampTo(g + shift, 0, 255), clampTo(b + shift, 0, 255));
        }
    }
    return result;
}

}  // namespace tq
