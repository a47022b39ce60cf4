#pragma once

#include "platform/base/Math.h"

#include <string>

// How values are written in documents, whatever the locale.

namespace tq {

std::string valueText(int value);

/// Seven significant digits at most: "250.75", "1.234568E+07".
std::string valueText(float value);

/// One decimal each: "(12.0, -3.5)".
std::string valueText(Vec2 value);

inline std::string valueText(const std::string& value) {
    return value;
}

/// Whether the text of a number or a vector holds "NaN", an infinity, or more than a float can.
bool spellsNonFiniteNumber(std::string_view text);

}  // namespace tq
