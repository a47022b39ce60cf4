#pragma once

#include <fmt/core.h>

#include <stdexcept>

namespace tq {

/// What the game throws. The message is a line that a person can act on.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class... Args>
[[noreturn]] void fail(fmt::format_string<Args...> format, Args&&... args) {
    throw Error(fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace tq
