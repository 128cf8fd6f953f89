/*
 * Fills a list with map entries and keeps the edit, play and delete buttons in step with the
 * selected one. Each change of folder goes through LoadMapsOfFolder, which dims the buttons, drops
 * the old entries and builds new ones, at once for files or in a routine for published maps. Both
 * ways end in AnnounceEntries. Selecting an entry leads to LinkButtons, which hands its MapInfo to
 * the buttons and so enables them again.
 */
#include "editor/tools/loading/FolderLoadLevel.h"

#include "core/util/RoutineAssistant.h"
#include "editor/saving/DeleteSaveFolder.h"
#include "editor/saving/LoadSaveFolders.h"
#include "editor/tools/loading/DeleteMapButton.h"
#include "editor/tools/loading/LoadMapInModeButton.h"
#include "editor/tools/loading/MapInfo.h"
#include "engine/gui/controls/Button.h"
#include "engine/gui/controls/Dropdown.h"
#include "engine/gui/graphics/Text.h"
#include "map/files/CurrentMapData.h"
#include "map/files/SavedMaps.h"
#include "online/maps/PlayFabUGC.h"
#include "ui/widgets/SelectButton.h"

namespace velmora {

void FolderLoadLevel::Describe(Fields<FolderLoadLevel>& fields) {
    using Self = FolderLoadLevel;
    fields.Add("_folderDropDown", &Self::_folderDropDown)
        .Add("_folderContentTemplate", &Self::_folderContentTemplate)
        .Add("_editButton", &Self::_editButton)
        .Add("_playButton", &Self::_playButton)
        .Add("_deleteButton", &Self::_deleteButton)
        .Add("_deleteFolderButton", &Self::_deleteFolderButton)
        .Add("_emptyNote", &Self::_emptyNote)
        .Add("_setMapNameOnSelection", &Self::_setMapNameOnSelection)
        .Add("_showOnlineMaps", &Self::_showOnlineMaps)
        .Add("OnMapsLoaded", &Self::OnMapsLoaded)
        .Operation("ToggleBetweenInternalAndSavedFolder", &Self::ToggleBetweenInternalAndSavedFolder);
}

void FolderLoadLevel::LoadMapsOfFolder(int optionIndex) {
    // The selected entry is about to be destroyed, so no button may act until LinkButtons names a
    // new one.
    _deleteButton->SetInteractable(false);
    _editButton->SetInteractable(false);
    _playButton->SetInteractable(false);
    _currentFolderIndex = optionIndex;
    // A late answer must not add published maps to the list of a folder.
    _onlineListing.Stop();
    Object().DestroyChildren();
    // Hidden while a listing is under way. AnnounceEntries shows it again if nothing was found.
    if (_emptyNote) _emptyNote->SetActive(false);

    if (_showOnlineMaps && _folderDropDown->IsOnlineMapsEntry(optionIndex)) {
        // The handle is kept so that the next change of folder can stop the routine while it
        // waits.
        _onlineListing = RoutineAssistant::AssistRoutine(CreateOnlineMapListItems());
    } else {
        CreateMapListItems(_folderDropDown->FolderAt(optionIndex).value_or(""), false);
    }
}

void FolderLoadLevel::RefreshFolderDeleted() {
    // The deleted folder's index no longer stands for it, so the list goes back to the root
    // instead of refreshing.
    LoadMapsOfFolder(LoadSaveFolders::ROOT_ENTRY);
}

void FolderLoadLevel::ToggleBetweenInternalAndSavedFolder(bool) {
    // The options may have become fewer. With 3 of them, index 2 is kept, while index 3 falls back
    // to the root.
    const bool folderExists = _currentFolderIndex < _folderDropDown->List().OptionCount();
    LoadMapsOfFolder(folderExists ? _currentFolderIndex : LoadSaveFolders::ROOT_ENTRY);
}

void FolderLoadLevel::OnStart() {
    // Without a folder list nothing is loaded or subscribed.
    if (!_folderDropDown) return;
    // Nothing has been chosen yet, so the first list is loaded directly and not by the event
    // below.
    LoadMapsOfFolder(LoadSaveFolders::ROOT_ENTRY);
    _folderDropDown->List().OnValueChanged.Subscribe(this, &FolderLoadLevel::LoadMapsOfFolder);
    _deleteButton->OnMapDeletion.Subscribe(this, &FolderLoadLevel::RefreshContents);
    _deleteFolderButton->OnFolderDeletion.Subscribe(this, &FolderLoadLevel::RefreshFolderDeleted);
}

void FolderLoadLevel::CreateMapListItems(const std::string& folderName, bool internalMaps) {
    for (const MapData& map : SavedMaps::LoadMapsFromFolder(folderName, internalMaps)) {
        // AddEntry returns an entry that does not know its map yet, so it has to be linked before
        // it can be selected.
        AddEntry(map.MapName).LinkMapInfo(map.MapName, MapSerializer::GetSavedMapPath(internalMaps), folderName);
    }
    AnnounceEntries();
}

Routine FolderLoadLevel::CreateOnlineMapListItems() {
    const std::vector<CatalogItem> items = co_await PlayFabUGC::Instance()->GetMapsForPlayer();
    // Only name and id are set. The missing path dims the delete button, and the id makes
    // EditorMapLoad download the map.
    for (const CatalogItem& item : items) AddEntry(item.Title).LinkMapInfo(item.Title, item.Id);
    AnnounceEntries();
}

MapInfo& FolderLoadLevel::AddEntry(const std::string& name) {
    // The template needs a MapInfo, a SelectButton and a Button on its root, and a Text below it.
    MapInfo& info = *_folderContentTemplate->Instantiate(&Object())->GetComponent<MapInfo>();
    info.GetComponentBelow<Text>()->SetText(name);
    info.RequireComponent<SelectButton>()->SelectionChange.Subscribe(this, &FolderLoadLevel::LinkButtons);
    // Or a gamepad would have to go down the whole list to reach the buttons.
    Button& entry = *info.RequireComponent<Button>();
    entry.SetLink(ENavigation::Left, _deleteButton->GetComponent<Button>());
    entry.SetLink(ENavigation::Right, _editButton->GetComponent<Button>());
    return info;
}

void FolderLoadLevel::AnnounceEntries() const {
    // Every child counts as an entry, so nothing else may be placed under this object, or the
    // empty note would stay hidden.
    const std::vector<SceneObject*> entries = Object().Children();
    if (_emptyNote) _emptyNote->SetActive(entries.empty());
    // Raised for an empty list as well, so listeners also learn that there are no maps.
    OnMapsLoaded.Raise(Entries(entries.begin(), entries.end()));
}

void FolderLoadLevel::LinkButtons(SelectButton*, SelectButton* next) const {
    MapInfo* info = next->RequireComponent<MapInfo>();
    // Gets false because the list is filled from the saved maps, not the internal ones, so the
    // file name must carry the matching extension.
    _deleteButton->SetMap(*info, false);
    _editButton->SetMap(info);
    _playButton->SetMap(info);
    // Selecting alone then changes the current map's name, before anything is loaded.
    if (_setMapNameOnSelection) CurrentMapData::SetMapName(info->MapName);
}

}  // namespace velmora
