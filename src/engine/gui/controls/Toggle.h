#pragma once

#include "engine/gui/controls/Control.h"

namespace velmora::inline engine {

/// A control that is on or off, and shows a mark while it is on.
class Toggle final : public Control {
public:
    static void Describe(Fields<Toggle>& fields);

    bool IsOn() const { return _isOn; }
    void SetOn(bool on);
    /// Without raising the event.
    void SetOnQuietly(bool on);

    bool ShowsAsOn() const override { return _isOn; }
    void OnPointerClick(const PointerEvent& event) override;
    void OnSubmit() override;

    Event<bool> OnValueChanged;

private:
    void OnCreate() override { SetOnQuietly(_isOn); }

    Ref<SceneObject> _mark;
    bool _isOn = false;
};

}  // namespace velmora::inline engine
