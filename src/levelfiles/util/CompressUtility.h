#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

/// Raw DEFLATE (RFC 1951), with no header and no checksum. Any failure gives none.
namespace tq::CompressUtility {

/// Far more than the terrain or the objects of any level need, and little enough to hold in memory.
constexpr std::size_t maxInflatedSize = std::size_t{64} << 20;

std::optional<std::vector<std::uint8_t>> Compress(std::span<const std::uint8_t> data);

/// Also none for a stream that ends early, or that grows beyond `maxInflatedSize`.
std::optional<std::vector<std::uint8_t>> Decompress(std::span<const std::uint8_t> data);

}  // namespace tq::CompressUtility
