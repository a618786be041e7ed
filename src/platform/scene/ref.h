#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tarnwick {

// The base of whatever a Ref can point at. It holds a slot whose generation moves on when it dies.
class Tracked {
public:
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

protected:
    Tracked();
    ~Tracked();

private:
    template <class>
    friend class Ref;

    [[noreturn]] static void throwNullReference();

    static inline constinit std::vector<std::uint32_t> generations_;
    std::uint32_t slot_;
};

// A checked handle to an object or a component: it reads as null once its target is gone. Using a null handle
// throws, and the main loop abandons that one callback; that is a last net, never a way to handle a known case.
// T may be an incomplete type wherever the handle is only stored, copied or tested.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}

    template <std::derived_from<T> U>
    Ref(U* target) : target_(target) {
        if (!target) return;
        slot_ = static_cast<const Tracked*>(target)->slot_;
        generation_ = Tracked::generations_[slot_];
    }

    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(U& target) : Ref(&target) {}

    template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const { return target_ && Tracked::generations_[slot_] == generation_ ? target_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        T* target = get();
        if (!target) Tracked::throwNullReference();
        return target;
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }

private:
    T* target_ = nullptr;
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

// A Ref<Base> kept elsewhere, seen as the T that it holds: null while it holds none, or something other than a T.
// It follows the Ref that it names, so that one handle is kept right and the other can never fall behind it.
// T may be incomplete where the handle is declared, as in a static of T itself.
template <class T, class Base>
class RefAs {
public:
    explicit constexpr RefAs(const Ref<Base>& held) : held_(held) {}

    T* get() const {
        static_assert(std::derived_from<T, Base>);
        return dynamic_cast<T*>(held_.get());
    }
    explicit operator bool() const { return get() != nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const { return Ref<T>(get()).operator->(); }
    operator Ref<T>() const { return get(); }

private:
    const Ref<Base>& held_;
};

}  // namespace tarnwick
