/*
 * Lets an object that is no button behave like one under the pointer: entering and leaving it
 * raise its events with the pointer's data, and then switch the cursor's look. The two look
 * methods are static, so other code can use them without a component.
 */
#include "ui/UICursorInteraction.h"

#include "input/pointer/CursorManager.h"

namespace velmora {

void UICursorInteraction::Describe(Fields<UICursorInteraction>& fields) {
    fields.Add("OnCursorEnter", &UICursorInteraction::OnCursorEnter)
        .Add("OnCursorExit", &UICursorInteraction::OnCursorExit);
}

void UICursorInteraction::ShowHoverLook(bool isHovering) {
    if (const auto cursor = CursorManager::Instance()) cursor->SetCursorInteractable(isHovering, true, false);
}

void UICursorInteraction::ShowPressedLook() {
    if (const auto cursor = CursorManager::Instance()) cursor->WindowButtonPressed();
}

void UICursorInteraction::OnPointerEnter(const PointerEvent& eventData) {
    OnCursorEnter.Raise(eventData);
    ShowHoverLook(true);
}

void UICursorInteraction::OnPointerExit(const PointerEvent& eventData) {
    OnCursorExit.Raise(eventData);
    ShowHoverLook(false);
}

}  // namespace velmora
