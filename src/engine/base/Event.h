#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Console.h"
#include "engine/base/Ref.h"
#include "engine/base/SmallBlocks.h"

namespace velmora::inline engine {
namespace detail {

/// The listeners of one event, whatever its arguments.
class ListenerList {
public:
    /// The bytes of a function or method pointer, by which a subscription is found again.
    using Key = std::array<unsigned char, 16>;

    struct Listener : InSmallBlocks {
        virtual ~Listener() = default;
        bool IsCurrent() const { return !removed && !owner.IsGone(); }

        Identity owner;
        Key key{};
        bool removed = false;
    };

    template <class Callable>
    static Key KeyOf(const Callable& callable) {
        Key key{};
        if constexpr (std::is_pointer_v<Callable> || std::is_member_pointer_v<Callable>) {
            static_assert(sizeof callable <= sizeof key);
            std::memcpy(key.data(), &callable, sizeof callable);
        }
        return key;
    }

    void Add(std::unique_ptr<Listener> listener);
    void RemoveLast(Identity owner, const Key& key);
    void RemoveAll(Identity owner);
    void Clear();
    bool IsEmpty() const;

    template <class Call>
    void ForEach(const Call& call) {
        ++_walkers;
        for (std::size_t index = 0, count = _listeners.size(); index < count; ++index) {
            Listener& listener = *_listeners[index];
            if (listener.IsCurrent()) Guarded([&] { call(listener); });
        }
        --_walkers;
        Prune();
    }

private:
    void Prune();

    std::vector<std::unique_ptr<Listener>, SmallBlockAllocator<std::unique_ptr<Listener>>> _listeners;
    int _walkers = 0;
};

}  // namespace detail

/// Calls its listeners at once, in the order in which they subscribed. A subscription ends with its owner, so nobody
/// has to unsubscribe on destruction. While the event is being raised it may be raised again, changed or destroyed:
/// listeners added meanwhile wait for the next time, and listeners removed meanwhile are skipped.
template <class... Args>
class Event {
public:
    Event() = default;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;
    /// A copy has no listeners: they subscribed to the original.
    Event(const Event&) {}
    Event& operator=(const Event&) = delete;

    /// The handler is a method of the owner or a lambda, and takes either all of the event's arguments or none.
    template <std::derived_from<Tracked> Owner, class Handler>
    void Subscribe(Owner* owner, Handler handler) {
        if constexpr (std::is_member_pointer_v<Handler>) {
            Add(owner->TrackedIdentity(), Listeners::KeyOf(handler), [owner, handler](Args... args) {
                if constexpr (std::is_invocable_v<Handler, Owner*, Args...>) {
                    (owner->*handler)(args...);
                } else {
                    (owner->*handler)();
                }
            });
        } else {
            Add(owner->TrackedIdentity(), {}, std::move(handler));
        }
    }

    /// A static function needs no owner.
    template <class... HandlerArgs>
    void Subscribe(void (*handler)(HandlerArgs...)) {
        Add({}, Listeners::KeyOf(handler), handler);
    }

    /// Ends the latest subscription of that method.
    template <class Method>
        requires std::is_member_pointer_v<Method>
    void Unsubscribe(const Tracked* owner, Method method) {
        if (_listeners) _listeners->RemoveLast(owner->TrackedIdentity(), Listeners::KeyOf(method));
    }

    template <class... HandlerArgs>
    void Unsubscribe(void (*handler)(HandlerArgs...)) {
        if (_listeners) _listeners->RemoveLast({}, Listeners::KeyOf(handler));
    }

    /// Ends every subscription of that owner.
    void Unsubscribe(const Tracked* owner) {
        if (_listeners) _listeners->RemoveAll(owner->TrackedIdentity());
    }

    void Clear() {
        if (_listeners) _listeners->Clear();
    }

    bool HasListeners() const { return _listeners && !_listeners->IsEmpty(); }

    void Raise(Args... args) const {
        if (!_listeners) return;
        // A listener may destroy this event.
        const std::shared_ptr<Listeners> listeners = _listeners;
        listeners->ForEach([&](Listeners::Listener& listener) { static_cast<Callable&>(listener).Call(args...); });
    }

private:
    using Listeners = detail::ListenerList;

    struct Callable : Listeners::Listener {
        virtual void Call(Args... args) = 0;
    };

    template <class Handler>
    struct Bound final : Callable {
        explicit Bound(Handler bound) : handler(std::move(bound)) {}
        void Call(Args... args) override {
            if constexpr (std::is_invocable_v<Handler&, Args...>) {
                handler(args...);
            } else {
                handler();
            }
        }
        Handler handler;
    };

    template <class Handler>
    void Add(Identity owner, const Listeners::Key& key, Handler handler) {
        if (!_listeners) _listeners = std::allocate_shared<Listeners>(SmallBlockAllocator<Listeners>());
        auto listener = std::make_unique<Bound<Handler>>(std::move(handler));
        listener->owner = owner;
        listener->key = key;
        _listeners->Add(std::move(listener));
    }

    std::shared_ptr<Listeners> _listeners;
};

}  // namespace velmora::inline engine
