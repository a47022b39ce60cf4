#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// Words that follow a number, by the plural rules of the language a text is in, not those of the system's locale.
namespace tq::plural {

/// The category that the rules of a language ("ru", "ja") give a whole number: "one", "two", "few", "many" or
/// "other". Russian has one for 1 and 21, few for 2 and 22, many for 5, 11 and 25; Japanese has only other.
std::string category(std::string_view language, std::int64_t count);

/// The key of a text's variant for a count: "crashGoal.few" for 22 in Russian. A file of texts may hold such variants
/// beside the key itself, which serves every category that has none.
std::string variantKey(std::string_view key, std::string_view language, std::int64_t count);

/// Whether a key names a variant, and of which category: "crashGoal.few" gives "few", "crashGoal" nothing.
std::string_view categoryOfKey(std::string_view key);

/// Every category that the rules of a language have.
std::vector<std::string> categories(std::string_view language);

}  // namespace tq::plural
