/*
 * Holds the actions of one map and passes switching, filters, events and timers on to them. The
 * list is filled in the constructor and does not grow afterwards, so pointers from FindAction stay
 * usable while the map exists.
 */
#include "engine/input/actions/ActionMap.h"

#include "engine/data/DataNode.h"

namespace velmora::inline engine {

template <class Visitor>
void ActionMap::ForEachBackwards(Visitor visit) {
    std::for_each(_actions.rbegin(), _actions.rend(), visit);
}

ActionMap::ActionMap(std::string_view name, const DataNode& actions) : _name(name) {
    for (const auto& [actionName, node] : actions.Members()) {
        _actions.emplace_back(ActionDefinition::Read(name, actionName, node));
    }
}

BoundAction* ActionMap::FindAction(std::string_view nameOrId) {
    for (BoundAction& action : _actions) {
        if (action.Name() == nameOrId || action.Definition().id == nameOrId) return &action;
    }
    return nullptr;
}

BoundAction& ActionMap::RequireAction(std::string_view nameOrId) {
    if (BoundAction* action = FindAction(nameOrId)) return *action;
    throw ContentError(fmt::format("The action map \"{}\" has no action \"{}\"", _name, nameOrId));
}

void ActionMap::Enable() {
    // The flag is set before any action is touched, so a listener that enables the map again
    // returns here.
    if (std::exchange(_isEnabled, true)) return;
    for (BoundAction& action : _actions) action.SetEnabled(true);
    // This takes a second pass so that a listener called by the check finds the later actions
    // switched on too.
    for (BoundAction& action : _actions) action.CheckInitialState();
}

void ActionMap::Disable() {
    _isEnabled = false;
    // A listener may have enabled the map again by the time an action's turn comes.
    ForEachBackwards([this](BoundAction& action) { action.SetEnabled(_isEnabled); });
}

void ActionMap::Bind(const BindingFilter& filter) {
    const bool wasEnabled = _isEnabled;
    // Running actions are cancelled before their bindings change under them.
    Disable();
    for (BoundAction& action : _actions) action.Bind(filter);
    if (wasEnabled) Enable();
}

void ActionMap::Update(const DeviceEvent& event) {
    const auto update = [&](BoundAction& action) { action.Update(event); };
    if (event.IsRelease()) return ForEachBackwards(update);
    std::ranges::for_each(_actions, update);
}

void ActionMap::UpdateTimers() {
    for (BoundAction& action : _actions) action.UpdateTimer();
}

}  // namespace velmora::inline engine
