#pragma once

#include "platform/base/Error.h"
#include "platform/base/Math.h"

#include <string>
#include <string_view>

/// Values from the texts in stored files, whatever the locale. A text that is no such value throws.
namespace tq::ParseStringUtility {

/// Throws for every type but those below.
template <class T>
T FromString(std::string_view str) {
    fail("No parser for the type of '{}'", str);
}

/// Commas before the decimal point are skipped. The result is always finite.
template <>
float FromString<float>(std::string_view str);
template <>
int FromString<int>(std::string_view str);
template <>
std::string FromString<std::string>(std::string_view str);

/// "(3.0, 4.5)" or "3.0,4.5"; further parts are ignored.
template <>
Vec2 FromString<Vec2>(std::string_view str);
template <>
Vec3 FromString<Vec3>(std::string_view str);

/// In the order x, y, z, w.
template <>
Quat FromString<Quat>(std::string_view str);

/// Without white space at either end.
std::string_view trimmed(std::string_view str);

}  // namespace tq::ParseStringUtility
