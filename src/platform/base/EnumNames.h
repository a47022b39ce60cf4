#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

// The names of a scoped enumeration's values, taken from its declaration. Values must lie in 0..31.

namespace tq {
namespace detail {

constexpr std::size_t enumValueLimit = 32;

/// The compiler spells the argument "ns::Type::Name", or as a cast for a value without a name.
template <auto Value>
constexpr std::string_view spelledEnumerator() {
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_prefix(text.find("Value = "));
    text = text.substr(0, text.find_first_of(";]"));
    text.remove_prefix(text.find_last_of(":) ") + 1);
    return text.front() >= '0' && text.front() <= '9' ? std::string_view() : text;
}

template <class E, std::size_t... I>
constexpr std::array<std::string_view, enumValueLimit> spelledEnumerators(std::index_sequence<I...>) {
    return {spelledEnumerator<static_cast<E>(I)>()...};
}

}  // namespace detail

/// Indexed by value; empty where a value has no name.
template <class E>
inline constexpr auto enumNames = detail::spelledEnumerators<E>(std::make_index_sequence<detail::enumValueLimit>());

template <class E>
constexpr bool isNamedValue(E value) {
    const auto index = static_cast<std::size_t>(value);
    return index < detail::enumValueLimit && !enumNames<E>[index].empty();
}

/// The value's name, or its number when it has none.
template <class E>
std::string enumName(E value) {
    return isNamedValue(value) ? std::string(enumNames<E>[static_cast<std::size_t>(value)])
                               : std::to_string(static_cast<int>(value));
}

template <class E>
constexpr std::optional<E> enumFromName(std::string_view name) {
    for (std::size_t i = 0; i < detail::enumValueLimit; ++i)
        if (!name.empty() && enumNames<E>[i] == name)
            return static_cast<E>(i);
    return std::nullopt;
}

}  // namespace tq
