#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tq {

using Bytes = std::vector<std::uint8_t>;

/// RFC 4648, with fill characters and no line breaks.
std::string toBase64(std::span<const std::uint8_t> bytes);

/// Skips white space, and throws for anything else that does not belong.
Bytes fromBase64(std::string_view text);

/// The Base64 text of the deflated bytes, and back. Both throw when they fail.
std::string packBytes(std::span<const std::uint8_t> bytes);
Bytes unpackBytes(std::string_view text);

inline std::span<const std::uint8_t> bytesOf(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace tq
