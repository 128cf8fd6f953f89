/*
 * Holds three helpers for choosing a map. SetLoadButtonsState enables the buttons when an entry is
 * selected and dims them when the folder changes. LevelLoadWindow and ConfirmLoadLevel work as a
 * pair on one dropdown: the first fills it from SavedMapData in order, and the second uses the
 * chosen position as an index into that same list. The list must therefore not be reordered
 * between the two.
 */
#include "editor/tools/loading/MapPickers.h"

#include "core/util/Log.h"
#include "editor/tools/loading/LoadMapInModeButton.h"
#include "editor/tools/loading/MapInfo.h"
#include "engine/gui/controls/Dropdown.h"
#include "map/files/CurrentMapData.h"
#include "map/files/SavedMaps.h"
#include "ui/widgets/SelectButton.h"

namespace velmora {

void SetLoadButtonsState::Describe(Fields<SetLoadButtonsState>& fields) {
    fields.Add("_editButton", &SetLoadButtonsState::_editButton)
        .Add("_deleteButton", &SetLoadButtonsState::_deleteButton)
        .Add("_playButton", &SetLoadButtonsState::_playButton)
        .Add("_folderDropDown", &SetLoadButtonsState::_folderDropDown);
}

void SetLoadButtonsState::SetButtons(SelectButton*, SelectButton* next) const {
    SetButtonInteraction(true);
    // Both buttons get the same entry; what they do with it depends on their own game state.
    _editButton->SetMap(next->RequireComponent<MapInfo>());
    _playButton->SetMap(next->RequireComponent<MapInfo>());
}

void SetLoadButtonsState::ResetButtons() {
    for (SelectButton* entry : GetComponentsBelow<SelectButton>()) {
        // An entry that is still there from the last call would otherwise be subscribed twice.
        entry->SelectionChange.Unsubscribe(this);
        entry->SelectionChange.Subscribe(this, &SetLoadButtonsState::SetButtons);
    }
    // After a reset nothing counts as selected, so the buttons wait for SetButtons.
    SetButtonInteraction(false);
}

void SetLoadButtonsState::SetButtonInteraction(bool interactable) const {
    _editButton->SetInteractable(interactable);
    _deleteButton->SetInteractable(interactable);
    _playButton->SetInteractable(interactable);
}

void SetLoadButtonsState::OnStart() {
    _folderDropDown->OnValueChanged.Subscribe(this, &SetLoadButtonsState::ResetButtons);
    // Entries that already exist are hooked up here, without waiting for a change of folder.
    ResetButtons();
}

void LevelLoadWindow::Describe(Fields<LevelLoadWindow>& fields) {
    fields.Add("_dropdown", &LevelLoadWindow::_dropdown);
}

void LevelLoadWindow::OnCreate() {
    // A linked dropdown takes precedence. The search goes down from the window, while
    // ConfirmLoadLevel searches upwards.
    if (!_dropdown) _dropdown = GetComponentBelow<Dropdown>();
    if (!_dropdown) {
        Log::PostLog(ESeverity::Warning, "LevelLoadWindow did not have a dropdown linked, self destructing!");
        // Returns at once, since the lines below need the dropdown.
        return DestroyComponent();
    }
    // Options already in the dropdown would shift the positions that ConfirmLoadLevel relies on.
    _dropdown->ClearOptions();
    for (const MapData& map : SavedMaps::SavedMapData) _dropdown->AddOption(map.MapName);
}

void ConfirmLoadLevel::Describe(Fields<ConfirmLoadLevel>& fields) {
    fields.Add("_dropdown", &ConfirmLoadLevel::_dropdown);
}

void ConfirmLoadLevel::Load() const {
    // With 3 maps, value 3 is ignored. With none, even the first position is, so an empty dropdown
    // loads nothing.
    if (_dropdown->Value() >= std::ssize(SavedMaps::SavedMapData)) return;
    // Only the name is set here; no map is read.
    CurrentMapData::SetMapName(SavedMaps::SavedMapData[_dropdown->Value()].MapName);
}

void ConfirmLoadLevel::OnCreate() {
    if (!_dropdown) _dropdown = GetComponentAbove<Dropdown>();
    if (_dropdown) return;
    Log::PostLog(ESeverity::Warning, "ConfirmLoadLevel did not have a dropdown linked, self destructing!");
    DestroyComponent();
}

}  // namespace velmora
