/*
 * Encodes small made-up pictures and reads the bytes back through GifFile, so the encoder is
 * judged by what a reader of the file gets. Gradients lose colours to the palette and are held to
 * a mean error, while size, timing and flat colours have to match exactly.
 */
#include "platform/sdk/gif/GifEncoder.h"

#include "platform/base/Error.h"
#include "support/GifFile.h"

#include <gmock/gmock.h>

namespace tq {
namespace {

using testing::ElementsAre;

/// Far more than 256 colours, and different in every corner.
Bitmap gradient(IVec2 size, int blue) {
    Bitmap picture(size);
    // At 90 x 61 this gives 90 reds times 61 greens, 5490 colours in all, so a palette of 256 can
    // only approximate them.
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
            picture.at(x, y) = Color::fromBytes(255 * x / size.x, 255 * y / size.y, blue).packed();
    return picture;
}

/// In steps of 255.
float meanError(const Bitmap& a, const Bitmap& b) {
    float sum = 0;
    for (int y = 0; y < a.size.y; ++y) {
        for (int x = 0; x < a.size.x; ++x) {
            const Color error = a.colorAt(x, y) - b.colorAt(x, y);
            sum += std::abs(error.r) + std::abs(error.g) + std::abs(error.b);
        }
    }
    return sum * 255 / 3 / float(a.pixels.size());
}

TEST(GifEncoder, KeepsOrderWayUpColoursAndTiming) {
    const std::vector frames{gradient({90, 61}, 0), gradient({90, 61}, 200), Bitmap({90, 61}, Color::white())};
    std::vector<std::size_t> reported;
    const GifFile file(encodeGif(frames, {300, 1, 42}, [&](std::size_t index) { reported.push_back(index); }));

    EXPECT_EQ(file.size, IVec2(90, 61));
    // 300 does not fit into one byte, so a loop count cut to its low byte would show here.
    EXPECT_EQ(file.repeat, 300);
    // GIF counts delays in hundredths of a second, so 42 milliseconds become 4.
    EXPECT_THAT(file.delays, ElementsAre(4, 4, 4));
    EXPECT_THAT(reported, ElementsAre(0, 1, 2));
    EXPECT_LT(meanError(file.frames.at(0), frames[0]), 6);
    EXPECT_LT(meanError(file.frames.at(1), frames[1]), 6);
    EXPECT_EQ(file.frames.at(2).pixels, frames[2].pixels);
}

TEST(GifEncoder, TheSamplingIntervalTradesColoursButHidesNoColumn) {
    const auto errorAt = [](const Bitmap& picture, int interval) {
        return meanError(GifFile(encodeGif({picture}, {.samplingInterval = interval})).frames.at(0), picture);
    };
    const Bitmap picture = gradient({60, 60}, 90);
    EXPECT_LT(errorAt(picture, 1) * 1.5f, errorAt(picture, 100));
    // Intervals are held to the range from 1 to 100: -3 works as 1 and 5000 as 100.
    EXPECT_EQ(errorAt(picture, -3), errorAt(picture, 1));
    EXPECT_EQ(errorAt(picture, 5000), errorAt(picture, 100));

    Bitmap mast({60, 60}, Color::white());
    // A plain step of 15 through rows of 60 pixels would meet columns 0, 15, 30 and 45 in every
    // row and miss the black one at 7. An error of 0 means that black still got its own palette
    // entry.
    for (int y = 0; y < 60; ++y)
        mast.at(7, y) = Color::black().packed();
    EXPECT_EQ(errorAt(mast, 15), 0);
}

TEST(GifEncoder, RefusesFramesThatMakeNoFile) {
    EXPECT_THROW(encodeGif({}, {}), Error);
    EXPECT_THROW(encodeGif({Bitmap({0, 4})}, {}), Error);
    EXPECT_THROW(encodeGif({Bitmap({4, 4}), Bitmap({4, 5})}, {}), Error);
}

}  // namespace
}  // namespace tq
