#include "engine/base/Event.h"

#include <algorithm>

namespace velmora::inline engine::detail {
namespace {

constexpr std::size_t FIRST_CAPACITY = 4;

}  // namespace

void ListenerList::Add(std::unique_ptr<Listener> listener) {
    // An event that is rarely raised must not collect the subscriptions of owners long gone. Most events have a few
    // listeners, which share the list's first allocation.
    if (_listeners.size() == _listeners.capacity()) {
        Prune();
        _listeners.reserve(std::max(_listeners.size() * 2, FIRST_CAPACITY));
    }
    _listeners.push_back(std::move(listener));
}

void ListenerList::RemoveLast(Identity owner, const Key& key) {
    const auto found = std::find_if(_listeners.rbegin(), _listeners.rend(), [&](const auto& listener) {
        return !listener->removed && listener->owner == owner && listener->key == key;
    });
    if (found != _listeners.rend()) (*found)->removed = true;
}

void ListenerList::RemoveAll(Identity owner) {
    for (const auto& listener : _listeners) {
        if (listener->owner == owner) listener->removed = true;
    }
}

void ListenerList::Clear() {
    for (const auto& listener : _listeners) listener->removed = true;
    Prune();
}

bool ListenerList::IsEmpty() const {
    return std::ranges::none_of(_listeners, &Listener::IsCurrent);
}

void ListenerList::Prune() {
    if (_walkers == 0) std::erase_if(_listeners, [](const auto& listener) { return !listener->IsCurrent(); });
}

}  // namespace velmora::inline engine::detail
