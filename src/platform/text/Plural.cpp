/*
 * Finds the plural category a count takes in a language, by ICU's rules, and names the variants of
 * a text after it. `variantKey` joins key and category with a dot, and `categoryOfKey` reads the
 * category back: in English, 1 makes `coins` into `coins.one`, and 5 into `coins.other`. The rules
 * of a language are loaded once and kept.
 */
#include "platform/text/Plural.h"

#include "platform/base/Error.h"

#include <unicode/plurrule.h>
#include <unicode/strenum.h>

#include <map>
#include <memory>

namespace tq::plural {
namespace {

// The rules live on the heap and are not erased, so the reference stays good while the map grows.
const icu::PluralRules& rulesOf(std::string_view language) {
    static std::map<std::string, std::unique_ptr<icu::PluralRules>, std::less<>> known;
    auto found = known.find(language);
    if (found == known.end()) {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::PluralRules> rules(
            icu::PluralRules::forLocale(icu::Locale(std::string(language).c_str()), status));
        if (U_FAILURE(status))
            fail("no plural rules for '{}': {}", language, u_errorName(status));
        found = known.emplace(language, std::move(rules)).first;
    }
    return *found->second;
}

}  // namespace

std::string category(std::string_view language, std::int64_t count) {
    std::string name;
    return rulesOf(language).select(double(count)).toUTF8String(name);
}

std::string variantKey(std::string_view key, std::string_view language, std::int64_t count) {
    return std::string(key) + "." + category(language, count);
}

// The result points into `key`, which must outlive it. Whatever follows the last dot is returned,
// known category or not.
std::string_view categoryOfKey(std::string_view key) {
    const std::size_t dot = key.rfind('.');
    return dot == std::string_view::npos ? std::string_view() : key.substr(dot + 1);
}

std::vector<std::string> categories(std::string_view language) {
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::StringEnumeration> keywords(rulesOf(language).getKeywords(status));
    std::vector<std::string> names;
    // The names are copied, as ICU's pointer lasts only until the next call.
    while (const char* keyword = keywords && U_SUCCESS(status) ? keywords->next(nullptr, status) : nullptr)
        names.emplace_back(keyword);
    return names;
}

}  // namespace tq::plural
