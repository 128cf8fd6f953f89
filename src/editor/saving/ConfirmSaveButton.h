#pragma once

#include "engine/text/Term.h"
#include "ui/ButtonAction.h"

namespace velmora {

inline namespace engine {
class TextField;
}
class TextAlphaChanger;

/// Saves the open map under its name, which the field beside it sets, and closes the save window.
class ConfirmSaveButton final : public ButtonAction {
public:
    enum class ESaveStep : std::uint8_t { Started, MapSerialized, SaveDataAltered, Finished };

    /// Besides those that no file name may hold.
    static constexpr std::string_view NOT_ALLLOWED_CHARACTERS = R"(^{}()|\"')";

    static void Describe(Fields<ConfirmSaveButton>& fields);

    static bool IsValidName(std::string_view name);

    void OnPressed() override { Save(); }
    void Save();
    void TextEdited(const std::string& text);

private:
    void OnCreate() override;
    void OnStart() override;

    static Routine SaveInSteps(Ref<ConfirmSaveButton> button);
    static void UpdateProgressBar(ESaveStep step);
    void CloseWindow() const;

    Ref<TextField> _inputField;
    Ref<TextAlphaChanger> _textAlpha;
    bool _closePostSave = true;
    Term _invalidFilenameTitle;
    Term _invalidFilenameText;
    Term _acceptText;
    bool _buttonInteractable = false;
    RoutineHandle _saving;
};

}  // namespace velmora
