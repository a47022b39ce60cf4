/*
 * Converts between UTF-8 and UTF-16, with code points as the step between. Characters from U+10000
 * on take two units, a high surrogate and then a low one, each carrying ten bits. `decodeTextFile`
 * picks the byte order from the mark at the start of a file and leaves the mark out of the result.
 */
#include "levelfiles/util/Utf16.h"

#include "platform/text/Unicode.h"

namespace tq {
namespace {

constexpr char32_t highSurrogates = 0xD800;
constexpr char32_t lowSurrogates = 0xDC00;
constexpr char32_t surrogateMask = 0x3FF;
constexpr char32_t firstPairedCharacter = 0x10000;
constexpr char32_t replacementCharacter = 0xFFFD;

bool isSurrogate(char32_t unit, char32_t kind) {
    // Clearing the low ten bits leaves the start of the range: 0xDE00 to 0xDFFF also give 0xDC00.
    return (unit & ~surrogateMask) == kind;
}

}  // namespace

std::u16string toUtf16(std::string_view text) {
    std::u16string units;
    for (const char32_t c : decodeUtf8(text)) {
        if (c < firstPairedCharacter) {
            units += char16_t(c);
        } else {
            // U+1F600 less 0x10000 is 0xF600, whose upper bits 0x3D give 0xD83D; its low ten bits,
            // 0x200, give 0xDE00. The subtraction does not touch those low bits, so the second
            // line goes without it.
            units += char16_t(highSurrogates | (c - firstPairedCharacter) >> 10);
            units += char16_t(lowSurrogates | (c & surrogateMask));
        }
    }
    return units;
}

Bytes toUtf16Bytes(std::string_view text) {
    Bytes bytes;
    for (const char16_t unit : toUtf16(text)) {
        bytes.push_back(std::uint8_t(unit));
        bytes.push_back(std::uint8_t(unit >> 8));
    }
    return bytes;
}

std::string fromUtf16Bytes(std::span<const std::uint8_t> bytes, std::endian order) {
    // An odd byte at the end is dropped.
    const std::size_t count = bytes.size() / 2;
    const std::size_t highByte = order == std::endian::little ? 1 : 0;
    const auto unit = [&](std::size_t i) {
        return char32_t(bytes[2 * i + highByte] << 8 | bytes[2 * i + 1 - highByte]);
    };

    std::u32string text;
    text.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const char32_t c = unit(i);
        // A pair uses up two units, hence the `++i` below. After a lone half only that unit is
        // replaced, and the next is judged by itself.
        if (isSurrogate(c, highSurrogates) && i + 1 < count && isSurrogate(unit(i + 1), lowSurrogates))
            text += char32_t(firstPairedCharacter + ((c & surrogateMask) << 10 | (unit(++i) & surrogateMask)));
        else
            text += isSurrogate(c, highSurrogates) || isSurrogate(c, lowSurrogates) ? replacementCharacter : c;
    }
    return encodeUtf8(text);
}

std::string decodeTextFile(std::string_view bytes) {
    if (bytes.starts_with("\xFF\xFE"))
        return fromUtf16Bytes(bytesOf(bytes.substr(2)), std::endian::little);
    if (bytes.starts_with("\xFE\xFF"))
        return fromUtf16Bytes(bytesOf(bytes.substr(2)), std::endian::big);
    return std::string(bytes.substr(bytes.starts_with("\xEF\xBB\xBF") ? 3 : 0));
}

}  // namespace tq
