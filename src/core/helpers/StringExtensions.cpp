/*
 * Walks the text by code point, so that a multi-byte letter is raised whole, and leaves letters
 * inside a word as they are.
 */
#include "core/helpers/StringExtensions.h"

#include "platform/text/Unicode.h"

namespace tq::StringExtensions {

std::string FirstLetterToUpper(std::string_view str) {
    return firstLetterToUpper(str);
}

std::string FirstLetterOfEachToUpper(std::string_view str) {
    std::string result;
    bool inWord = false;
    for (const char32_t character : decodeUtf8(str)) {
        const std::string bytes = encodeUtf8({&character, 1});
        result += inWord ? bytes : firstLetterToUpper(bytes);
        // A digit ends a word too: "2nd" becomes "2Nd".
        inWord = isLetter(character);
    }
    return result;
}

}  // namespace tq::StringExtensions
