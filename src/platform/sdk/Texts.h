#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>

/// What the providers have to say to the player, from assets/sdk/lang. A file is read when it is first needed.
namespace tq::sdk {

/// The name of one of those files, for the rest of the run. Until then it is "EN".
void setLanguage(std::string name);

/// A key that has no translation stands for itself.
std::string text(std::string_view key);

/// Fills the placeholders "{0}", "{1}".
template <class... Args>
std::string text(std::string_view key, const Args&... args) {
    return fmt::format(fmt::runtime(text(key)), args...);
}

}  // namespace tq::sdk
