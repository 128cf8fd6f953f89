#include "ui/navigation/tabs/SubMenuItem.h"

#include "engine/gui/controls/Dropdown.h"
#include "engine/gui/controls/TextField.h"
#include "engine/gui/events/GuiSelection.h"
#include "input/InputManager.h"

namespace velmora {
namespace {

/// Submit and cancel in an open list or a text being typed are meant for that alone.
bool IsBusy(const SceneObject& selected) {
    const auto* const dropdown = selected.GetComponentAbove<Dropdown>();
    const auto* const field = selected.GetComponent<TextField>();
    return (dropdown && dropdown->IsOpen()) || (field && field->IsEditing());
}

}  // namespace

void SubMenuItem::Describe(Fields<SubMenuItem>& fields) {
    fields.Add("OnSubMenuSubmitted", &SubMenuItem::OnSubMenuSubmitted)
        .Add("OnSubMenuCancelled", &SubMenuItem::OnSubMenuCancelled);
}

void SubMenuItem::OnSubmit() {
    _subMenuOpen = true;
    OnSubMenuSubmitted.Raise(this, &Object());
}

void SubMenuItem::OnCancel() {
    _subMenuOpen = false;
    OnSubMenuCancelled.Raise(this, &Object());
}

void SubMenuItemGroup::OnCreate() {
    const auto input = InputManager::Instance();
    if (!input) return;
    input->OnSubmitPerformed.Subscribe(this, &SubMenuItemGroup::OnSubmit);
    input->OnCancelPerformed.Subscribe(this, &SubMenuItemGroup::OnCancel);
}

void SubMenuItemGroup::RaiseIfSelectedInside(const SubMenuEvent& event) {
    // Escape is a cancel too, but it closes the window by itself.
    if (!InputManager::IsUsing(EControlScheme::Gamepad)) return;
    SceneObject* const selected = GuiSelection::Current();
    if (selected && selected->IsWithin(&Object()) && !IsBusy(*selected)) event.Raise(this, selected);
}

}  // namespace velmora
