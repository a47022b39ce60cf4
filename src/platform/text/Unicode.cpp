/*
 * Converts between UTF-8 and UTF-32 with ICU's macros and changes case one code point at a time.
 * The case functions share one path: decode, map some or all of the characters, encode again.
 * Malformed bytes in their input therefore come out as an encoded U+FFFD.
 */
#include "platform/text/Unicode.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>

namespace tq {
namespace {

// Character by character, so that a text keeps its length.
std::string mapCase(std::string_view text, UChar32 (*map)(UChar32), std::size_t count = std::string::npos) {
    std::u32string codes = decodeUtf8(text);
    // The default count is larger than any text and so maps all of it. The minimum also lets an
    // empty text pass when one character is asked for.
    for (std::size_t i = 0; i < std::min(count, codes.size()); ++i)
        codes[i] = static_cast<char32_t>(map(static_cast<UChar32>(codes[i])));
    return encodeUtf8(codes);
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string codes;
    // A character takes at least one byte, so this is room enough.
    codes.reserve(text.size());
    const auto length = static_cast<std::int32_t>(text.size());
    for (std::int32_t i = 0; i < length;) {
        UChar32 code = 0;
        U8_NEXT_OR_FFFD(text.data(), i, length, code);
        codes += static_cast<char32_t>(code);
    }
    return codes;
}

std::string encodeUtf8(std::u32string_view text) {
    // The unsafe append checks no bounds, so the buffer starts with room for the longest encoding
    // of each character and is cut to the bytes written afterwards.
    std::string bytes(text.size() * U8_MAX_LENGTH, '\0');
    std::size_t length = 0;
    for (const char32_t code : text)
        U8_APPEND_UNSAFE(bytes.data(), length, code);
    bytes.resize(length);
    return bytes;
}

bool isLetter(char32_t character) {
    return u_isalpha(static_cast<UChar32>(character)) != 0;
}

std::string toUpper(std::string_view text) {
    // The one-to-one mapping leaves ß alone, hence the second pass, which works in place: "straße"
    // and "STRASSE" both take seven bytes.
    std::string upper = mapCase(text, u_toupper);
    // The sharp s has no capital in common use; its two bytes become two letters.
    for (std::size_t at = 0; (at = upper.find("ß", at)) != std::string::npos;)
        upper[at] = upper[at + 1] = 'S';
    return upper;
}

std::string toLower(std::string_view text) {
    return mapCase(text, u_tolower);
}

std::string firstLetterToUpper(std::string_view text) {
    return mapCase(text, u_toupper, 1);
}

}  // namespace tq
