#pragma once

#include <string>
#include <string_view>

/// Capitals for UTF-8 texts.
namespace tq::StringExtensions {

std::string FirstLetterToUpper(std::string_view str);

/// Raises the first character and every one that follows a non-letter.
std::string FirstLetterOfEachToUpper(std::string_view str);

}  // namespace tq::StringExtensions
