#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <type_traits>
#include <typeinfo>

namespace velmora::inline engine {

/// Names one `Tracked` object for ever: no later object is given the same identity.
struct Identity {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool IsSet() const { return generation != 0; }
    bool IsAlive() const;
    /// Whether it names an object that no longer exists.
    bool IsGone() const { return IsSet() && !IsAlive(); }

    bool operator==(const Identity&) const = default;
};

/// Something that a `Ref` can point to, and whose subscriptions and routines end with it.
class Tracked {
public:
    Tracked();
    virtual ~Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    Identity TrackedIdentity() const { return _identity; }

private:
    Identity _identity;
};

namespace detail {

/// The current generation of every slot.
extern const std::uint32_t* generations;

[[noreturn]] void ThrowEmptyHandle(const std::type_info& handle);

/// The `Tracked` object that an interface is part of. A `dynamic_cast` across the classes is slow, and thousands of
/// handles to interfaces are made at a load, so each interface remembers where the `Tracked` part lies for the last
/// few classes that it was found in. The virtual table that the interface's part points to names the whole class and
/// the place of that part in it.
template <class U>
const Tracked& TrackedOf(const U& target) {
    static_assert(std::is_polymorphic_v<U>);
    struct Seen {
        const void* table = nullptr;
        std::ptrdiff_t offset = 0;
    };
    constexpr std::size_t REMEMBERED = 8;
    thread_local std::array<Seen, REMEMBERED> seen{};
    thread_local std::size_t next = 0;
    const void* table = nullptr;
    std::memcpy(&table, static_cast<const void*>(&target), sizeof table);
    const auto* const address = reinterpret_cast<const std::byte*>(&target);
    for (const Seen& each : seen) {
        if (each.table == table) return *reinterpret_cast<const Tracked*>(address + each.offset);
    }
    const Tracked& tracked = dynamic_cast<const Tracked&>(target);
    seen[next] = {table, reinterpret_cast<const std::byte*>(&tracked) - address};
    next = (next + 1) % REMEMBERED;
    return tracked;
}

}  // namespace detail

inline bool Identity::IsAlive() const {
    return IsSet() && detail::generations[slot] == generation;
}

/// A weak handle to an object, a component or an interface of one. It reads as null once its target is gone, and
/// following it then raises an error.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* target) : _target(target), _identity(IdentityOf(target)) {}

    template <class U>
        requires(!std::same_as<U, T>) && std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : _target(other.Get()), _identity(other.TargetIdentity()) {}

    T* Get() const { return _identity.IsAlive() ? _target : nullptr; }
    /// The target without looking whether it is still there, for a holder that knows by other means that it is: what
    /// this reads lies in the handle alone.
    T* Unchecked() const { return _target; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!_identity.IsAlive()) detail::ThrowEmptyHandle(typeid(Ref));
        return _target;
    }

    Identity TargetIdentity() const { return _identity; }

    /// Handles stay equal, and different from others, after their target is gone, so they can be keys.
    bool operator==(const Ref& other) const { return _identity == other._identity; }
    bool operator==(std::nullptr_t) const { return !_identity.IsAlive(); }
    template <class U>
    bool operator==(U* other) const {
        return Get() == other;
    }

private:
    template <class U>
    static Identity IdentityOf(U* target) {
        if (!target) return {};
        if constexpr (std::derived_from<U, Tracked>) {
            return target->TrackedIdentity();
        } else {
            return detail::TrackedOf(*target).TrackedIdentity();
        }
    }

    T* _target = nullptr;
    Identity _identity;
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace velmora::inline engine

template <class T>
struct std::hash<velmora::Ref<T>> {
    std::size_t operator()(const velmora::Ref<T>& ref) const { return ref.TargetIdentity().slot; }
};
