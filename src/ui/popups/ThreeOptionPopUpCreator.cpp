/*
 * Turns described texts into pop-ups with one, two or three buttons and raises a public event for
 * the button pressed. Each public operation picks a message and its options, Option ties a label
 * to an event, and CreatePopup adds the shared template, parent and title before handing over to
 * UIPopUp.
 */
#include "ui/popups/ThreeOptionPopUpCreator.h"

#include "ui/popups/UIPopUp.h"

namespace velmora {

void ThreeOptionPopUpCreator::Describe(Fields<ThreeOptionPopUpCreator>& fields) {
    using Self = ThreeOptionPopUpCreator;
    fields.Add("_popUpTemplate", &Self::_popUpTemplate)
        .Add("_popUpParent", &Self::_popUpParent)
        .Add("_popUpTitle", &Self::_popUpTitle)
        .Add("_threeOptionText", &Self::_threeOptionText)
        .Add("_twoOptionText", &Self::_twoOptionText)
        .Add("_oneOptionText", &Self::_oneOptionText)
        .Add("_rightButtonText", &Self::_rightButtonText)
        .Add("_middleButtonText", &Self::_middleButtonText)
        .Add("_leftButtonText", &Self::_leftButtonText)
        .Add("OnLeftButtonPressed", &Self::OnLeftButtonPressed)
        .Add("OnMiddleButtonPressed", &Self::OnMiddleButtonPressed)
        .Add("OnRightButtonPressed", &Self::OnRightButtonPressed)
        .Operation("CreatePopupThreeOptions", &Self::CreatePopupThreeOptions)
        .Operation("CreatePopupTwoOptions", &Self::CreatePopupTwoOptions)
        .Operation("CreatePopupOneOption", &Self::CreatePopupOneOption);
}

// The options go from left to right, which is the order in which UIPopUp creates the buttons and
// links them for navigation.
void ThreeOptionPopUpCreator::CreatePopupThreeOptions(bool asWindow) {
    CreatePopup(_threeOptionText,
                {Option(_leftButtonText, OnLeftButtonPressed), Option(_middleButtonText, OnMiddleButtonPressed),
                 Option(_rightButtonText, OnRightButtonPressed)},
                asWindow);
}

// Uses the same left and right events as the three-option question, so a listener cannot tell from
// the event alone which of the two was asked.
void ThreeOptionPopUpCreator::CreatePopupTwoOptions(bool asWindow) {
    CreatePopup(_twoOptionText,
                {Option(_leftButtonText, OnLeftButtonPressed), Option(_rightButtonText, OnRightButtonPressed)},
                asWindow);
}

void ThreeOptionPopUpCreator::CreatePopupOneOption() {
    // Not a window, so the windows that are open stay visible.
    CreatePopup(_oneOptionText, {Option(_middleButtonText, OnMiddleButtonPressed)}, false);
}

PopUpOption ThreeOptionPopUpCreator::Option(const Term& text, const OnButtonPressed& event) {
    // The event is captured by reference, so it must be a member of this creator and not a local.
    // Passing this as the owner keeps the reference valid: the option drops its action once the
    // creator is gone.
    return {text, this, [&event] { event.Raise(); }};
}

void ThreeOptionPopUpCreator::CreatePopup(const Term& message, std::vector<PopUpOption> buttons, bool asWindow) {
    // On the shared runner, since a pop-up that is a window may hide the window that this creator is in.
    UIPopUp::Show({.popUp = _popUpTemplate,
                   .parent = _popUpParent,
                   .title = _popUpTitle,
                   .message = message,
                   .buttons = std::move(buttons),
                   .asWindow = asWindow});
}

}  // namespace velmora
