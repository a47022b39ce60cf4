#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace tq {
namespace detail {

/// One cell of the table behind all references. Cells are reused but never freed.
struct RefSlot {
    std::uint32_t generation = 0;
    RefSlot* nextFree = nullptr;
};

[[noreturn]] void throwDeadReference();

}  // namespace detail

/// Base of everything that a `Ref` can point at. Main thread only.
class Tracked {
public:
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

protected:
    Tracked();
    ~Tracked();

private:
    template <class T>
    friend class Ref;

    detail::RefSlot* slot_;
};

/// A weak handle: it tests false once its target is gone, and throws if used then.
/// As a member it needs only a forward declaration of `T`.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : Ref(&target) {}
    Ref(T* target) : target_(target) {
        if (target) {
            slot_ = static_cast<const Tracked*>(target)->slot_;
            generation_ = slot_->generation;
        }
    }

    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Ref(const Ref<Derived>& other)
        : Ref(static_cast<T*>(other.get())) {}

    /// Null when empty or gone.
    T* get() const { return slot_ && slot_->generation == generation_ ? target_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }

    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!get())
            detail::throwDeadReference();
        return *target_;
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }

private:
    T* target_ = nullptr;
    const detail::RefSlot* slot_ = nullptr;
    std::uint32_t generation_ = 0;
};

}  // namespace tq
