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
    _interactableStatePreShift = IsInteractable();
}

void UIButton::OnStart() {
    if (_disableShiftInteractableManagement) return;
    Shift::Instance().OnPreShift.Subscribe(this, &UIButton::DisableButtonDuringShift);
    Shift::Instance().OnPostShift.Subscribe(this, &UIButton::EnableButtonDuringShift);
}

void UIButton::OnButtonPress() {
    Object().ForEachComponent<ButtonAction>([](ButtonAction& action) { action.OnPressed(); });
    OnPressed.Raise();
    UICursorInteraction::ShowPressedLook();
}

void UIButton::DisableButtonDuringShift() {
    if (_interactableChanged) return;
    _interactableStatePreShift = IsInteractable();
    if (!PlaymodeChanger::Instance() || PlaymodeChanger::IsIn(EGameState::Architect)) return;
    // Greying out for the length of a shift is no change of the button's own state, so nobody hears of it.
    LinkedButton().SetInteractable(false);
    _interactableChanged = true;
}

void UIButton::EnableButtonDuringShift() {
    // One that was not greyed out may have been switched on or off meanwhile, for reasons of its own.
    if (std::exchange(_interactableChanged, false)) LinkedButton().SetInteractable(_interactableStatePreShift);
}

}  // namespace velmora
