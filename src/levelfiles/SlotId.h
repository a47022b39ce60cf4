#pragma once

#include <cstdint>
#include <string_view>

namespace tq {

/// What an editor level is known by, in the slot table and among the best times: a hash of its file's bytes.
std::int32_t slotIdOf(std::string_view fileBytes);

/// The hash behind slot ids and level seeds, over the UTF-16 form of a UTF-8 text.
std::int32_t slotIdHash(std::string_view text);

}  // namespace tq
