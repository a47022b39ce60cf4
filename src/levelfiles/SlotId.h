#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string_view>

namespace tq {

/// What an editor level is known by, in the slot table and among the best times: a hash of its file's bytes.
std::int32_t slotIdOf(std::string_view fileBytes);

/// Files with the same bytes each have a slot of their own. The oldest, by the second of its last change and then by
/// name, has the id of its bytes; a younger twin has the first of these that is free, made from that id and the twin's
/// name below the level folder. Both survive the ordinary ways of copying a folder, which make the files anew.
/// `attempt` counts from 0, and the result is never 0, the slot of a level without a file.
std::int32_t twinSlotId(std::int32_t contentId, std::string_view name, int attempt);

/// The slot of a file with these bytes and this name, where `taken` tells the slots of all other files.
std::int32_t freeSlotId(std::int32_t contentId, std::string_view name, const std::function<bool(std::int32_t)>& taken);

/// What earlier versions gave a twin, from the time when its file was made, which a copy does not keep. Only to find
/// the results that such a slot holds.
std::int32_t oldTwinSlotId(std::int32_t contentId, std::chrono::nanoseconds created, int attempt);

/// The hash behind slot ids and level seeds, over the UTF-16 form of a UTF-8 text.
std::int32_t slotIdHash(std::string_view text);

}  // namespace tq
