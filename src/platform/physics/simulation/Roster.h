#pragma once

#include <memory>
#include <ranges>
#include <unordered_map>
#include <vector>

namespace tq {

/// The counterparts of enabled components, in the order of their enabling. A component may leave at any time; its
/// counterpart, which must no longer use it, stays until the next sweep. So Box2D only changes right before a step,
/// in an order that does not depend on the frame rate.
template <class Entry>
class Roster {
public:
    using Owner = typename Entry::Owner;

    template <class... Args>
    void add(Owner& owner, Args... args) {
        byOwner_[&owner] = slots_.emplace_back(std::make_unique<Slot>(owner, args...)).get();
    }

    void remove(const Owner& owner) {
        if (const auto node = byOwner_.extract(&owner))
            node.mapped()->left = true;
    }

    /// Null for a component that is not enabled.
    Entry* find(const Owner& owner) const {
        const auto found = byOwner_.find(&owner);
        return found == byOwner_.end() ? nullptr : &found->second->entry;
    }

    /// Nothing may be added or swept while this is gone through.
    auto present() const {
        return slots_ | std::views::filter([](const auto& slot) { return !slot->left; }) |
               std::views::transform([](const auto& slot) -> Entry& { return slot->entry; });
    }

    void sweep() {
        sweepIf([](const Entry&) { return true; });
    }

    /// For while the game is frozen, and components come and go without any step.
    void sweepThoseNeverSimulated() {
        sweepIf([](const Entry& entry) { return !entry.isInWorld(); });
    }

private:
    struct Slot {
        template <class... Args>
        explicit Slot(Owner& owner, Args... args) : entry(owner, args...) {}

        bool left = false;
        Entry entry;
    };

    void sweepIf(bool (*condition)(const Entry&)) {
        if (slots_.size() > byOwner_.size())
            std::erase_if(slots_, [=](const auto& slot) { return slot->left && condition(slot->entry); });
    }

    std::vector<std::unique_ptr<Slot>> slots_;
    std::unordered_map<const Owner*, Slot*> byOwner_;  ///< Never gone through: its order is that of addresses.
};

}  // namespace tq
