#pragma once

#include "engine/gui/controls/TextField.h"
#include "input/InputManager.h"

namespace velmora {

/// Presses its button when an input action is performed.
class LinkButtonToInput final : public Component {
public:
    static void Describe(Fields<LinkButtonToInput>& fields);

private:
    void OnCreate() override;
    void Click();

    /// The map and the action, as in "UI/Close".
    std::string _linkedAction;
};

/// Pauses the game's input while it is enabled, or else while it is not.
class DisableInputOnEnable final : public Component {
public:
    static void Describe(Fields<DisableInputOnEnable>& fields);

private:
    static void SetPaused(bool isPaused);

    void OnEnable() override { SetPaused(_disableOnEnable); }
    void OnDisable() override { SetPaused(!_disableOnEnable); }

    bool _disableOnEnable = true;
};

/// A text field outside any window, which keeps what is typed into it from acting as shortcuts.
class NonWindowTextInputField final : public TextField {
private:
    void OnStart() override;
    void SuspendInput();
    void RestoreInput();

    EInputMode _inputMode = EInputMode::Invalid;
};

/// Marks the field for which a platform without a keyboard would bring up its own. None of ours needs to.
class PlatformInputFieldAddon final : public Component {
public:
    static void Describe(Fields<PlatformInputFieldAddon>& fields);

private:
    Ref<TextField> _targetInputField;
};

}  // namespace velmora
