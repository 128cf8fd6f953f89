/*
 * Shows or hides its object according to the control scheme in use, once on creation and again at
 * each change, and raises OnEnabledSet with the result.
 */
#include "input/DisableByInputMode.h"

#include "core/util/SceneObjectExtension.h"
#include "input/InputManager.h"

namespace velmora {

void DisableByInputMode::Describe(Fields<DisableByInputMode>& fields) {
    fields.Add("_disableForController", &DisableByInputMode::_disableForController)
        .Add("_disableForKeyboard", &DisableByInputMode::_disableForKeyboard);
}

void DisableByInputMode::OnCreate() {
    const auto input = InputManager::Instance();
    if (!input) return;
    input->OnControlsChanged.Subscribe(this, &DisableByInputMode::ControlsChanged);
    // The event reports only later changes, so the current scheme is applied by hand.
    ControlsChanged(input->CurrentControlScheme());
}

void DisableByInputMode::ControlsChanged(EControlScheme newScheme) {
    // Without a scheme the object is hidden whatever the two flags say.
    if (newScheme == EControlScheme::None) {
        SceneObjectExtension::Disable(&Object());
        return OnEnabledSet.Raise(this, false);
    }
    // With only _disableForController set, Gamepad gives false and KeyboardAndMouse gives true.
    const bool isShown = !(newScheme == EControlScheme::Gamepad ? _disableForController : _disableForKeyboard);
    Object().SetActive(isShown);
    OnEnabledSet.Raise(this, isShown);
}

}  // namespace velmora
