#pragma once

#include "ui/popups/CreateTwoOptionPopUpButton.h"

namespace velmora {

inline namespace engine {
class TextField;
}
class WindowBackButton;

/// Saves the selection as a preset, asking first when that would replace one.
class SavePresetButton final : public CreateTwoOptionPopUpButton {
public:
    static void Describe(Fields<SavePresetButton>& fields);

    void OnPressed() override;
    void OnLeftButtonPressed() override { Save(); }

    /// Given to the preset besides the tags of its entities, unless empty.
    std::string TagToAdd;

private:
    void OnCreate() override;
    void OnStart() override { TextEdited({}); }

    void TextEdited(const std::string& text);
    void Save();
    void Tell(const Term& title, const Term& message) const;

    Ref<TextField> _inputField;
    /// Closes the window after a save.
    Ref<WindowBackButton> _windowBackButton;
    Term _invalidNameTitle;
    Term _invalidNameText;
    Term _saveFailedTitle;
    Term _saveFailedText;
    Term _acceptText;
    bool _validNameInput = false;
    std::string _entityName;
};

}  // namespace velmora
