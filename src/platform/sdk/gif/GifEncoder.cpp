/*
 * Encodes bitmaps of one size as an animated GIF held in a string. `encodeGif` checks the sizes,
 * brings the options into range, then reduces and writes one frame at a time through `GifWriter`.
 * The writer has giflib push its bytes through `append` into a buffer, and must emit the screen
 * descriptor first, then the repeat count, then the frames. `finish` closes the file before it
 * hands the bytes over, so no frame can follow it.
 */
#include "platform/sdk/gif/GifEncoder.h"

#include "platform/base/Error.h"
#include "platform/sdk/gif/Palette.h"

#include <gif_lib.h>

#include <algorithm>
#include <memory>
#include <utility>

namespace tq {
namespace {

constexpr int largestWord = 0xFFFF;
constexpr int largestSamplingInterval = 100;
constexpr int bitsPerChannel = 8;

/// Writes a GIF into memory.
class GifWriter {
public:
    GifWriter(IVec2 size, int repeat) : size_(size), file_(EGifOpen(this, append, nullptr)) {
        if (!file_)
            fail("cannot begin a GIF");
        EGifSetGifVersion(file_.get(), true);
        check(EGifPutScreenDesc(file_.get(), size.x, size.y, bitsPerChannel, 0, nullptr));
        putRepeatCount(std::clamp(repeat, 0, largestWord));
    }

    void addFrame(IndexedPicture picture, int hundredths) {
        const GraphicsControlBlock control{DISPOSE_DO_NOT, false, hundredths, NO_TRANSPARENT_COLOR};
        std::array<GifByteType, 4> block{};
        EGifGCBToExtension(&control, block.data());
        // Has to be written before the image, since a control block applies to the image that
        // follows it.
        check(EGifPutExtension(file_.get(), GRAPHICS_EXT_FUNC_CODE, int(block.size()), block.data()));

        // The table has a fixed 256 entries, so a palette must not be larger; entries that it
        // leaves unfilled stay black.
        std::array<GifColorType, 256> colors{};
        std::ranges::transform(picture.palette, colors.begin(), [](const IndexedPicture::Rgb& color) {
            return GifColorType{GifByteType(color[0]), GifByteType(color[1]), GifByteType(color[2])};
        });
        const ColorMapObject colorMap{int(colors.size()), bitsPerChannel, false, colors.data()};
        check(EGifPutImageDesc(file_.get(), 0, 0, size_.x, size_.y, false, &colorMap));
        check(EGifPutLine(file_.get(), picture.indices.data(), int(picture.indices.size())));
    }

    std::string finish() {
        file_.reset();
        // Closing has written the last bytes through `append`, and `file_` is now null. Passing a
        // success tests the memory flag without touching the file.
        check(GIF_OK);
        return std::move(bytes_);
    }

private:
    struct Close {
        void operator()(GifFileType* file) const { EGifCloseFile(file, nullptr); }
    };

    /// No exception may pass through the library.
    static int append(GifFileType* file, const GifByteType* bytes, int count) {
        auto& writer = *static_cast<GifWriter*>(file->UserData);
        try {
            writer.bytes_.append(reinterpret_cast<const char*>(bytes), std::size_t(count));
            return count;
        } catch (const std::bad_alloc&) {
            // Returning fewer bytes than asked makes the library report an error; the flag lets
            // `check` name the real cause.
            writer.outOfMemory_ = true;
            return 0;
        }
    }

    void putRepeatCount(int repeat) {
        constexpr std::string_view loopExtension = "NETSCAPE2.0";
        // Low byte first: a count of 300 is 0x012C, so the last two bytes are 44 and 1.
        const GifByteType count[] = {1, GifByteType(repeat & 0xFF), GifByteType(repeat >> 8)};
        check(EGifPutExtensionLeader(file_.get(), APPLICATION_EXT_FUNC_CODE));
        check(EGifPutExtensionBlock(file_.get(), int(loopExtension.size()), loopExtension.data()));
        check(EGifPutExtensionBlock(file_.get(), sizeof count, count));
        check(EGifPutExtensionTrailer(file_.get()));
    }

    void check(int result) const {
        if (outOfMemory_)
            fail("cannot encode a GIF: out of memory");
        if (result != GIF_OK)
            fail("cannot encode a GIF: error {}", file_->Error);
    }

    IVec2 size_;
    std::string bytes_;
    bool outOfMemory_ = false;
    std::unique_ptr<GifFileType, Close> file_;  ///< Last, because closing still writes.
};

}  // namespace

std::string encodeGif(std::vector<Bitmap> frames, const GifOptions& options,
                      const std::function<void(std::size_t)>& afterFrame) {
    const IVec2 size = frames.empty() ? IVec2(0) : frames.front().size;
    // An empty list gives size 0, which the clamp raises to 1, so the comparison turns it away as
    // well.
    if (size != glm::clamp(size, 1, largestWord) ||
        std::ranges::count(frames, size, &Bitmap::size) != std::ssize(frames))
        fail("a GIF needs frames, all of one size");

    // A delay of 33 ms is written as 3 hundredths, one of 16 ms as 2.
    const int hundredths = std::clamp(roundToInt(options.delayMilliseconds / 10.0), 0, largestWord);
    const int interval = std::clamp(options.samplingInterval, 1, largestSamplingInterval);
    GifWriter writer(size, options.repeat);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        // The exchange leaves an empty bitmap in the list, and the pixels taken out are freed when
        // this statement ends, before `afterFrame` runs.
        writer.addFrame(reduceColors(std::exchange(frames[i], {}), interval), hundredths);
        if (afterFrame)
            afterFrame(i);
    }
    return writer.finish();
}

}  // namespace tq
