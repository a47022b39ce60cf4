#pragma once

#include "platform/scene/Component.h"

#include <functional>
#include <vector>

namespace tq {

/// An ordered list of handlers, each bound to a component and gone with it.
template <class... Args>
class Signal {
public:
    void connect(Component& owner, std::function<void(Args...)> handler) {
        std::erase_if(slots_, [](const Slot& slot) { return !slot.owner; });
        slots_.push_back({owner, std::move(handler)});
    }

    template <class Owner, class Base>
    void connect(Owner& owner, void (Base::*method)(Args...)) {
        connect(owner, [&owner, method](Args... args) { (owner.*method)(args...); });
    }

    void disconnect(Component& owner) {
        std::erase_if(slots_, [&](const Slot& slot) { return slot.owner.get() == &owner; });
    }

    void clear() { slots_.clear(); }

    /// Calls the handlers that are connected now. One that throws is logged, and the rest still run.
    void emit(Args... args) const {
        for (const Slot& slot : std::vector<Slot>(slots_))
            if (slot.owner)
                slot.owner->guarded([&] { slot.handler(args...); });
    }

private:
    struct Slot {
        Ref<Component> owner;
        std::function<void(Args...)> handler;
    };

    std::vector<Slot> slots_;
};

}  // namespace tq
