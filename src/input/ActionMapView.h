#pragma once

#include <utility>
#include <vector>

#include "engine/input/actions/ActionSet.h"

namespace velmora {

/// Typed access to one action map. `Callbacks` is the interface that has a method for each of its actions.
template <class Callbacks>
class ActionMapView : private Tracked {
public:
    ActionMap& Get() const { return _map; }
    void Enable() { _map.Enable(); }
    void Disable() { _map.Disable(); }
    bool IsEnabled() const { return _map.IsEnabled(); }

    /// The instance, a component or something else that is `Tracked`, hears each phase until it is removed or gone.
    void AddCallbacks(Callbacks* instance) {
        if (instance && std::ranges::count(_instances, instance, &Ref<Callbacks>::Get) == 0)
            _instances.emplace_back(instance);
    }
    void RemoveCallbacks(Callbacks* instance) { std::erase(_instances, instance); }
    void SetCallbacks(Callbacks* instance) {
        _instances.clear();
        AddCallbacks(instance);
    }

protected:
    using Callback = void (Callbacks::*)(const BoundAction&);

    explicit ActionMapView(ActionMap& map) : _map(map) {}

    /// A missing action is a `ContentError`.
    BoundAction& Link(std::string_view name, Callback callback) {
        BoundAction& action = _map.RequireAction(name);
        for (auto* phase : {&action.OnStarted, &action.OnPerformed, &action.OnCancelled}) {
            phase->Subscribe(static_cast<Tracked*>(this),
                             [this, callback](const BoundAction& raised) { Call(callback, raised); });
        }
        return action;
    }

private:
    void Call(Callback callback, const BoundAction& action) const {
        // A copy, since a callback may change the list.
        for (const Ref<Callbacks>& instance : std::vector(_instances)) {
            if (instance) (*instance.*callback)(action);
        }
    }

    ActionMap& _map;
    std::vector<Ref<Callbacks>> _instances;
};

}  // namespace velmora
