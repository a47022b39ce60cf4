#pragma once

#include "levelfiles/util/Base64.h"

#include <bit>

// The game's texts are UTF-8, while the compressed lists and the hashes of level files work on UTF-16.

namespace tq {

std::u16string toUtf16(std::string_view text);

/// Little-endian, without a byte-order mark.
Bytes toUtf16Bytes(std::string_view text);

/// Half a surrogate pair becomes U+FFFD.
std::string fromUtf16Bytes(std::span<const std::uint8_t> bytes, std::endian order = std::endian::little);

/// The text of a file: UTF-8, unless a byte-order mark says otherwise.
std::string decodeTextFile(std::string_view bytes);

}  // namespace tq
