#include "platform/base/Ref.h"

#include "platform/base/Error.h"

#include <deque>

namespace tq {
namespace {

detail::RefSlot* firstFreeSlot = nullptr;

detail::RefSlot* takeSlot() {
    // Never destroyed, since static references may be tested until the process ends.
    static auto& slots = *new std::deque<detail::RefSlot>;
    if (!firstFreeSlot)
        return &slots.emplace_back();
    detail::RefSlot* slot = firstFreeSlot;
    firstFreeSlot = slot->nextFree;
    return slot;
}

}  // namespace

void detail::throwDeadReference() {
    fail("a reference was used that is not set, or whose target has been destroyed");
}

Tracked::Tracked() : slot_(takeSlot()) {}

Tracked::~Tracked() {
    ++slot_->generation;
    slot_->nextFree = firstFreeSlot;
    firstFreeSlot = slot_;
}

}  // namespace tq
