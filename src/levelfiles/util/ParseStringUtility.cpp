/*
 * Turns stored text into numbers, vectors and quaternions, and fails on text that does not fit as
 * a whole. Vectors and quaternions are split at their commas and each part goes through the float
 * parser, which drops group separators and then shares `parseNumber` with the integers.
 */
#include "levelfiles/util/ParseStringUtility.h"

#include <array>
#include <charconv>
#include <limits>

namespace tq::ParseStringUtility {
namespace {

/// `from_chars` takes neither white space nor a plus sign.
template <class T>
T parseNumber(std::string_view str) {
    std::string_view text = trimmed(str);
    // "+-5" keeps its plus sign and so fails, where it would otherwise be read as -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The second test refuses text with a rest, such as "12abc".
    if (error != std::errc() || end != text.data() + text.size())
        fail("'{}' is not a number of the expected kind", str);
    return value;
}

std::string withoutGroupSeparators(std::string_view str) {
    std::string text(str);
    // Only commas between the first digit and the decimal point or exponent go: "1,234.5" becomes
    // "1234.5", while ",5" and "1.2,3" keep theirs and fail.
    const std::size_t integerEnd = std::min(text.find_first_of(".eE"), text.size());
    const auto first = text.begin() + std::ptrdiff_t(std::min(text.find_first_of("0123456789"), integerEnd));
    const auto last = text.begin() + std::ptrdiff_t(integerEnd);
    text.erase(std::remove(first, last, ','), last);
    return text;
}

template <std::size_t N>
std::array<float, N> parseParts(std::string_view str) {
    std::string_view rest = str;
    if (rest.starts_with('(') && rest.ends_with(')'))
        rest = rest.substr(1, rest.size() - 2);
    std::array<float, N> parts{};
    for (float& part : parts) {
        // After the last comma the rest becomes empty, so a missing part reaches the float parser
        // as empty text and throws.
        const std::size_t comma = rest.find(',');
        part = FromString<float>(rest.substr(0, comma));
        rest.remove_prefix(comma == std::string_view::npos ? rest.size() : comma + 1);
    }
    return parts;
}

}  // namespace

template <>
float FromString<float>(std::string_view str) {
    const auto value = parseNumber<double>(withoutGroupSeparators(str));
    // The shortest text of the largest float lies a little above it.
    constexpr double largest = std::numeric_limits<float>::max();
    // Negated so that NaN, which `from_chars` accepts and which fails every comparison, is refused
    // as well.
    if (!(std::abs(value) <= largest * (1 + 2e-8)))
        fail("'{}' is not a finite number", str);
    return static_cast<float>(clampTo(value, -largest, largest));
}

template <>
int FromString<int>(std::string_view str) {
    return parseNumber<int>(str);
}

template <>
std::string FromString<std::string>(std::string_view str) {
    return std::string(str);
}

template <>
Vec2 FromString<Vec2>(std::string_view str) {
    const auto [x, y] = parseParts<2>(str);
    return {x, y};
}

template <>
Vec3 FromString<Vec3>(std::string_view str) {
    const auto [x, y, z] = parseParts<3>(str);
    return {x, y, z};
}

template <>
Quat FromString<Quat>(std::string_view str) {
    const auto [x, y, z, w] = parseParts<4>(str);
    // The text has w last, the constructor takes it first: "0,0,0,1" gives w = 1.
    return {w, x, y, z};
}

std::string_view trimmed(std::string_view str) {
    constexpr std::string_view whiteSpace = " \t\n\v\f\r";
    // For text that is all white space both searches find nothing: the first removes everything,
    // and the second wraps round to a length of 0.
    str.remove_prefix(std::min(str.find_first_not_of(whiteSpace), str.size()));
    return str.substr(0, str.find_last_not_of(whiteSpace) + 1);
}

}  // namespace tq::ParseStringUtility
