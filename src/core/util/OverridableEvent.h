#pragma once

#include "engine/base/Event.h"

namespace velmora {

/// An event that one tool can take away from every other listener, and give back later.
template <class T>
class OverridableEvent {
public:
    /// The base listeners, who subscribe here whether or not an override is active.
    engine::Event<T>& Event() { return _baseEvent; }

    template <class Owner, class Handler>
    void AddToOverride(Owner* owner, Handler handler) {
        _overridenEvent.Subscribe(owner, std::move(handler));
        _activeOverride = true;
        _isForced = false;
    }

    /// Takes what `Event::Unsubscribe` takes.
    template <class... Subscription>
    void RemoveFromOverride(Subscription... subscription) {
        _overridenEvent.Unsubscribe(subscription...);
        if (!_overridenEvent.HasListeners()) DisableOverride();
    }

    void EnableOverride() { _activeOverride = _isForced = true; }
    void DisableOverride() { _activeOverride = _isForced = false; }
    /// An override whose listeners were all destroyed is over, or the event would be lost for good.
    bool IsOverride() const { return _activeOverride && (_isForced || _overridenEvent.HasListeners()); }

    void Raise(T value) const { (IsOverride() ? _overridenEvent : _baseEvent).Raise(value); }

private:
    engine::Event<T> _baseEvent;
    engine::Event<T> _overridenEvent;
    bool _activeOverride = false;
    bool _isForced = false;
};

}  // namespace velmora
