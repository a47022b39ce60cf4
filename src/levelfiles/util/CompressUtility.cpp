/*
 * Compresses and inflates raw deflate data with zlib. Each direction opens a stream and hands it
 * to pump, which repeats the given zlib step until the stream ends. Failures come back as an empty
 * optional.
 */
#include "levelfiles/util/CompressUtility.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <limits>
#include <memory>

namespace tq::CompressUtility {
namespace {

// Negative bits select deflate data without the zlib header and checksum. Both directions must
// agree on this, or inflate would look for a header that is not there.
constexpr int rawWindowBits = -15;
constexpr int memoryLevel = 8;

/// Feeds all of `data` to an opened stream, and closes it.
std::optional<std::vector<std::uint8_t>> pump(z_stream& stream, int (*step)(z_streamp, int), int (*close)(z_streamp),
                                              int flush, std::span<const std::uint8_t> data, std::size_t limit) {
    // Closes the stream on every return below, so callers must not close it themselves.
    const std::unique_ptr<z_stream, int (*)(z_streamp)> closer(&stream, close);
    if (data.size() > std::numeric_limits<uInt>::max())
        return std::nullopt;
    stream.next_in = data.data();
    stream.avail_in = static_cast<uInt>(data.size());

    std::vector<std::uint8_t> result;
    std::array<std::uint8_t, 16384> chunk;
    for (int status = Z_OK; status != Z_STREAM_END;) {
        stream.next_out = chunk.data();
        stream.avail_out = chunk.size();
        status = step(&stream, flush);
        // Truncated input ends in Z_BUF_ERROR once inflate can make no progress, which stops the
        // loop. The limit is tested before the chunk is appended, so result does not grow past it.
        if ((status != Z_OK && status != Z_STREAM_END) || stream.total_out > limit)
            return std::nullopt;
        result.insert(result.end(), chunk.data(), stream.next_out);
    }
    return result;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> Compress(std::span<const std::uint8_t> data) {
    // The zeroed allocator fields make zlib use its default allocator.
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, rawWindowBits, memoryLevel, Z_DEFAULT_STRATEGY) !=
        Z_OK)
        return std::nullopt;
    return pump(stream, deflate, deflateEnd, Z_FINISH, data, std::numeric_limits<std::size_t>::max());
}

std::optional<std::vector<std::uint8_t>> Decompress(std::span<const std::uint8_t> data) {
    z_stream stream{};
    if (inflateInit2(&stream, rawWindowBits) != Z_OK)
        return std::nullopt;
    return pump(stream, inflate, inflateEnd, Z_NO_FLUSH, data, maxInflatedSize);
}

}  // namespace tq::CompressUtility
