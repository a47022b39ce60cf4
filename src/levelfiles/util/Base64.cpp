/*
 * Converts bytes to Base64 text and back, and combines this with CompressUtility. packBytes
 * compresses and then encodes, while unpackBytes decodes and then inflates. Both turn an empty
 * optional into an exception.
 */
#include "levelfiles/util/Base64.h"

#include "levelfiles/util/CompressUtility.h"
#include "platform/base/Error.h"

namespace tq {
namespace {

constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view whiteSpace = " \t\r\n";

}  // namespace

std::string toBase64(std::span<const std::uint8_t> bytes) {
    std::string text;
    for (std::size_t first = 0; first < bytes.size(); first += 3) {
        const std::size_t count = std::min<std::size_t>(3, bytes.size() - first);
        std::uint32_t group = 0;
        for (std::size_t i = 0; i < 3; ++i)
            group = group << 8 | (i < count ? bytes[first + i] : 0);
        // A group of count bytes needs count + 1 digits, and the rest is fill: the single byte
        // 0x4D makes the group 0x4D0000, digits 19 and 16, and so "TQ==".
        for (std::size_t i = 0; i < 4; ++i)
            text += i <= count ? alphabet[group >> (18 - 6 * i) & 63] : '=';
    }
    return text;
}

Bytes fromBase64(std::string_view text) {
    Bytes bytes;
    std::uint32_t pending = 0;
    int pendingBits = 0;
    std::size_t digits = 0;
    std::size_t fill = 0;
    for (const char c : text) {
        // After a fill character a further digit falls through to the last branch and throws.
        if (const std::size_t digit = alphabet.find(c); digit != std::string_view::npos && fill == 0) {
            ++digits;
            pending = pending << 6 | static_cast<std::uint32_t>(digit);
            pendingBits += 6;
            if (pendingBits >= 8) {
                // In "TQ==" the two digits make the 12 bits of 1232, and dropping the spare 4
                // gives 77, or 0x4D. The cast cuts off bits that were already used.
                pendingBits -= 8;
                bytes.push_back(static_cast<std::uint8_t>(pending >> pendingBits));
            }
        } else if (c == '=') {
            ++fill;
        } else if (whiteSpace.find(c) == std::string_view::npos) {
            fail("The text is not Base64");
        }
    }
    // White space is not counted. "A===" adds up to four characters but fails for its third fill.
    if (fill > 2 || (digits + fill) % 4 != 0)
        fail("The Base64 text is cut short");
    return bytes;
}

std::string packBytes(std::span<const std::uint8_t> bytes) {
    const auto compressed = CompressUtility::Compress(bytes);
    if (!compressed)
        fail("Could not compress {} bytes", bytes.size());
    return toBase64(*compressed);
}

Bytes unpackBytes(std::string_view text) {
    auto bytes = CompressUtility::Decompress(fromBase64(text));
    if (!bytes)
        fail("A compressed block is damaged or too large");
    return std::move(*bytes);
}

}  // namespace tq
