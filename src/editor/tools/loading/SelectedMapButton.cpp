/*
 * Switches a button for the selected map on and off, starting with it off on creation, and builds
 * the notice for an action that failed.
 */
#include "editor/tools/loading/SelectedMapButton.h"

#include "ui/widgets/LookChangers.h"

namespace velmora {

void SelectedMapButton::Describe(Fields<SelectedMapButton>& fields) {
    using Self = SelectedMapButton;
    fields.Inherit<CreateTwoOptionPopUpButton>()
        .Add("_applyButtonText", &Self::_leftButtonText)
        .Add("_cancelButtonText", &Self::_rightButtonText)
        .Add("_textAlpha", &Self::_textAlpha)
        .Add("_failedTitle", &Self::_failedTitle)
        .Add("_failedText", &Self::_failedText)
        .Add("_acceptText", &Self::_acceptText);
}

void SelectedMapButton::SetInteractable(bool interactable) const {
    OwnButton().SetInteractable(interactable);
    // The text changer is optional, and a button without one is enabled or disabled all the same.
    if (_textAlpha) _textAlpha->ChangeAlpha(interactable);
}

PopUpRequest SelectedMapButton::FailureNotice() const {
    return {.title = _failedTitle, .message = _failedText, .buttons = {{_acceptText}}};
}

}  // namespace velmora
