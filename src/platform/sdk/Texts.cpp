/*
 * Answers lookups from one language file, held by a service and read at the first lookup. Changing
 * the language only empties the entries, and the next lookup then reads the other file.
 */
#include "platform/sdk/Texts.h"

#include "platform/scene/Engine.h"
#include "platform/scene/Fields.h"
#include "platform/text/Plural.h"

namespace tq::sdk {
namespace {

struct Entry {
    std::string key;
    std::string value;

    void fields(Fields& f) { FIELDS(f, key, value); }
};

struct Texts : Service {
    std::string language = "EN";
    std::string pluralLanguage = "en";
    std::vector<Entry> entries;

    const std::string* find(std::string_view key) {
        // Having no entries stands for "not read yet", which is why `setLanguage` clears them.
        if (entries.empty())
            Fields::readFile("sdk/lang/" + language, *this);
        const auto entry = std::ranges::find(entries, key, &Entry::key);
        // This points into `entries`, so it holds only until the language changes.
        return entry == entries.end() ? nullptr : &entry->value;
    }

    void fields(Fields& f) { f("text", entries); }
};

}  // namespace

void setLanguage(std::string name, std::string pluralLanguage) {
    auto& texts = service<Texts>();
    texts.language = std::move(name);
    texts.pluralLanguage = std::move(pluralLanguage);
    texts.entries.clear();
}

std::string text(std::string_view key) {
    const std::string* found = service<Texts>().find(key);
    return found ? *found : std::string(key);
}

std::string textForCount(std::string_view key, std::int64_t count) {
    auto& texts = service<Texts>();
    // For the key "crashGoal" in "ru", a count of 3 asks for "crashGoal.few".
    const std::string* variant = texts.find(plural::variantKey(key, texts.pluralLanguage, count));
    return variant ? *variant : text(key);
}

}  // namespace tq::sdk
