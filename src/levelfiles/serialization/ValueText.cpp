/*
 * Turns numbers and vectors into document text, and recognises number texts that no finite float
 * can hold.
 */
#include "levelfiles/serialization/ValueText.h"

#include "platform/scene/FieldText.h"

#include <fmt/core.h>

#include <charconv>

namespace tq {
namespace {

/// Adding zero turns -0 into 0.
double withoutNegativeZero(double value) {
    return value + 0.0;
}

double roundedToTenths(float value) {
    // Halves round away from zero, so 0.25 gives 0.3. -0.04 rounds to -0, which then becomes 0.
    return withoutNegativeZero(std::round(double(value) * 10) / 10);
}

bool isNonFiniteWord(std::string_view word) {
    // from_chars does not accept a leading plus.
    if (word.starts_with('+'))
        word.remove_prefix(1);
    long double value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // "1E+39" parses but exceeds a float. A number too large even for long double leaves value at
    // 0, so the error is tested too, and NaN fails the comparison.
    const bool fits = error != std::errc::result_out_of_range && std::abs(value) <= std::numeric_limits<float>::max();
    return end == word.data() + word.size() && !fits;
}

}  // namespace

std::string valueText(int value) {
    return std::to_string(value);
}

std::string valueText(float value) {
    return fmt::format("{:.7G}", withoutNegativeZero(value));
}

std::string valueText(Vec2 value) {
    return fmt::format("({:.1f}, {:.1f})", roundedToTenths(value.x), roundedToTenths(value.y));
}

bool spellsNonFiniteNumber(std::string_view text) {
    return std::ranges::any_of(splitText(text, "(,)"), isNonFiniteWord);
}

}  // namespace tq
