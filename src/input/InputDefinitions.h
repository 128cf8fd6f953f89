#pragma once

#include <optional>
#include <span>
#include <vector>

#include "input/ActionMapViews.h"

namespace velmora {

/// All of the player's input as named actions, in six maps that start disabled. Destroying it disposes of them.
class InputDefinitions {
    // It comes first because the views below are made from it.
    ActionSet _asset;

public:
    InputDefinitions();

    ActionSet& Asset() { return _asset; }
    void Enable();
    void Disable();

    const std::optional<Binding>& BindingMask() const { return _asset.Filter().mask; }
    void SetBindingMask(std::optional<Binding> mask);
    /// The only devices that are listened to; all of them when not set.
    const std::optional<std::vector<EDevice>>& Devices() const { return _asset.Filter().devices; }
    void SetDevices(std::optional<std::vector<EDevice>> devices);

    std::span<const ControlScheme> ControlSchemes() const { return _asset.Schemes(); }
    const ControlScheme& GamepadScheme() { return SchemeNamed("Gamepad", _gamepadSchemeIndex); }
    const ControlScheme& KeyboardMouseScheme() { return SchemeNamed("Keyboard&Mouse", _keyboardMouseSchemeIndex); }

    std::vector<BoundAction*> Actions() { return _asset.Actions(); }
    std::vector<const Binding*> Bindings() { return _asset.Bindings(); }
    bool Contains(const BoundAction& action) { return _asset.FindAction(action.Definition().id) == &action; }
    BoundAction* FindAction(std::string_view actionNameOrId, bool throwIfNotFound = false);
    /// The index among its action's bindings of the first binding that matches, or -1 and no action.
    int FindBinding(const Binding& bindingMask, BoundAction*& action);

    GameActions Game{_asset};
    CameraActions Camera{_asset};
    UIActions UI{_asset};
    ArchitectActions Architect{_asset};
    ToolsActions Tools{_asset};
    FeedbackActions Feedback{_asset};

private:
    const ControlScheme& SchemeNamed(std::string_view name, int& cachedIndex) const;

    int _gamepadSchemeIndex = -1;
    int _keyboardMouseSchemeIndex = -1;
};

}  // namespace velmora
