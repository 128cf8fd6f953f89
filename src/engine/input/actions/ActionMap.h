#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/input/actions/BoundAction.h"

namespace velmora::inline engine {

/// Actions that are switched on and off together. A press reaches them in their order and a release in the opposite
/// one, so that an earlier action encloses a later one on the same control. None of them consumes anything.
class ActionMap {
public:
    ActionMap(std::string_view name, const DataNode& actions);

    /// It is the map's identifier too.
    const std::string& Name() const { return _name; }
    std::span<BoundAction> Actions() { return _actions; }
    BoundAction* FindAction(std::string_view nameOrId);
    /// A missing action is a `ContentError`.
    BoundAction& RequireAction(std::string_view nameOrId);

    bool IsEnabled() const { return _isEnabled; }
    /// What is already down does not count, except for actions with an initial check, which report it in this call.
    void Enable();
    /// Cancels the actions that are running.
    void Disable();

private:
    friend class ActionSet;

    void Bind(const BindingFilter& filter);
    void Update(const DeviceEvent& event);
    void UpdateTimers();
    template <class Visitor>
    void ForEachBackwards(Visitor visit);

    std::string _name;
    std::vector<BoundAction> _actions;
    bool _isEnabled = false;
};

}  // namespace velmora::inline engine
