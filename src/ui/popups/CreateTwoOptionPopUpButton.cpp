/*
 * Asks a two-way question when the button is pressed or when the window's close input is meant for
 * it. Both paths end in the virtual CreatePopup, which passes the described texts to UIPopUp and
 * binds the answers to two virtual handlers.
 */
#include "ui/popups/CreateTwoOptionPopUpButton.h"

#include "ui/popups/UIPopUp.h"
#include "ui/windows/UIWindow.h"

namespace velmora {

void CreateTwoOptionPopUpButton::Describe(Fields<CreateTwoOptionPopUpButton>& fields) {
    using Self = CreateTwoOptionPopUpButton;
    fields.Add("_popUpTemplate", &Self::_popUpTemplate)
        .Add("_popUpParent", &Self::_popUpParent)
        .Add("_popUpTitle", &Self::_popUpTitle)
        .Add("_popUpText", &Self::_popUpText)
        .Add("_rightButtonText", &Self::_rightButtonText)
        .Add("_leftButtonText", &Self::_leftButtonText)
        .Operation("CreatePopup", &Self::CreatePopup)
        .Operation("OnWindowCloseInput", &Self::OnWindowCloseInput);
}

void CreateTwoOptionPopUpButton::OnWindowCloseInput() {
    if (UIWindow::IsCloseInputFor(*this)) CreatePopup();
}

void CreateTwoOptionPopUpButton::CreatePopup() {
    // Left is listed first because UIPopUp makes its buttons in list order. The pointers name
    // virtual methods, so a press reaches a subclass's override. The request leaves asWindow
    // false, so open windows stay as they are.
    StartRoutine(
        UIPopUp::Create({.popUp = _popUpTemplate,
                         .parent = _popUpParent,
                         .title = _popUpTitle,
                         .message = _popUpText,
                         .buttons = {{_leftButtonText, this, &CreateTwoOptionPopUpButton::OnLeftButtonPressed},
                                     {_rightButtonText, this, &CreateTwoOptionPopUpButton::OnRightButtonPressed}}}));
}

}  // namespace velmora
