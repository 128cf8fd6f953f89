/*
 * Checks that an event calls its subscriptions in order and copes when a handler adds, removes or
 * destroys listeners, or the event itself, in the middle of a raise. Listeners write down the
 * letters they are raised with, so an expected string shows how often and in what order they were
 * called. The cases in WHILE_RAISED go through RaiseEachCase twice, once with a handler that the
 * list keeps in its own memory and once with one kept apart. Handlers that own a shared token show
 * through its use count whether they have been released.
 */
#include <array>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "engine/base/Event.h"

namespace velmora {
namespace {

struct Listener : Tracked {
    void Hear(char letter) { heard += letter; }
    void Nod() { heard += '.'; }

    std::string heard;
};

std::string nodded;
void NodStatically() {
    nodded += '.';
}

TEST(Event, CallsEachSubscriptionInOrderAndRemovesOneAtATime) {
    Event<char> event;
    Listener listener;
    event.Unsubscribe(&listener, &Listener::Hear);
    event.Subscribe(&listener, &Listener::Hear);
    event.Subscribe(&listener, &Listener::Nod);
    event.Subscribe(&listener, &Listener::Hear);
    event.Raise('a');
    // Of the two equal subscriptions the later one goes. The raises give "a.a" and then "b."; had
    // the earlier one gone, the second would give ".b".
    event.Unsubscribe(&listener, &Listener::Hear);
    event.Raise('b');
    EXPECT_EQ(listener.heard, "a.ab.");

    nodded.clear();
    event.Subscribe(&NodStatically);
    event.Subscribe(&NodStatically);
    event.Raise('c');
    event.Unsubscribe(&NodStatically);
    event.Raise('d');
    EXPECT_EQ(nodded, "...");
    EXPECT_EQ(listener.heard, "a.ab.c.d.");
}

// The raise of 'a' goes on after the event is gone: `last` hears 'b' from the nested raise first
// and 'a' afterwards, hence "ba". `added` was not subscribed when 'a' began, so it hears only 'b'.
TEST(Event, SkipsListenersThatWereAddedRemovedOrDestroyedWhileItIsRaised) {
    auto event = std::make_unique<Event<char>>();
    Listener early, added, removed, last;
    auto destroyed = std::make_unique<Listener>();
    event->Subscribe(&early, [&](char letter) {
        // The nested raise calls this handler again, which must not repeat the changes or raise
        // without end.
        if (letter != 'a') return;
        event->Subscribe(&added, &Listener::Hear);
        event->Unsubscribe(&removed);
        destroyed.reset();
        event->Raise('b');
        event.reset();
    });
    for (Listener* listener : {&removed, destroyed.get(), &last}) event->Subscribe(listener, &Listener::Hear);
    event->Raise('a');
    EXPECT_EQ(added.heard, "b");
    EXPECT_EQ(removed.heard, "");
    EXPECT_EQ(last.heard, "ba");
}

TEST(Event, KeepsManyListenersInOrderAndEndsThemWithTheirOwners) {
    Event<char> event;
    std::vector<std::unique_ptr<Listener>> listeners;
    for (int index = 0; index < 40; ++index) {
        listeners.push_back(std::make_unique<Listener>());
        event.Subscribe(listeners.back().get(), &Listener::Hear);
    }
    std::string order;
    for (int index = 0; index < 40; ++index) {
        event.Subscribe(listeners[index].get(), [&order, index] { order += static_cast<char>('0' + index); });
    }
    for (int index = 0; index < 40; index += 2) listeners[index].reset();
    event.Raise('a');
    std::string expected;
    for (int index = 1; index < 40; index += 2) {
        EXPECT_EQ(listeners[index]->heard, "a");
        expected += static_cast<char>('0' + index);
    }
    EXPECT_EQ(order, expected);
    for (auto& listener : listeners) listener.reset();
    EXPECT_FALSE(event.HasListeners());
}

TEST(Event, ACopyHasNoListenersAndAMoveTakesThemAlong) {
    Event<char> event;
    Listener listener;
    event.Subscribe(&listener, &Listener::Hear);
    Event<char> copy(event);
    EXPECT_FALSE(copy.HasListeners());
    copy.Raise('a');
    Event<char> moved(std::move(event));
    moved.Raise('b');
    event = std::move(moved);
    event.Raise('c');
    EXPECT_EQ(listener.heard, "bc");
}

TEST(Event, EndsEachHandlerOnceWhetherHeldInItsListenerOrApart) {
    const auto token = std::make_shared<int>(0);
    std::string heard;
    {
        Event<> event;
        Listener owner;
        // Small enough to be held in its listener, and too large.
        const std::array<char, 16> small{'s'};
        const std::array<char, 64> large{'l'};
        event.Subscribe(&owner, [&heard, small] { heard += small[0]; });
        event.Subscribe(&owner, [&heard, large] { heard += large[0]; });
        event.Subscribe(&owner, [&heard, token] { heard += 't'; });
        event.Subscribe(&owner, [&heard, token] { heard += 'u'; });
        event.Raise();
        // One count is `token` itself and two are the copies in the handlers for 't' and 'u'.
        // Unsubscribing the owner drops both, so with 'v' added the count is 2.
        EXPECT_EQ(token.use_count(), 3);
        event.Unsubscribe(&owner);
        event.Subscribe(&owner, [&heard, token] { heard += 'v'; });
        event.Raise();
        EXPECT_EQ(token.use_count(), 2);
    }
    EXPECT_EQ(heard, "sltuv");
    EXPECT_EQ(token.use_count(), 1);

    // One held apart first, and then so many held in their listeners that the list moves to larger blocks twice.
    {
        Event<> event;
        Listener owner;
        event.Subscribe(&owner, [token] {});
        for (int count = 0; count < 12; ++count) event.Subscribe(&owner, [&heard] { heard += 'w'; });
        EXPECT_EQ(token.use_count(), 2);
    }
    EXPECT_EQ(token.use_count(), 1);
}

/// What the first of three listeners does to the event while it is raised, and what the event's listeners then hear,
/// in that raise and in one more. The first one reads what it holds after doing it, which must still be there whether
/// it is held in the list's own memory or apart.
struct WhileRaised {
    const char* does;
    // Takes the pointer to the event by reference, so that a case can destroy the event and leave
    // null for RaiseEachCase to find.
    std::function<void(std::unique_ptr<Event<char>>& event, Listener& first, Listener& added, Listener& last)> act;
    // Each call of the first listener notes its letter and, after acting, a '*'. A nested raise of
    // 'x' thus gives "ax**": 'a', then "x*" from the inner call, then the outer call's '*'.
    std::string firstHeard, addedHeard, lastHeard;
};

void AddMany(Event<char>& event, Listener& added) {
    for (int index = 0; index < 20; ++index) event.Subscribe(&added, &Listener::Hear);
}

// A raise in progress still reaches the last listener with 'a' when its event is destroyed,
// replaced or moved away, but not when the event is cleared or that listener is unsubscribed.
const WhileRaised WHILE_RAISED[] = {
    {"adds so many that they move", [](auto& event, auto&, auto& added, auto&) { AddMany(*event, added); }, "a*b*",
     std::string(20, 'b'), "ab"},
    {"adds so many that they move, then raises it again",
     [](auto& event, auto&, auto& added, auto&) {
         AddMany(*event, added);
         event->Raise('x');
     },
     "ax**b*", std::string(20, 'x') + std::string(20, 'b'), "xab"},
    {"adds so many that they move, then removes the last",
     [](auto& event, auto&, auto& added, auto& last) {
         AddMany(*event, added);
         event->Unsubscribe(&last, &Listener::Hear);
     },
     "a*b*", std::string(20, 'b'), ""},
    {"adds so many that they move, then destroys it",
     [](auto& event, auto&, auto& added, auto&) {
         AddMany(*event, added);
         event.reset();
     },
     "a*", "", "a"},
    {"adds so many that they move, then gives its place to a new one",
     [](auto& event, auto&, auto& added, auto&) {
         // After the assignment there is still an event to raise 'b' on, but it has no listeners,
         // so neither the first nor the 20 added ones hear it.
         AddMany(*event, added);
         *event = Event<char>();
     },
     "a*", "", "a"},
    {"destroys it", [](auto& event, auto&, auto&, auto&) { event.reset(); }, "a*", "", "a"},
    {"moves it elsewhere, raises it there and destroys it",
     [](auto& event, auto&, auto&, auto&) {
         Event<char> elsewhere(std::move(*event));
         elsewhere.Raise('x');
     },
     "ax**", "", "xa"},
    {"clears it", [](auto& event, auto&, auto&, auto&) { event->Clear(); }, "a*", "", ""},
    {"ends its own subscription", [](auto& event, auto& first, auto&, auto&) { event->Unsubscribe(&first); }, "a*", "",
     "ab"},
    {"adds one and raises it again",
     [](auto& event, auto&, auto& added, auto&) {
         event->Subscribe(&added, &Listener::Hear);
         event->Raise('x');
     },
     "ax**b*", "xb", "xab"},
};

template <class Held>
void RaiseEachCase(const Held& held) {
    for (const WhileRaised& each : WHILE_RAISED) {
        SCOPED_TRACE(each.does);
        // Gathered in one struct so that the handler captures a single pointer beside `held`. That
        // keeps it small and leaves the type of `held` to decide where the handler is stored.
        struct {
            std::unique_ptr<Event<char>> event = std::make_unique<Event<char>>();
            Listener first, added, last;
            const WhileRaised* each;
        } raised{.each = &each};
        const auto handler = [raised = &raised, held](char letter) {
            raised->first.heard += letter;
            if (letter == 'a') raised->each->act(raised->event, raised->first, raised->added, raised->last);
            raised->first.heard += held[0];
        };
        static_assert(detail::ListenerList::HOLDS<decltype(handler)> == std::is_trivially_copyable_v<Held>);
        raised.event->Subscribe(&raised.first, handler);
        raised.event->Subscribe(&raised.last, &Listener::Hear);
        raised.event->Raise('a');
        if (raised.event) raised.event->Raise('b');
        EXPECT_EQ(raised.first.heard, each.firstHeard);
        EXPECT_EQ(raised.added.heard, each.addedHeard);
        EXPECT_EQ(raised.last.heard, each.lastHeard);
    }
}

// The first call adds 20 listeners, which moves the list, and only then raises `count` to 1. If
// that change were lost, the second call would see 0 again, add 20 more and leave `calls` at 1.
TEST(Event, AHandlerThatChangesItselfKeepsTheChangeWhenTheListMovesDuringItsCall) {
    Event<char> event;
    Listener owner, added;
    int calls = 0;
    event.Subscribe(&owner, [&event, &added, &calls, count = 0]() mutable {
        if (count == 0) AddMany(event, added);
        calls = ++count;
    });
    event.Raise('a');
    event.Raise('b');
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(added.heard, std::string(20, 'b'));
}

TEST(Event, AHandlerHeldInTheListMayChangeOrDestroyItsEvent) {
    RaiseEachCase(std::array<char, 8>{'*'});
}

TEST(Event, AHandlerHeldApartMayChangeOrDestroyItsEvent) {
    // Common string implementations keep 40 characters in an allocation of their own, so if the
    // handler were released too early, held[0] would read freed memory.
    RaiseEachCase(std::string(40, '*'));
}

}  // namespace
}  // namespace velmora
