/*
 * Deletes the save folder chosen in a linked list after a confirmation. The list's change event
 * keeps the remembered folder name and the button's state in step, and the name is empty whenever
 * the entry stands for no folder. Once a deletion has been tried, the name is cleared and an event
 * is raised, on which the list can reload itself.
 */
#include "editor/saving/DeleteSaveFolder.h"

#include "core/storage/FileAccessAssistant.h"
#include "core/util/Log.h"
#include "editor/saving/LoadSaveFolders.h"
#include "engine/gui/controls/Dropdown.h"
#include "map/files/MapSerializer.h"
#include "ui/UIButton.h"
#include "ui/popups/UIPopUp.h"
#include "ui/widgets/LookChangers.h"

namespace velmora {

void DeleteSaveFolder::Describe(Fields<DeleteSaveFolder>& fields) {
    fields.Inherit<CreateTwoOptionPopUpButton>()
        .Add("_folderDropDown", &DeleteSaveFolder::_folderDropDown)
        .Add("_imageAlpha", &DeleteSaveFolder::_imageAlpha)
        .Add("_failedText", &DeleteSaveFolder::_failedText)
        .Add("_acceptText", &DeleteSaveFolder::_acceptText);
}

void DeleteSaveFolder::CreateDeletePopUp() {
    if (_folderName) CreatePopup();
}

void DeleteSaveFolder::ChangeFolder(int value) {
    _folderName = _folderDropDown->FolderAt(value);
    OwnButton().SetInteractable(_folderName.has_value());
    if (_imageAlpha) _imageAlpha->ChangeAlpha(_folderName.has_value());
}

// Tested again because this is public and the name is dereferenced below; with no folder chosen
// nothing is deleted and no event is raised.
void DeleteSaveFolder::DeleteFolder() {
    if (!_folderName) return;
    try {
        FileAccessAssistant::DeleteAllFilesInDirectory(MapSerializer::GetSavedMapPath(false) + *_folderName);
    } catch (const std::system_error& error) {
        Log::PostLog(ESeverity::Warning, "Could not delete a folder: {0}", error.what());
        UIPopUp::Show({.title = _popUpTitle, .message = _failedText, .buttons = {{_acceptText}}});
    }
    // Even after a failure, since some of its maps may have gone.
    ChangeFolder(LoadSaveFolders::ROOT_ENTRY);
    OnFolderDeletion.Raise();
}

void DeleteSaveFolder::OnStart() {
    _folderDropDown->List().OnValueChanged.Subscribe(this, &DeleteSaveFolder::ChangeFolder);
    // The event reports only later changes, so the entry already shown is taken over by hand.
    ChangeFolder(_folderDropDown->List().Value());
}

}  // namespace velmora
