#pragma once

#include "core/storage/OptionKeys.h"
#include "ui/UICursorInteraction.h"

namespace velmora {

inline namespace engine {
class Dropdown;
class Slider;
class Text;
class Toggle;
}  // namespace engine

class IAmResetable {
public:
    virtual ~IAmResetable() = default;
    virtual void ResetToDefault() = 0;
};

/// What the controls of the settings share. Each shows its option's stored value when it starts, and from then on
/// stores every change and hands it to `Options`.
class OptionControl : public UICursorInteraction, public IPressTarget, public IAmResetable {
public:
    static void Describe(Fields<OptionControl>& fields);

    void OnPointerClick(const PointerEvent& eventData) override;

    UIButton::ButtonEvent OnPressed;

protected:
    /// Whether the toolkit's control is there. Without it, the object is destroyed.
    template <class ToolkitControl>
    bool Resolve(Ref<ToolkitControl>& control) {
        if (!control) control = GetComponent<ToolkitControl>();
        if (!control) Object().Destroy();
        return control;
    }

    /// Off for an option that is stored on Apply.
    bool _automaticSave = true;

private:
    Ref<Text> _label;
};

class UIDropdown final : public OptionControl {
public:
    using ValueChangeEvent = Event<EDropdownOptions, int>;

    static void Describe(Fields<UIDropdown>& fields);

    void ResetToDefault() override;

    ValueChangeEvent OnValueChange;

private:
    void OnStart() override;
    /// A quiet change is neither stored nor handed on.
    enum class EChange { Heard, Quiet };

    void ShowStoredValue(EChange change = EChange::Heard);
    /// Shows what the window has become, whatever made it so.
    void FollowWindow();
    void DropdownChanged(int value);

    EDropdownOptions _dropdownOption = EDropdownOptions::Language;
    Ref<Dropdown> _dropdown;
    int _defaultIndex = 0;
};

class UISlider final : public OptionControl {
public:
    using ValueChangeEvent = Event<ESliderOptions, float>;

    static void Describe(Fields<UISlider>& fields);

    void ResetToDefault() override;
    void OnPointerClick(const PointerEvent& eventData) override;
    void SetValueRepresentation(float value);

    ValueChangeEvent OnValueChange;

private:
    void OnStart() override;
    void SliderChanged(float value);

    ESliderOptions _sliderOption = ESliderOptions::MasterVolume;
    Ref<Text> _percentage;
    Ref<Slider> _slider;
    float _defaultValue = 0.5f;
};

class UIToggle final : public OptionControl {
public:
    using ValueChangeEvent = Event<EToggleOptions, bool>;

    static void Describe(Fields<UIToggle>& fields);

    void ResetToDefault() override;

    ValueChangeEvent OnValueChange;

private:
    void OnStart() override;
    void ToggleChanged(bool value);

    EToggleOptions _toggleOption = EToggleOptions::GridSnap;
    Ref<Toggle> _toggle;
    bool _defaultState = false;
};

}  // namespace velmora
