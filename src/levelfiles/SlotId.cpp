/*
 * Computes slot ids: the MD5 digest of a file's bytes, as Base64, is hashed down to 32 bits. When
 * that id is taken, others are made from it, the name and a counter until one is free. Best times
 * are kept under these ids, so a changed constant or format string would cut levels off from their
 * results.
 */
#include "levelfiles/SlotId.h"

#include "levelfiles/util/Utf16.h"

#include <md5.h>

#include <fmt/core.h>

#include <array>

namespace tq {

std::int32_t slotIdOf(std::string_view fileBytes) {
    std::array<std::uint8_t, MD5_DIGEST_LENGTH> digest;
    MD5_CTX context;
    MD5Init(&context);
    // An empty view may have a null data pointer, so the update is left out; the digest is then
    // that of no bytes.
    if (!fileBytes.empty())
        MD5Update(&context, bytesOf(fileBytes).data(), fileBytes.size());
    MD5Final(digest.data(), &context);
    return slotIdHash(toBase64(digest));
}

namespace {

std::int32_t nonZeroHash(std::string_view text) {
    const std::int32_t id = slotIdHash(text);
    return id == 0 ? 1 : id;
}

}  // namespace

std::int32_t twinSlotId(std::int32_t contentId, std::string_view name, int attempt) {
    return nonZeroHash(fmt::format("{} {} {}", contentId, name, attempt));
}

std::int32_t freeSlotId(std::int32_t contentId, std::string_view name, const std::function<bool(std::int32_t)>& taken) {
    if (!taken(contentId))
        return contentId;
    for (int attempt = 0;; ++attempt)
        if (const std::int32_t id = twinSlotId(contentId, name, attempt); !taken(id))
            return id;
}

std::int32_t oldTwinSlotId(std::int32_t contentId, std::chrono::nanoseconds created, int attempt) {
    return nonZeroHash(fmt::format("{} {} {}", contentId, created.count(), attempt));
}

std::int32_t slotIdHash(std::string_view text) {
    const std::u16string units = toUtf16(text);
    std::array<std::uint32_t, 2> hashes{5381, 5381};
    // Even units go into the first hash and odd ones into the second, up to a zero unit. The
    // product is taken before the XOR, and overflow wraps: "a" makes the first 5381 * 33 ^ 97 =
    // 177604 and leaves the second at 5381.
    for (std::size_t i = 0; i < units.size() && units[i] != 0; ++i)
        hashes[i % 2] = hashes[i % 2] * 33 ^ units[i];
    return static_cast<std::int32_t>(hashes[0] + hashes[1] * 1566083941U);
}

}  // namespace tq
