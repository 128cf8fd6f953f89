#include <gtest/gtest.h>

#include "engine/base/Event.h"

namespace velmora {
namespace {

struct Listener : Tracked {
    void Hear(char letter) { heard += letter; }
    void Nod() { heard += '.'; }

    std::string heard;
};

TEST(Event, CallsEachSubscriptionInOrderAndRemovesOneAtATime) {
    Event<char> event;
    Listener listener;
    event.Unsubscribe(&listener, &Listener::Hear);
    event.Subscribe(&listener, &Listener::Hear);
    event.Subscribe(&listener, &Listener::Nod);
    event.Subscribe(&listener, &Listener::Hear);
    event.Raise('a');
    event.Unsubscribe(&listener, &Listener::Hear);
    event.Raise('b');
    EXPECT_EQ(listener.heard, "a.ab.");
}

TEST(Event, SkipsListenersThatWereAddedRemovedOrDestroyedWhileItIsRaised) {
    auto event = std::make_unique<Event<char>>();
    Listener early, added, removed, last;
    auto destroyed = std::make_unique<Listener>();
    event->Subscribe(&early, [&](char letter) {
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

}  // namespace
}  // namespace velmora
