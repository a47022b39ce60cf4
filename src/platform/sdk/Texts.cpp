#include "platform/sdk/Texts.h"

#include "platform/scene/Engine.h"
#include "platform/scene/Fields.h"

namespace tq::sdk {
namespace {

struct Entry {
    std::string key;
    std::string value;

    void fields(Fields& f) { FIELDS(f, key, value); }
};

struct Texts : Service {
    std::string language = "EN";
    std::vector<Entry> entries;

    void fields(Fields& f) { f("text", entries); }
};

}  // namespace

void setLanguage(std::string name) {
    auto& texts = service<Texts>();
    texts.language = std::move(name);
    texts.entries.clear();
}

std::string text(std::string_view key) {
    auto& texts = service<Texts>();
    if (texts.entries.empty())
        Fields::readFile("sdk/lang/" + texts.language, texts);
    const auto entry = std::ranges::find(texts.entries, key, &Entry::key);
    return std::string(entry == texts.entries.end() ? key : entry->value);
}

}  // namespace tq::sdk
