#pragma once

#include "platform/base/Error.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>

namespace tq {

/// Takes little-endian numbers off the front of some bytes, and throws when they run out.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : rest_(bytes) {}

    std::span<const std::uint8_t> take(std::size_t count) {
        if (count > rest_.size())
            fail("The level ends too early");
        const auto taken = rest_.first(count);
        rest_ = rest_.subspan(count);
        return taken;
    }

    template <class Number>
    Number read() {
        static_assert(std::endian::native == std::endian::little);
        Number number{};
        std::memcpy(&number, take(sizeof number).data(), sizeof number);
        return number;
    }

private:
    std::span<const std::uint8_t> rest_;
};

}  // namespace tq
