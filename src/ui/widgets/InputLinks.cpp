/*
 * Ties interface components to the game's input. One presses a button when a named action is
 * performed, another pauses input as it is enabled or disabled, and a text field switches the
 * input mode while it is selected. Each does nothing when there is no input manager.
 */
#include "ui/widgets/InputLinks.h"

#include "core/flow/LoadingScreen.h"
#include "core/util/Log.h"
#include "input/InputDefinitions.h"
#include "ui/UIButton.h"

namespace velmora {

void LinkButtonToInput::Describe(Fields<LinkButtonToInput>& fields) {
    fields.Add("_linkedAction", &LinkButtonToInput::_linkedAction);
}

void LinkButtonToInput::OnCreate() {
    const auto input = InputManager::Instance();
    if (!input) return;
    // The name is looked up once, at creation. An unknown one is logged and leaves the button
    // without a link.
    BoundAction* const action = input->Definitions().FindAction(_linkedAction);
    if (!action) {
        Log::PostLog(ESeverity::Error, this, "there is no input action {0}", _linkedAction);
        return;
    }
    action->OnPerformed.Subscribe(this, &LinkButtonToInput::Click);
    // The action is switched on here too, so the link does not depend on something else having
    // enabled it.
    action->SetEnabled(true);
}

void LinkButtonToInput::Click() {
    if (!LoadingScreen::IsOpen()) RequireComponent<UIButton>()->PressButton();
}

void DisableInputOnEnable::Describe(Fields<DisableInputOnEnable>& fields) {
    fields.Add("_disableOnEnable", &DisableInputOnEnable::_disableOnEnable);
}

void DisableInputOnEnable::SetPaused(bool isPaused) {
    if (const auto input = InputManager::Instance()) isPaused ? input->PauseInput() : input->UnpauseInput(false);
}

void NonWindowTextInputField::OnStart() {
    OnSelected.Subscribe(this, &NonWindowTextInputField::SuspendInput);
    OnDeselected.Subscribe(this, &NonWindowTextInputField::RestoreInput);
}

void NonWindowTextInputField::SuspendInput() {
    const auto input = InputManager::Instance();
    if (!input) return;
    // A pause that ended during the typing would otherwise be restored afterwards, with nobody left to end it.
    if (input->CurrentInputMode() == EInputMode::Paused) input->UnpauseInput(true);
    // Read after any pause has been lifted, so the saved mode is the one beneath the pause.
    _inputMode = input->CurrentInputMode();
    // Invalid doubles as the mark that this field's suspension is still in force, and RestoreInput
    // looks for it before it puts the saved mode back.
    input->SetInputMode(EInputMode::Invalid);
}

void NonWindowTextInputField::RestoreInput() {
    // Whatever took the selection away may already have chosen a mode of its own.
    const auto input = InputManager::Instance();
    if (input && input->CurrentInputMode() == EInputMode::Invalid) input->SetInputMode(_inputMode);
}

void PlatformInputFieldAddon::Describe(Fields<PlatformInputFieldAddon>& fields) {
    fields.Add("_targetInputField", &PlatformInputFieldAddon::_targetInputField);
}

}  // namespace velmora
