#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/input/actions/ActionMap.h"
#include "engine/input/actions/ControlScheme.h"

namespace velmora::inline engine {

/// A program's action maps and control schemes, listening to the devices for as long as it exists.
class ActionSet final : public Tracked {
public:
    /// Parses the JSON that docs/input.md describes; a fault in it is a `ContentError`. All maps start disabled.
    ActionSet(std::string name, std::string_view json);

    const std::string& Name() const { return _name; }
    std::span<ActionMap> Maps() { return _maps; }
    std::span<const ControlScheme> Schemes() const { return _schemes; }
    std::vector<BoundAction*> Actions();
    std::vector<const Binding*> Bindings();

    /// A missing map is a `ContentError`.
    ActionMap& RequireMap(std::string_view name);
    /// An id is "Map/Action". A name alone gives the first map's action of that name.
    BoundAction* FindAction(std::string_view nameOrId);

    const BindingFilter& Filter() const { return _filter; }
    /// Cancels the actions that are running.
    void SetFilter(BindingFilter filter);

private:
    void OnDeviceEvent(const DeviceEvent& event);
    void OnDevicesUpdated();
    void UpdateMaps(const DeviceEvent& event);

    std::string _name;
    std::vector<ActionMap> _maps;
    std::vector<ControlScheme> _schemes;
    BindingFilter _filter;
};

}  // namespace velmora::inline engine
