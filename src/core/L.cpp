/*
 * Reads the texts of one language from XML into a single table and hands them out by key, through
 * static strings, or in the plural form for a count. `init` has to succeed first: it fills the
 * table, records the language, refreshes the static strings and then tells the SDK, fonts and
 * culture. Until then `str` returns a marker instead of a text. The state is shared by the whole
 * namespace and is emptied when the run's service is destroyed.
 */
#include "core/L.h"

#include "levelfiles/util/XElementExtension.h"
#include "levelfiles/util/XMLParser.h"
#include "platform/base/EnumNames.h"
#include "platform/base/Error.h"
#include "platform/base/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/FieldText.h"
#include "platform/sdk/Texts.h"
#include "platform/text/Culture.h"
#include "platform/text/Font.h"
#include "platform/text/Plural.h"

#include <pugixml.hpp>

// Two steps, because `#` spells its argument unexpanded: the outer macro lets a macro argument be
// replaced first. The inner one is variadic since the replacement may contain commas.
#define SPELLED(...) #__VA_ARGS__
#define SPELL_OUT(list) SPELLED(list)

namespace tq::L {

std::string TEXT_KEYS;

bool initialized = false;
std::string lang_initialized;
// `std::less<>` lets `find` take a `string_view` without building a string.
std::map<std::string, std::string, std::less<>> strings;

namespace {

/// Indexed by `Language`.
constexpr std::array resourceNames{"LANG_EN", "LANG_RU", "LANG_FR", "LANG_DE", "LANG_JA", "LANG_CH", "LANG_ES"};
/// Whose plural rules the texts follow, indexed the same way.
constexpr std::array pluralLanguages{"en", "ru", "fr", "de", "ja", "zh", "es"};
/// Whose numbers and dates the player reads, indexed the same way.
constexpr std::array locales{"en_US", "ru_RU", "fr_FR", "de_DE", "ja_JP", "zh_CN", "es_ES"};

/// Of the language read last.
std::string_view pluralLanguageRead = "en";

// The order of the arguments gives each text its index, which must match the order of `keys()`.
template <class... Texts>
std::array<std::string*, sizeof...(Texts)> addressesOf(Texts&... texts) {
    return {&texts...};
}

/// Forgets the language when the run ends.
struct LanguageOfThisRun : Service {
    ~LanguageOfThisRun() override {
        initialized = false;
        lang_initialized.clear();
        pluralLanguageRead = "en";
        culture::set("");
        strings.clear();
        for (std::string* text : addressesOf(TEXT_KEYS))
            text->clear();
    }
};

/// Into a table of its own, so that a file that fails halfway leaves the texts of the last language whole.
auto readEntries(const pugi::xml_document& document) {
    std::remove_cvref_t<decltype(strings)> entries;
    const pugi::xml_node root = document.child("resources");
    if (!root)
        fail("the root element is not 'resources'");
    // Searches at any depth, so entries may be grouped inside other elements.
    for (const pugi::xpath_node& entry : root.select_nodes(".//s")) {
        const auto key = XElementExtension::GetAttributeValue(entry.node(), "n");
        if (!key)
            fail("an entry has no key");
        // `emplace` does not overwrite, so a false `second` means that the key was already there.
        if (!entries.emplace(*key, XElementExtension::Value(entry.node())).second)
            fail("the key '{}' occurs twice", *key);
    }
    return entries;
}

}  // namespace

bool init(Language lang) {
    // The value is checked before the lookup because `at` throws for an index outside the array.
    const auto document =
        isNamedValue(lang) ? XMLParser::ReadXML(resourceNames.at(std::size_t(lang)), true, false) : nullptr;
    if (!document) {
        logError("Couldnt L.init");
        return false;
    }
    return init(lang, *document);
}

bool init(Language lang, const pugi::xml_document& document) {
    // Asked for before the table is filled, as this service's destructor is what empties it.
    service<LanguageOfThisRun>();
    try {
        strings = readEntries(document);
    } catch (const std::exception& error) {
        logError("Error in L.init, exception = {}", error.what());
        return false;
    }
    initialized = true;
    lang_initialized = enumName(lang);
    pluralLanguageRead = pluralLanguages.at(std::size_t(lang));
    // Needs `initialized` and `lang_initialized` set above: `str` would otherwise fill the static
    // strings with its not-loaded marker.
    initStaticStrings();
    sdk::setLanguage(lang_initialized, std::string(pluralLanguageRead));
    // Japanese and Chinese share code points for Han characters that they draw differently, so the
    // language has to choose.
    font::setHanForms(lang == Language::JA ? HanForms::Japanese : HanForms::Chinese);
    font::setWidePunctuation(lang == Language::JA || lang == Language::CHsimplified);
    culture::set(locales.at(std::size_t(lang)));
    return true;
}

std::string str(std::string_view name) {
    if (!initialized)
        return "LOCALIZATION_NOT_LOADED";
    if (name.empty())
        return "NAME_OF_STRING_IS_EMPTY";
    const auto entry = strings.find(name);
    if (entry != strings.end() && !entry->second.empty())
        return entry->second;
    // A gap shows up on screen instead of failing. With "FR" loaded, a missing key "Play" reads
    // "STR_Play_FR_NF", and one with no text "STR_Play_FR_EMPTY".
    return fmt::format("STR_{}_{}_{}", name, lang_initialized, entry == strings.end() ? "NF" : "EMPTY");
}

void initStaticStrings() {
    auto key = keys().begin();
    for (std::string* text : addressesOf(TEXT_KEYS))
        *text = str(*key++);
}

std::string_view pluralLanguage() {
    return pluralLanguageRead;
}

// Recognises a text by its address, not its content, so a copy of a static string comes back as it
// is. The result may refer into `strings`; copy it if it has to outlast the next `init`.
const std::string& forCount(const std::string& text, std::int64_t count) {
    const auto texts = addressesOf(TEXT_KEYS);
    const auto field = std::ranges::find(texts, &text);
    if (field == texts.end())
        return text;
    const auto variant =
        strings.find(plural::variantKey(keys()[std::size_t(field - texts.begin())], pluralLanguageRead, count));
    return variant == strings.end() || variant->second.empty() ? text : variant->second;
}

std::span<const std::string_view> keys() {
    // Split once and kept, so the returned span stays valid after the call.
    static const std::vector<std::string_view> names = splitText(SPELL_OUT(TEXT_KEYS), ", _");
    return names;
}

std::string PrintAllStringNames() {
    std::string declarations;
    std::string assignments;
    for (const auto& [key, text] : strings) {
        // Plural variants get no variable of their own; `forCount` finds them through the base
        // key.
        if (!plural::categoryOfKey(key).empty())
            continue;
        declarations += fmt::format("std::string {};\n", key);
        assignments += fmt::format("    {0} = str(\"{0}\");\n", key);
    }
    // The doubled braces print as single ones. A key "Play" yields the declaration `std::string
    // Play;` and, inside the function, `Play = str("Play");`.
    return fmt::format("{}\nvoid initStaticStrings() {{\n{}}}\n", declarations, assignments);
}

}  // namespace tq::L
