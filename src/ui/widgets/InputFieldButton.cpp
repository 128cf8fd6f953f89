/*
 * Moves the selection between a button and the text field it stands for. Submit starts editing
 * when this object is selected, while cancel or the end of editing leads back to the button one
 * frame later.
 */
#include "ui/widgets/InputFieldButton.h"

#include "engine/gui/controls/Button.h"
#include "engine/gui/controls/TextField.h"
#include "engine/gui/events/GuiSelection.h"
#include "input/InputManager.h"
#include "ui/navigation/NavigationHelper.h"

namespace velmora {

void InputFieldButton::Describe(Fields<InputFieldButton>& fields) {
    fields.Add("_topButton", &InputFieldButton::_topButton)
        .Add("_inputField", &InputFieldButton::_inputField)
        .Operation("SelectTopButton", &InputFieldButton::SelectTopButton);
}

void InputFieldButton::SelectTopButton() {
    _inputField->StopEditing();
    _topButton->Select();
}

void InputFieldButton::OnCreate() {
    // Without a field nothing is subscribed, which is why the handlers use it unchecked.
    if (!_inputField) return;
    _inputField->OnEndEdit.Subscribe(this, &InputFieldButton::DelayedCancel);
    if (const auto input = InputManager::Instance()) {
        input->OnSubmitPerformed.Subscribe(this, &InputFieldButton::Submit);
        input->OnCancelPerformed.Subscribe(this, &InputFieldButton::DelayedCancel);
    }
}

void InputFieldButton::Submit() {
    // The submit event comes from the input manager, not from this object, so other selections
    // have to be filtered out.
    if (GuiSelection::Current() != &Object()) return;
    _inputField->BeginEditing();
    if (const auto navigation = NavigationHelper::Instance())
        navigation->SetLastAttemptedSelection(&_topButton->Object());
}

void InputFieldButton::DelayedCancel() {
    if (_inputField->Object().IsActive() && _inputField->IsSelected()) StartRoutine(CancelInNextFrame());
}

Routine InputFieldButton::CancelInNextFrame() {
    co_await NextFrame();
    // Checked again because the selection may have moved during the frame, and it must not be
    // pulled back to the button.
    if (_inputField->IsSelected()) SelectTopButton();
}

}  // namespace velmora
