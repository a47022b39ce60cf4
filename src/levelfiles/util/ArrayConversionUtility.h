/*
 * Widens flags to bytes and back, element by element: true becomes 1, and a byte other than 0
 * reads as true.
 */
#pragma once

#include <cstdint>
#include <vector>

/// One byte for each flag.
namespace tq::ArrayConversionUtility {

inline std::vector<std::uint8_t> BoolArrayToByteArray(const std::vector<bool>& flags) {
    return {flags.begin(), flags.end()};
}

inline std::vector<bool> ByteArrayToBoolArray(const std::vector<std::uint8_t>& bytes) {
    return {bytes.begin(), bytes.end()};
}

}  // namespace tq::ArrayConversionUtility
