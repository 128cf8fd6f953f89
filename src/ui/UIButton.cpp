/*
 * Passes a toolkit button's clicks, hovering and interactable flag on as events, and switches the
 * button off around a shift. A click, by pointer or through `PressButton`, reaches `OnButtonPress`
 * by way of the toolkit's `OnClicked`. Around a shift, the flag is recorded, cleared and later
 * given back, with changes by other code tracked in between.
 */
#include "ui/UIButton.h"

#include "core/flow/PlaymodeChanger.h"
#include "engine/gui/controls/Button.h"
#include "map/shifts/Shift.h"
#include "ui/ButtonAction.h"
#include "ui/UICursorInteraction.h"

namespace velmora {

void UIButton::Describe(Fields<UIButton>& fields) {
    fields.Add("_disableShiftInteractableManagement", &UIButton::_disableShiftInteractableManagement)
        .Add("OnPressed", &UIButton::OnPressed)
        .Add("OnSelected", &UIButton::OnSelected)
        .Add("OnInteractableChanged", &UIButton::OnInteractableChanged)
        .Add("OnCursorEnter", &UIButton::OnCursorEnter)
        .Add("OnCursorExit", &UIButton::OnCursorExit)
        .Operation("SetInteractable", &UIButton::SetInteractable)
        .Operation("PressButton", &UIButton::PressButton);
}

Button& UIButton::LinkedButton() const {
    return *RequireComponent<Button>();
}

bool UIButton::IsInteractable() const {
    return LinkedButton().IsInteractable();
}

void UIButton::SetInteractable(bool interactable) {
    LinkedButton().SetInteractable(interactable);
    // Calls made for the shift are left out, or greying the button out would itself count as other
    // code switching it off and the button would never come back on.
    if (!_isSetForShift) _switchedOffSinceRecorded = !interactable;
    OnInteractableChanged.Raise(interactable);
}

void UIButton::PressButton() {
    LinkedButton().Click();
}

void UIButton::OnPointerEnter(const PointerEvent& eventData) {
    OnCursorEnter.Raise(eventData);
    UICursorInteraction::ShowHoverLook(true);
}

void UIButton::OnPointerExit(const PointerEvent& eventData) {
    OnCursorExit.Raise(eventData);
    UICursorInteraction::ShowHoverLook(false);
}

void UIButton::OnCreate() {
    LinkedButton().OnClicked.Subscribe(this, &UIButton::OnButtonPress);
    // Gives the recorded flag a true value before the first shift.
    RecordInteractable();
}

void UIButton::OnStart() {
    if (_disableShiftInteractableManagement) return;
    Shift::Instance().OnPreShift.Subscribe(this, &UIButton::DisableButtonDuringShift);
    Shift::Instance().OnPostShift.Subscribe(this, &UIButton::EnableButtonDuringShift);
}

void UIButton::OnButtonPress() {
    // The object's own actions run before the subscribers of `OnPressed`.
    Object().ForEachComponent<ButtonAction>([](ButtonAction& action) { action.OnPressed(); });
    OnPressed.Raise();
    UICursorInteraction::ShowPressedLook();
}

void UIButton::RecordInteractable() {
    _interactableStatePreShift = IsInteractable();
    _switchedOffSinceRecorded = false;
}

void UIButton::DisableButtonDuringShift() {
    // A second pre-shift event before the post-shift one would otherwise record the greyed-out
    // state as the one to give back.
    if (_interactableChanged) return;
    RecordInteractable();
    // Recording comes before this return, since `EnableButtonDuringShift` uses the recorded flags
    // whether or not the button was greyed out.
    if (!PlaymodeChanger::Instance() || PlaymodeChanger::IsIn(EGameState::Architect)) return;
    SetInteractableForShift(false);
    _interactableChanged = true;
}

// Interactable before and untouched since gives true && !false, so it comes back on; a
// `SetInteractable(false)` during the shift gives true && !true, so it stays off.
void UIButton::EnableButtonDuringShift() {
    // What other code switched off in the meantime stays off: the flag from before would hand the player a control
    // that is not to be used now.
    SetInteractableForShift(_interactableStatePreShift && !_switchedOffSinceRecorded);
    _interactableChanged = false;
}

void UIButton::SetInteractableForShift(bool interactable) {
    // Set around the call because `SetInteractable` raises its event inside it, and listeners can
    // then ask `IsSetForShift`.
    _isSetForShift = true;
    SetInteractable(interactable);
    _isSetForShift = false;
}

}  // namespace velmora
