/*
 * Looks up configuration values by name, where a value set during the run wins over the one in the
 * XML file. The overrides live in a service of the engine; the file is parsed once, by the first
 * look-up that finds no override.
 */
#include "core/config/GameConfig.h"

#include "platform/base/Assets.h"
#include "platform/base/Error.h"
#include "platform/scene/Engine.h"

#include <pugixml.hpp>

#include <map>

namespace tq {
namespace {

constexpr std::string_view fileName = "config/game.xml";

using Values = std::map<std::string, std::string, std::less<>>;

struct Overrides : Service {
    Values values;
};

Values readValues() {
    pugi::xml_document document;
    if (const auto result = document.load_string(assets::read(fileName).c_str()); !result)
        fail("{}: {}", fileName, result.description());
    Values values;
    // `emplace` keeps the first of two equal names, so its result is what reveals a duplicate.
    for (const pugi::xml_node entry : document.document_element().children("value"))
        if (!values.emplace(entry.attribute("name").value(), entry.text().get()).second)
            fail("{} has two values named '{}'", fileName, entry.attribute("name").value());
    return values;
}

}  // namespace

void GameConfig::set(std::string name, std::string value) {
    service<Overrides>().values.insert_or_assign(std::move(name), std::move(value));
}

const std::string& GameConfig::value(std::string_view name) {
    // Without an engine there can be no overrides, and the file alone answers.
    if (const Overrides* overrides = Engine::exists() ? findService<Overrides>() : nullptr)
        if (const auto found = overrides->values.find(name); found != overrides->values.end())
            return found->second;

    static const Values values = readValues();
    const auto found = values.find(name);
    if (found == values.end())
        fail("{} has no value named '{}'", fileName, name);
    return found->second;
}

}  // namespace tq
