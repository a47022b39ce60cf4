#pragma once

#include <string>
#include <string_view>

namespace tq {

/// The names, links and identifiers that belong to a release of the game: assets/config/game.xml.
class GameConfig {
public:
    /// The text of the `<value>` with this name. A name that the file lacks is an error.
    static const std::string& value(std::string_view name);

    /// Holds over the file for the rest of the run. For tests and tools.
    static void set(std::string name, std::string value);
};

/// A constant that stands for a configuration value.
struct ConfigValue {
    std::string_view name;

    operator const std::string&() const { return GameConfig::value(name); }
};

}  // namespace tq
