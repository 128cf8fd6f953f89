/*
 * Passes pointer events on to outside listeners. Each override lets the base button handle the
 * event first and then raises the matching public event with the same data, so listeners run after
 * the button has reacted.
 */
#include "ui/widgets/PointerEvents.h"

namespace velmora {

void ExposedPointerEventButton::OnPointerEnter(const PointerEvent& event) {
    Button::OnPointerEnter(event);
    OnCursorEnter.Raise(event);
}

void ExposedPointerEventButton::OnPointerClick(const PointerEvent& event) {
    Button::OnPointerClick(event);
    OnCursorClick.Raise(event);
}

void ExposedPointerEventButton::OnPointerExit(const PointerEvent& event) {
    Button::OnPointerExit(event);
    OnCursorExit.Raise(event);
}

void ExposedPointerEventButton::OnPointerDown(const PointerEvent& event) {
    Button::OnPointerDown(event);
    OnCursorDown.Raise(event);
}

void ExposedPointerEventButton::OnPointerUp(const PointerEvent& event) {
    Button::OnPointerUp(event);
    OnCursorUp.Raise(event);
}

void InspectorAssignableHoverEvents::Describe(Fields<InspectorAssignableHoverEvents>& fields) {
    // The events are inherited. Listing them as fields here is what lets content attach listeners
    // to them.
    fields.Add("OnCursorEnter", &InspectorAssignableHoverEvents::OnCursorEnter)
        .Add("OnCursorExit", &InspectorAssignableHoverEvents::OnCursorExit);
}

}  // namespace velmora
