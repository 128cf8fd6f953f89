/*
 * Builds the maps and schemes from JSON and then drives the maps from the devices' two
 * notifications. Each device event reaches the maps immediately. When the devices have been
 * updated, the maps read their controls once more and their timers run. The maps are created only
 * in the constructor, which is why pointers to their actions and bindings can be handed out.
 */
#include "engine/input/actions/ActionSet.h"

#include "engine/data/ReadValue.h"
#include "engine/input/Devices.h"

namespace velmora::inline engine {
namespace {

enum class ENeed { Required, Optional };

ControlScheme ReadScheme(std::string_view name, const DataNode& devices) {
    ControlScheme scheme{std::string(name)};
    for (const auto& [path, need] : devices.Members()) {
        scheme.devices.push_back({std::string(path), Read<ENeed>(need) == ENeed::Optional});
    }
    return scheme;
}

}  // namespace

ActionSet::ActionSet(std::string name, std::string_view json) : _name(std::move(name)) {
    const DataDocument document = DataDocument::Parse(_name, json);
    for (const auto& [map, actions] : document.Root().At("maps").Members()) _maps.emplace_back(map, actions);
    // The schemes may be left out, which leaves the list empty.
    if (const std::optional<DataNode> schemes = document.Root().Find("controlSchemes")) {
        for (const auto& [scheme, devices] : schemes->Members()) _schemes.push_back(ReadScheme(scheme, devices));
    }
    // Subscribing comes last, so that no event meets a half-built set and a fault in the JSON is
    // thrown before anything is subscribed.
    Devices::OnEvent().Subscribe(this, &ActionSet::OnDeviceEvent);
    Devices::OnUpdated().Subscribe(this, &ActionSet::OnDevicesUpdated);
}

std::vector<BoundAction*> ActionSet::Actions() {
    std::vector<BoundAction*> actions;
    for (ActionMap& map : _maps) {
        for (BoundAction& action : map.Actions()) actions.push_back(&action);
    }
    return actions;
}

std::vector<const Binding*> ActionSet::Bindings() {
    std::vector<const Binding*> bindings;
    for (const BoundAction* action : Actions()) {
        for (const Binding& binding : action->Definition().bindings) bindings.push_back(&binding);
    }
    return bindings;
}

ActionMap& ActionSet::RequireMap(std::string_view name) {
    const auto map = std::ranges::find(_maps, name, &ActionMap::Name);
    if (map == _maps.end()) throw ContentError(fmt::format("{} has no action map \"{}\"", _name, name));
    return *map;
}

BoundAction* ActionSet::FindAction(std::string_view nameOrId) {
    for (ActionMap& map : _maps) {
        if (BoundAction* action = map.FindAction(nameOrId)) return action;
    }
    return nullptr;
}

void ActionSet::SetFilter(BindingFilter filter) {
    // The filter is stored first, so a listener called while actions are being cancelled already
    // sees the new one through Filter.
    _filter = std::move(filter);
    for (ActionMap& map : _maps) map.Bind(_filter);
}

void ActionSet::OnDeviceEvent(const DeviceEvent& event) {
    UpdateMaps(event);
    // A pulse comes to rest at once, so that the next one is a change even if it is equal.
    if (event.kind == EDeviceEvent::Wheel || event.isTap) UpdateMaps({});
}

void ActionSet::OnDevicesUpdated() {
    // A composite may depend on the frame as well as on its parts.
    UpdateMaps({});
    // Timers come after the update, so that they judge the controls as they are in this frame.
    for (ActionMap& map : _maps) map.UpdateTimers();
}

void ActionSet::UpdateMaps(const DeviceEvent& event) {
    // Disabled maps get the event too; neither this loop nor ActionMap::Update looks at whether a
    // map is enabled.
    for (ActionMap& map : _maps) map.Update(event);
}

}  // namespace velmora::inline engine
