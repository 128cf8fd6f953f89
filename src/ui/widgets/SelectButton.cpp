/*
 * Keeps at most one selected button per group, in a map from group number to button that the
 * buttons share. Selecting one replaces the group's entry, updates the look of both buttons and
 * then raises the events. A key with a null button means that the number is taken but nothing is
 * selected.
 */
#include "ui/widgets/SelectButton.h"

#include "engine/gui/controls/Control.h"
#include "engine/gui/graphics/Image.h"

namespace velmora {

void SelectButton::Describe(Fields<SelectButton>& fields) {
    fields.Add("_selectOnStart", &SelectButton::_selectOnStart)
        .Add("_selectOnEnable", &SelectButton::_selectOnEnable)
        .Add("_linkedIdentifier", &SelectButton::_linkedIdentifier)
        .Add("_selectedColor", &SelectButton::_selectedColor)
        .Add("_imageToSelect", &SelectButton::_imageToSelect)
        .Add("SelectionChange", &SelectButton::SelectionChange)
        .Add("OnDeselected", &SelectButton::OnDeselected)
        .Operation("Select", &SelectButton::Select)
        .Operation("Deselect", &SelectButton::Deselect);
}

// Gives the lowest number from 0 that has no key: with 0, 1 and 3 taken it is 2. Without a claim,
// the next call can give the same number again.
int SelectButton::GetNextAvailableIdentifier(bool claim) {
    int id = 0;
    while (_selectedButton.contains(id)) ++id;
    if (claim) _selectedButton.try_emplace(id);
    return id;
}

void SelectButton::ClearSelection(int id) {
    // Held in a local because Deselect sets the map's slot to null.
    if (const Ref<SelectButton> selected = _selectedButton[id]) selected->Deselect();
    ReleaseIdentifierClaim(id);
}

void SelectButton::Select() {
    if (IsSelected()) {
        OnPressedWhileSelected.Raise();
        return;
    }
    // The map changes before any event is raised, so listeners that ask IsSelected get the new
    // state. The first selection in a group has no previous button, and SelectionChange then
    // passes null for it.
    SelectButton* const previous = std::exchange(_selectedButton[_linkedIdentifier], this);
    if (previous) previous->ShowSelected(false);
    ShowSelected(true);
    if (previous) previous->OnDeselected.Raise(previous, this);
    SelectionChange.Raise(previous, this);
}

// Raises no event and keeps the key, so the group's number stays taken.
void SelectButton::Deselect() {
    if (IsSelected()) _selectedButton[_linkedIdentifier] = nullptr;
    ShowSelected(false);
}

bool SelectButton::IsSelected() const {
    const auto group = _selectedButton.find(_linkedIdentifier);
    return group != _selectedButton.end() && group->second == this;
}

void SelectButton::SetLinkedIdentifier(int id) {
    if (IsSelected()) _selectedButton[_linkedIdentifier] = nullptr;
    _linkedIdentifier = id;
    _selectedButton.try_emplace(id);
}

void SelectButton::OnCreate() {
    // Takes the number early, so that GetNextAvailableIdentifier skips this group before anything
    // in it is selected.
    if (_linkedIdentifier != NO_GROUP) _selectedButton.try_emplace(_linkedIdentifier);
}

void SelectButton::OnEnable() {
    if (_selectOnEnable) Select();
}

void SelectButton::OnStart() {
    if (_selectOnStart) Select();
}

void SelectButton::ShowSelected(bool isSelected) {
    constexpr Colour BLUE{0, 0, 1, 1};
    if (auto* control = GetComponent<Control>()) control->SetShowsAsOn(isSelected);
    Image* const image = _imageToSelect ? _imageToSelect.Get() : GetComponent<Image>();
    // An image that has a style is left alone unless a selected colour was given.
    if (!image || (image->CurrentStyle() && !_selectedColor)) return;
    if (isSelected) {
        // Stored only if nothing is stored yet, so showing the selection twice does not record the
        // highlight as the original tint.
        if (!_imageOriginalColor) _imageOriginalColor = image->Tint();
        image->SetTint(_selectedColor.value_or(BLUE));
    } else if (_imageOriginalColor) {
        // Emptying the store makes the next selection record the tint afresh.
        image->SetTint(*std::exchange(_imageOriginalColor, std::nullopt));
    }
}

void DeselectableSelectButton::DoDeselect() {
    RequireComponent<SelectButton>()->Deselect();
    OnDeselect.Raise();
}

void DeselectableSelectButton::OnCreate() {
    // Select raises this event when the button is already selected, so a second press clears the
    // selection.
    RequireComponent<SelectButton>()->OnPressedWhileSelected.Subscribe(this, &DeselectableSelectButton::DoDeselect);
}

}  // namespace velmora
