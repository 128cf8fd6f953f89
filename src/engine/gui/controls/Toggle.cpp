/*
 * Flips a state by click or submit and keeps the mark active to match.
 */
#include "engine/gui/controls/Toggle.h"

namespace velmora::inline engine {

void Toggle::Describe(Fields<Toggle>& fields) {
    fields.Inherit<Control>()
        .Add("isOn", &Toggle::_isOn)
        .Add("mark", &Toggle::_mark)
        .Add("onValueChanged", &Toggle::OnValueChanged)
        .Operation("SetOn", &Toggle::SetOn);
}

void Toggle::SetOn(bool on) {
    if (on == _isOn) return;
    SetOnQuietly(on);
    // Raised last, so that handlers find the new state and mark in place.
    OnValueChanged.Raise(on);
}

void Toggle::SetOnQuietly(bool on) {
    _isOn = on;
    if (_mark) _mark->SetActive(on);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (IsUsable()) SetOn(!_isOn);
}

void Toggle::OnSubmit() {
    ShowPress();
    // Shares the click's path, including its check that the control is usable.
    OnPointerClick({});
}

}  // namespace velmora::inline engine
