#pragma once

#include "engine/scene/Component.h"

namespace velmora {

inline namespace engine {
class Button;
class TextField;
}  // namespace engine

/// Lets a gamepad pass over a text field: a button stands for it, submit opens the field and cancel comes back.
class InputFieldButton final : public Component {
public:
    static void Describe(Fields<InputFieldButton>& fields);

    Ref<TextField> GetInputField() const { return _inputField; }
    void SelectTopButton();

private:
    void OnCreate() override;
    void Submit();
    void DelayedCancel();
    Routine CancelInNextFrame();

    Ref<Button> _topButton;
    Ref<TextField> _inputField;
};

}  // namespace velmora
