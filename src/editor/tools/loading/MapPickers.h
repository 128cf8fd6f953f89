#pragma once

#include "ui/ButtonAction.h"

namespace velmora {

inline namespace engine {
class Dropdown;
}
class LoadMapInModeButton;
class SelectButton;

/// Keeps the edit, play and delete buttons in step with a list of maps that is built by someone else.
class SetLoadButtonsState final : public Component {
public:
    static void Describe(Fields<SetLoadButtonsState>& fields);

    void SetButtons(SelectButton* previous, SelectButton* next) const;
    void ResetButtons();
    void SetButtonInteraction(bool interactable) const;

private:
    void OnStart() override;

    Ref<LoadMapInModeButton> _editButton;
    Ref<UIButton> _deleteButton;
    Ref<LoadMapInModeButton> _playButton;
    Ref<Dropdown> _folderDropDown;
};

/// Fills a dropdown with the names of the saved maps.
class LevelLoadWindow final : public Component {
public:
    static void Describe(Fields<LevelLoadWindow>& fields);

private:
    void OnCreate() override;

    Ref<Dropdown> _dropdown;
};

/// Makes the map that such a dropdown shows the one that is loaded by name.
class ConfirmLoadLevel final : public ButtonAction {
public:
    static void Describe(Fields<ConfirmLoadLevel>& fields);

    void OnPressed() override { Load(); }
    void Load() const;

private:
    void OnCreate() override;

    Ref<Dropdown> _dropdown;
};

}  // namespace velmora
