#pragma once

#include "platform/base/Color.h"
#include "platform/base/EnumNames.h"
#include "platform/base/Math.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// How values are written in scene files. To make a further type a field, declare a `parseField` beside it.
// Each throws on a text that it cannot take.

namespace tq {

/// A set of layers, written as their numbers: "0 5 8", or "all".
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask all() { return {~0U}; }
    bool operator==(const LayerMask&) const = default;
};

void parseField(std::string_view text, bool& value);
void parseField(std::string_view text, int& value);
void parseField(std::string_view text, float& value);
void parseField(std::string_view text, std::string& value);
void parseField(std::string_view text, LayerMask& value);

/// "x y"; one number stands for both.
void parseField(std::string_view text, Vec2& value);
void parseField(std::string_view text, IVec2& value);

/// "x y z", or "x y", which keeps z.
void parseField(std::string_view text, Vec3& value);
void parseField(std::string_view text, Vec4& value);

/// "#RRGGBB" or "#RRGGBBAA", optionally followed by "/0.5" to scale its alpha.
void parseField(std::string_view text, Color& value);

/// The trimmed, non-empty pieces between any of the separators.
std::vector<std::string_view> splitText(std::string_view text, std::string_view separators = " \t\r\n");

[[noreturn]] void failUnknownName(std::string_view text, std::span<const std::string_view> names);

template <class E, std::enable_if_t<std::is_enum_v<E>, int> = 0>
void parseField(std::string_view text, E& value) {
    const auto named = enumFromName<E>(text);
    if (!named)
        failUnknownName(text, enumNames<E>);
    value = *named;
}

}  // namespace tq
