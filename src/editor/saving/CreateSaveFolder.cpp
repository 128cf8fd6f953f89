/*
 * Creates a save folder from a typed name and switches the view back to the folder list. A button
 * press and a submitted field take the same path: try to create, refresh the list, select the new
 * entry, then swap the two parent objects. The swap happens even when the name was refused or
 * creation failed, in which case the list keeps its earlier choice.
 */
#include "editor/saving/CreateSaveFolder.h"

#include "editor/saving/LoadSaveFolders.h"
#include "engine/gui/controls/Dropdown.h"
#include "engine/gui/controls/TextField.h"
#include "engine/text/Localisation.h"
#include "engine/text/Utf8.h"
#include "map/files/MapSerializer.h"
#include "ui/navigation/NavigationHelper.h"

namespace velmora {

void CreateSaveFolder::Describe(Fields<CreateSaveFolder>& fields) {
    fields.Add("_folderNameInputField", &CreateSaveFolder::_folderNameInputField)
        .Add("_dropDownParent", &CreateSaveFolder::_dropDownParent)
        .Add("_addFolderParent", &CreateSaveFolder::_addFolderParent)
        .Add("_bannedFolderNames", &CreateSaveFolder::_bannedFolderNames)
        .Operation("ActivateDropDown", &CreateSaveFolder::ActivateDropDown);
}

void CreateSaveFolder::OnPressed() {
    CreateNewFolder();
    ActivateDropDown();
}

void CreateSaveFolder::CreateNewFolder() {
    const std::string name = _folderNameInputField->Value();
    if (IsBanned(name) || !MapSerializer::CreateFolder(name, false)) return;
    LoadSaveFolders& folders = *_dropDownParent->GetComponentBelow<LoadSaveFolders>();
    folders.LoadFolders();
    // Has to follow the reload, which refills the names searched here and puts the list back on
    // the root.
    folders.Show(name);
}

void CreateSaveFolder::ActivateDropDown() {
    _addFolderParent->SetActive(false);
    _dropDownParent->SetActive(true);
    // Selected last, when the dropdown's parent is already active.
    NavigationHelper::Select(&_dropDownParent->GetComponentBelow<Dropdown>()->Object());
}

void CreateSaveFolder::OnCreate() {
    _folderNameInputField->OnSubmitted.Subscribe(this, &CreateSaveFolder::OnPressed);
}

void CreateSaveFolder::OnEnable() {
    // Drops what was typed the last time the field was shown.
    _folderNameInputField->Clear();
    _folderNameInputField->BeginEditing();
}

bool CreateSaveFolder::IsBanned(std::string_view name) const {
    // In every language, since the folder is still there after the player has chosen another.
    return std::ranges::any_of(_bannedFolderNames, [lowered = Utf8::Lower(name)](const Term& term) {
        return std::ranges::any_of(Localisation::AllTranslations(term.Name()),
                                   [&](const std::string& banned) { return Utf8::Lower(banned) == lowered; });
    });
}

}  // namespace velmora
