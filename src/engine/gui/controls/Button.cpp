/*
 * Pointer clicks and submits both end in Click, which raises the event while the button is usable
 * and otherwise does nothing.
 */
#include "engine/gui/controls/Button.h"

namespace velmora::inline engine {

void Button::Describe(Fields<Button>& fields) {
    fields.Inherit<Control>().Add("onClick", &Button::OnClicked).Operation("Click", &Button::Click);
}

void Button::Click() {
    if (IsUsable()) OnClicked.Raise();
}

void Button::OnPointerClick(const PointerEvent&) {
    Click();
}

void Button::OnSubmit() {
    ShowPress();
    Click();
}

}  // namespace velmora::inline engine
