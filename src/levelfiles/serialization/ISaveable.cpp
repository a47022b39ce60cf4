/*
 * Keeps one table from class names to factories, filled by registerSaveableType and searched by
 * createSaveable.
 */
#include "levelfiles/serialization/ISaveable.h"

#include "platform/base/Error.h"

#include <map>
#include <string>

namespace tq {
namespace {

std::map<std::string, SaveableFactory, std::less<>>& factories() {
    // Built on first use, because registrations run during static initialisation, whose order
    // between source files is not fixed.
    static std::map<std::string, SaveableFactory, std::less<>> byName;
    return byName;
}

}  // namespace

void registerSaveableType(std::string_view name, SaveableFactory factory) {
    // A name registered twice keeps its first factory.
    factories().emplace(name, factory);
}

std::shared_ptr<ISaveable> createSaveable(std::string_view name) {
    const auto found = factories().find(name);
    if (found == factories().end())
        fail("No serialisable class is named {}", name);
    return found->second();
}

}  // namespace tq
