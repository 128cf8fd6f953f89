/*
 * Binds the toolkit's dropdowns, sliders and toggles to stored options. At start each control
 * shows its stored value or a default, and only then listens to the toolkit, so that filling it in
 * does not count as a choice by the player. From then on a change runs from the toolkit's event to
 * the control's handler, which stores it if `_automaticSave` is on, and through `OnValueChange` to
 * `Options`, which gives it effect.
 */
#include "ui/settings/OptionControls.h"

#include "core/storage/SaveData.h"
#include "engine/gui/controls/Dropdown.h"
#include "engine/gui/controls/Slider.h"
#include "engine/gui/controls/Toggle.h"
#include "engine/gui/graphics/Text.h"
#include "engine/platform/Display.h"
#include "ui/settings/Options.h"

namespace velmora {

void OptionControl::Describe(Fields<OptionControl>& fields) {
    fields.Add("_label", &OptionControl::_label).Add("_automaticSave", &OptionControl::_automaticSave);
}

void OptionControl::OnPointerClick(const PointerEvent&) {
    OnPressed.Raise();
    ShowPressedLook();
}

void UIDropdown::Describe(Fields<UIDropdown>& fields) {
    fields.Inherit<OptionControl>()
        .Add("_dropdownOption", &UIDropdown::_dropdownOption)
        .Add("_dropdown", &UIDropdown::_dropdown)
        .Add("_defaultIndex", &UIDropdown::_defaultIndex);
}

void UIDropdown::ResetToDefault() {
    // Goes back to the choice in effect, not to `_defaultIndex`, which serves only when no usable
    // index is stored.
    Options::DropdownReset(_dropdownOption);
    ShowStoredValue();
}

void UIDropdown::OnStart() {
    if (!Resolve(_dropdown)) return;
    OnValueChange.Subscribe(&Options::DropdownChange);
    // The list must be filled before a value is shown, because `ShowStoredValue` checks the index
    // against the number of choices.
    Options::DropdownInit(_dropdownOption, *_dropdown);
    ShowStoredValue();
    _dropdown->OnValueChanged.Subscribe(this, &UIDropdown::DropdownChanged);
    if (_dropdownOption == EDropdownOptions::Resolution || _dropdownOption == EDropdownOptions::WindowMode) {
        Display::OnWindowChanged().Subscribe(this, &UIDropdown::FollowWindow);
    }
}

void UIDropdown::FollowWindow() {
    // A choice that waits for Apply is what the row shows until then.
    if (Options::HasBufferedActions()) return;
    Options::DropdownInit(_dropdownOption, *_dropdown);
    // Quiet, or the new value would pass through `DropdownChanged` and wait for Apply as if the
    // player had picked it.
    ShowStoredValue(EChange::Quiet);
}

void UIDropdown::ShowStoredValue(EChange change) {
    const std::optional<int> stored = SaveData::TryGetInt(_dropdownOption);
    // With 5 choices, a stored 3 is shown as it is, while a stored 7 gives way to `_defaultIndex`.
    // If that does not fit either, as with an empty list, the dropdown is left alone.
    const int index = stored && *stored < _dropdown->OptionCount() ? *stored : _defaultIndex;
    if (index >= _dropdown->OptionCount()) return;
    change == EChange::Quiet ? _dropdown->SetValueQuietly(index) : _dropdown->SetValue(index);
}

void UIDropdown::DropdownChanged(int value) {
    // With `_automaticSave` off the value is only handed on, and for a display option the action
    // that `Options` keeps for Apply stores it.
    if (_automaticSave) SaveData::SetInt(_dropdownOption, value);
    OnValueChange.Raise(_dropdownOption, value);
}

void UISlider::Describe(Fields<UISlider>& fields) {
    fields.Inherit<OptionControl>()
        .Add("_sliderOption", &UISlider::_sliderOption)
        .Add("_percentage", &UISlider::_percentage)
        .Add("_slider", &UISlider::_slider)
        .Add("_defaultValue", &UISlider::_defaultValue);
}

void UISlider::ResetToDefault() {
    if (_defaultValue >= _slider->Min() && _defaultValue <= _slider->Max()) _slider->SetValue(_defaultValue);
}

void UISlider::OnPointerClick(const PointerEvent&) {
    OnPressed.Raise();
    ShowHoverLook(true);
}

void UISlider::SetValueRepresentation(float value) {
    // Rounds to the nearest whole number: 0.126 gives 12.6 and shows 13, where a plain cast would
    // show 12.
    if (_percentage) _percentage->SetText(std::to_string(std::lround(value * 100)));
}

void UISlider::OnStart() {
    if (!Resolve(_slider)) return;
    OnValueChange.Subscribe(&Options::SliderChange);
    if (const auto stored = SaveData::TryGetFloat(_sliderOption)) {
        _slider->SetValue(*stored);
    } else if (_defaultValue > _slider->Min() && _defaultValue < _slider->Max()) {
        _slider->SetValue(_defaultValue);
    }
    // Set by hand, because `SliderChanged`, which otherwise keeps the number up to date, is not
    // subscribed yet.
    SetValueRepresentation(_slider->Value());
    _slider->OnValueChanged.Subscribe(this, &UISlider::SliderChanged);
}

void UISlider::SliderChanged(float value) {
    if (_automaticSave) SaveData::SetFloat(_sliderOption, value);
    SetValueRepresentation(value);
    OnValueChange.Raise(_sliderOption, value);
}

void UIToggle::Describe(Fields<UIToggle>& fields) {
    fields.Inherit<OptionControl>()
        .Add("_toggleOption", &UIToggle::_toggleOption)
        .Add("_toggle", &UIToggle::_toggle)
        .Add("_defaultState", &UIToggle::_defaultState);
}

void UIToggle::ResetToDefault() {
    _toggle->SetOn(_defaultState);
}

void UIToggle::OnStart() {
    if (!Resolve(_toggle)) return;
    OnValueChange.Subscribe(&Options::ToggleChange);
    // A toggle that was never stored starts in its default state, which is shown but not stored.
    _toggle->SetOn(SaveData::TryGetBool(_toggleOption).value_or(_defaultState));
    _toggle->OnValueChanged.Subscribe(this, &UIToggle::ToggleChanged);
}

void UIToggle::ToggleChanged(bool value) {
    if (_automaticSave) SaveData::SetBool(_toggleOption, value);
    OnValueChange.Raise(_toggleOption, value);
}

}  // namespace velmora
