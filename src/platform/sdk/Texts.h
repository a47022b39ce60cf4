#pragma once

#include <fmt/core.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

/// What the providers have to say to the player, from assets/sdk/lang. A file is read when it is first needed.
namespace tq::sdk {

/// The name of one of those files, and the language whose plural rules it follows ("ru"), for the rest of the run.
/// Until then they are "EN" and "en".
void setLanguage(std::string name, std::string pluralLanguage);

/// A key that has no translation stands for itself.
std::string text(std::string_view key);

/// The variant of a key whose words follow this count ("crashGoal.few"), or else the key's own text.
std::string textForCount(std::string_view key, std::int64_t count);

/// Fills the placeholders "{0}", "{1}". When "{0}" is a whole number, the words follow it.
template <class First, class... Args>
std::string text(std::string_view key, const First& first, const Args&... args) {
    if constexpr (std::is_integral_v<First>)
        return fmt::format(fmt::runtime(textForCount(key, std::int64_t(first))), first, args...);
    else
        return fmt::format(fmt::runtime(text(key)), first, args...);
}

}  // namespace tq::sdk
