/*
 * Builds the action set from the definitions text and wraps it with enabling, filtering and
 * lookup. The filter is a single value holding a binding mask and a device list, and the lookups
 * work on the set's own actions, bindings and schemes.
 */
#include "input/InputDefinitions.h"

#include "input/DisableOnCTRLInteraction.h"
#include "input/InputDefinitionsText.h"

namespace velmora {
namespace {

ActionSet ParseDefinitions() {
    // The text uses ControlDisabledComposite, so the type has to be registered before the text is
    // parsed.
    DisableOnCTRLInteraction::Register();
    return {"InputDefinitions", INPUT_DEFINITIONS_TEXT};
}

}  // namespace

InputDefinitions::InputDefinitions() : _asset(ParseDefinitions()) {}

void InputDefinitions::Enable() {
    for (ActionMap& map : _asset.Maps()) map.Enable();
}

void InputDefinitions::Disable() {
    for (ActionMap& map : _asset.Maps()) map.Disable();
}

void InputDefinitions::SetBindingMask(std::optional<Binding> mask) {
    // SetFilter takes both halves together, so the current devices are passed back in to keep
    // them. SetDevices does the same with the mask.
    _asset.SetFilter({std::move(mask), Devices()});
}

void InputDefinitions::SetDevices(std::optional<std::vector<EDevice>> devices) {
    _asset.SetFilter({BindingMask(), std::move(devices)});
}

BoundAction* InputDefinitions::FindAction(std::string_view actionNameOrId, bool throwIfNotFound) {
    BoundAction* const action = _asset.FindAction(actionNameOrId);
    if (!action && throwIfNotFound)
        throw std::invalid_argument(fmt::format("There is no action \"{}\"", actionNameOrId));
    return action;
}

// Actions are searched in order and the first match wins. A match on an action's third binding
// returns 2, an index within that action and not among all bindings.
int InputDefinitions::FindBinding(const Binding& bindingMask, BoundAction*& action) {
    for (BoundAction* candidate : Actions()) {
        const std::vector<Binding>& bindings = candidate->Definition().bindings;
        const auto found =
            std::ranges::find_if(bindings, [&](const Binding& each) { return each.Matches(bindingMask); });
        if (found == bindings.end()) continue;
        action = candidate;
        return static_cast<int>(found - bindings.begin());
    }
    action = nullptr;
    return -1;
}

const ControlScheme& InputDefinitions::SchemeNamed(std::string_view name, int& cachedIndex) const {
    const std::span<const ControlScheme> schemes = ControlSchemes();
    // Each cache belongs to one name, since a filled one is used without looking at the name. A
    // failed search throws before storing anything, so the next call searches again.
    if (cachedIndex >= 0) return schemes[cachedIndex];
    const auto found = std::ranges::find(schemes, name, &ControlScheme::name);
    if (found == schemes.end()) throw ContentError(fmt::format("There is no control scheme \"{}\"", name));
    cachedIndex = static_cast<int>(found - schemes.begin());
    return *found;
}

}  // namespace velmora
