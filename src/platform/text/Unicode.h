#pragma once

#include <string>
#include <string_view>

// All texts in the game are UTF-8. None of these depends on the player's language.

namespace tq {

/// Malformed bytes become U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);

bool isLetter(char32_t character);

std::string toUpper(std::string_view text);
std::string toLower(std::string_view text);

/// The rest of the text stays as it is.
std::string firstLetterToUpper(std::string_view text);

}  // namespace tq
