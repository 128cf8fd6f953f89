#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

#include "engine/base/Console.h"
#include "engine/base/Fetch.h"
#include "engine/base/Ref.h"
#include "engine/base/SmallBlocks.h"

namespace velmora::inline engine {
namespace detail {

/// The listeners of one event, whatever its arguments, in one block: a few words of its own, then the listeners one
/// after the other, each holding its handler. Raising an event reads the block and each listener's owner, and nothing
/// else, unless a handler is too large to be held.
///
/// The block stays where it is while it is walked. A listener that is added meanwhile to a full block goes to a larger
/// one, and the walk follows it there after the handler that it called has returned, while that handler still runs in
/// the old one; the old ones are given back when the last walk ends. A block whose event is gone while it is walked is
/// given back by the last walk, too.
class ListenerList {
public:
    /// The bytes of a function or method pointer, by which a subscription is found again.
    using Key = std::array<unsigned char, 16>;
    /// The call of a listener, which the event casts back to the type of its arguments.
    using ErasedCall = void (*)();

    struct Listener {
        /// Room for a method's key and its owner, or for a small handler.
        static constexpr std::size_t ROOM = 32;

        bool IsCurrent() const { return !removed && !owner.IsGone(); }
        bool Matches(Identity of, const Key& key) const {
            return keyed && !removed && owner == of && std::memcmp(data, key.data(), key.size()) == 0;
        }

        Identity owner;
        ErasedCall call = nullptr;
        /// Ends a handler that is held elsewhere; null for one that needs no ending.
        void (*destroy)(Listener&) noexcept = nullptr;
        bool removed = true;
        /// Whether `data` begins with a key.
        bool keyed = false;
        /// What is held here is trivially copyable, so listeners are moved as bytes.
        alignas(8) unsigned char data[ROOM];
    };
    static_assert(std::is_trivially_copyable_v<Listener> && sizeof(Listener) == 64);

    /// Whether a handler may be held in its listener: one that is copied as bytes. The event holds it there only if its
    /// call cannot change it, so that a copy of it is as good as the one that runs.
    template <class Handler>
    static constexpr bool HOLDS = sizeof(Handler) <= Listener::ROOM && alignof(Handler) <= alignof(Listener) &&
                                  std::is_trivially_copyable_v<Handler>;

    template <class Callable>
    static Key KeyOf(const Callable& callable) {
        Key key{};
        if constexpr (std::is_pointer_v<Callable> || std::is_member_pointer_v<Callable>) {
            static_assert(sizeof callable <= sizeof key);
            std::memcpy(key.data(), &callable, sizeof callable);
        }
        return key;
    }

    /// A listener at the end, still marked as removed, for the caller to fill in. The list may move to a larger block
    /// or be made, so the event keeps the pointer that this leaves. `isEnded` says that the caller will give the
    /// listener a `destroy`.
    static Listener& Append(ListenerList*& list, bool isEnded = false);
    /// Gives the list back, or has the last of its walks give it back.
    static void Release(ListenerList* list) noexcept;

    void RemoveLast(Identity owner, const Key& key);
    void RemoveAll(Identity owner);
    void Clear();
    bool IsEmpty() const;

    /// Calls each listener that is current as the walk comes to it, of those that there were when it began.
    template <class Call>
    static void ForEach(ListenerList* list, const Call& call) {
        ++list->_walkers;
        for (std::uint32_t index = 0, count = list->_count; index < count; ++index) {
            Listener& listener = list->Listeners()[index];
            if (!listener.IsCurrent()) continue;
            Guarded([&] { call(listener); });
            // It may have added so many that the list moved.
            while (list->_forward) list = list->_forward;
        }
        EndWalk(list);
    }

private:
    explicit ListenerList(std::uint32_t capacity) : _capacity(capacity) {}

    Listener* Listeners() { return std::launder(reinterpret_cast<Listener*>(this + 1)); }
    const Listener* Listeners() const { return std::launder(reinterpret_cast<const Listener*>(this + 1)); }

    static ListenerList* Make(std::uint32_t capacity);
    static ListenerList* Grow(ListenerList* list);
    static void Free(ListenerList* list) noexcept;
    static void Destroy(ListenerList* list) noexcept;
    static void EndWalk(ListenerList* list) noexcept;
    void Prune() noexcept;

    /// The larger block that the listeners went to while this one was walked.
    ListenerList* _forward = nullptr;
    /// The blocks that it grew out of while they were walked, each pointing to the one before.
    ListenerList* _retired = nullptr;
    std::uint32_t _count = 0;
    std::uint32_t _capacity = 0;
    std::uint32_t _walkers = 0;
    /// Its event is gone; the last walk gives it back.
    bool _orphaned = false;
    /// Some listener has had a handler that needs ending. Without one, giving the list back reads only its first line:
    /// unloading a map gives back tens of thousands that have long left the cache.
    bool _hasEnded = false;
};
static_assert(sizeof(ListenerList) % alignof(ListenerList::Listener) == 0);

}  // namespace detail

/// Calls its listeners at once, in the order in which they subscribed. A subscription ends with its owner, so nobody
/// has to unsubscribe on destruction. While the event is being raised it may be raised again, changed or destroyed:
/// listeners added meanwhile wait for the next time, and listeners removed meanwhile are skipped.
template <class... Args>
class Event {
public:
    Event() = default;
    Event(Event&& other) noexcept : _listeners(std::exchange(other._listeners, nullptr)) {}
    Event& operator=(Event&& other) noexcept {
        if (this != &other) Listeners::Release(std::exchange(_listeners, std::exchange(other._listeners, nullptr)));
        return *this;
    }
    /// A copy has no listeners: they subscribed to the original.
    Event(const Event&) {}
    Event& operator=(const Event&) = delete;
    ~Event() { Listeners::Release(_listeners); }

    /// The handler is a method of the owner or a lambda, and takes either all of the event's arguments or none.
    template <std::derived_from<Tracked> Owner, class Handler>
    void Subscribe(Owner* owner, Handler handler) {
        if constexpr (std::is_member_pointer_v<Handler>) {
            static_assert(sizeof(Handler) <= sizeof(Listeners::Key) &&
                          sizeof(Handler) + sizeof(Owner*) <= Listeners::Listener::ROOM);
            Listener& listener = Listeners::Append(_listeners);
            const Listeners::Key key = Listeners::KeyOf(handler);
            std::memcpy(listener.data, key.data(), key.size());
            std::memcpy(listener.data + key.size(), &owner, sizeof owner);
            listener.keyed = true;
            Fill(listener, owner->TrackedIdentity(), &CallMethod<Owner, Handler>);
        } else {
            Hold(owner->TrackedIdentity(), std::move(handler));
        }
    }

    /// A static function needs no owner.
    template <class... HandlerArgs>
    void Subscribe(void (*handler)(HandlerArgs...)) {
        Listener& listener = Listeners::Append(_listeners);
        const Listeners::Key key = Listeners::KeyOf(handler);
        std::memcpy(listener.data, key.data(), key.size());
        listener.keyed = true;
        Fill(listener, {}, &CallHeld<void (*)(HandlerArgs...)>);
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
    /// Asks the memory for the list and its first listeners, for a walk that will raise this event soon.
    void FetchListeners() const {
        if (_listeners) FetchLines(_listeners, 4 * CACHE_LINE);
    }

    void Raise(Args... args) const {
        if (!_listeners) return;
        Listeners::ForEach(_listeners,
                           [&](Listener& listener) { reinterpret_cast<Call>(listener.call)(listener, args...); });
    }

private:
    using Listeners = detail::ListenerList;
    using Listener = Listeners::Listener;
    using Call = void (*)(Listener&, Args...);

    /// A handler too large to be held in its listener.
    template <class Handler>
    struct Boxed : InSmallBlocks {
        Handler handler;
    };

    template <class Handler>
    static void Invoke(Handler& handler, Args&... args) {
        if constexpr (std::is_invocable_v<Handler&, Args...>) {
            handler(args...);
        } else {
            handler();
        }
    }

    template <class Owner, class Method>
    static void CallMethod(Listener& listener, Args... args) {
        Method method;
        Owner* owner = nullptr;
        std::memcpy(&method, listener.data, sizeof method);
        std::memcpy(&owner, listener.data + sizeof(Listeners::Key), sizeof owner);
        if constexpr (std::is_invocable_v<Method, Owner*, Args...>) {
            (owner->*method)(args...);
        } else {
            (owner->*method)();
        }
    }

    template <class Handler>
    static void CallHeld(Listener& listener, Args... args) {
        Invoke(*std::launder(reinterpret_cast<Handler*>(listener.data)), args...);
    }

    template <class Handler>
    static Boxed<Handler>* BoxOf(Listener& listener) {
        Boxed<Handler>* box = nullptr;
        std::memcpy(&box, listener.data, sizeof box);
        return box;
    }

    template <class Handler>
    static void CallBoxed(Listener& listener, Args... args) {
        Invoke(BoxOf<Handler>(listener)->handler, args...);
    }

    template <class Handler>
    static void DestroyBoxed(Listener& listener) noexcept {
        delete BoxOf<Handler>(listener);
    }

    /// A handler whose call may change it, such as a mutable lambda, is held apart: a listener that is copied to a
    /// larger block while it runs would leave the change behind in the old one.
    template <class Handler>
    static constexpr bool IS_HELD = Listeners::HOLDS<Handler> && (std::is_invocable_v<const Handler&, Args...> ||
                                                                  std::is_invocable_v<const Handler&>);

    template <class Handler>
    void Hold(Identity owner, Handler handler) {
        if constexpr (IS_HELD<Handler>) {
            Listener& listener = Listeners::Append(_listeners);
            new (listener.data) Handler(std::move(handler));
            Fill(listener, owner, &CallHeld<Handler>);
        } else {
            auto box = std::unique_ptr<Boxed<Handler>>(new Boxed<Handler>{{}, std::move(handler)});
            Listener& listener = Listeners::Append(_listeners, true);
            Boxed<Handler>* const held = box.release();
            std::memcpy(listener.data, &held, sizeof held);
            listener.destroy = &DestroyBoxed<Handler>;
            Fill(listener, owner, &CallBoxed<Handler>);
        }
    }

    /// Last, as it makes the listener current.
    static void Fill(Listener& listener, Identity owner, Call call) {
        listener.owner = owner;
        listener.call = reinterpret_cast<Listeners::ErasedCall>(call);
        listener.removed = false;
    }

    Listeners* _listeners = nullptr;
};

}  // namespace velmora::inline engine
