#pragma once

#include <string>
#include <string_view>

namespace tq {

/// The names, links and identifiers that belong to a release of the game: assets/config/game.xml.
class GameConfig {
public:
    /// The text of the `<value>` with this name. A name that the file lacks is an error.
    static const std::string& value(std::string_view name);
};

/// A constant that stands for a configuration value.
struct ConfigValue {
    std::string_view name;

    operator const std::string&() const { return GameConfig::value(name); }
};

}  // namespace tq
