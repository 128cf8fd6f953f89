/*
 * Keeps a dropdown in step with the folders on disk and with the subfolder that maps are saved to.
 * Entry 0 is the root, the folders follow from 1, and an optional entry for online maps comes
 * last, so an entry is always one more than its index in the stored names. Reloading resets the
 * list to the root, and a second component on the same object turns later choices into the save
 * subfolder.
 */
#include "editor/saving/LoadSaveFolders.h"

#include "core/storage/FileAccessAssistant.h"
#include "core/util/Log.h"
#include "editor/saving/DeleteSaveFolder.h"
#include "engine/gui/controls/Dropdown.h"
#include "map/files/MapSerializer.h"

namespace velmora {
namespace {

std::vector<std::string> SaveFolders() try {
    return FileAccessAssistant::GetAllDirectoryNamesInDirectory(MapSerializer::GetSavedMapPath(false))
        .value_or(std::vector<std::string>());
} catch (const std::system_error& error) {
    Log::PostLog(ESeverity::Warning, "Could not list the save folders: {0}", error.what());
    return {};
}

std::string_view ChosenSaveFolder() {
    const std::string_view folder = MapSerializer::SaveSubFolder();
    // "Castles/" gives "Castles"; without a slash the whole text is returned.
    return folder.substr(0, folder.find('/'));
}

}  // namespace

void LoadSaveFolders::Describe(Fields<LoadSaveFolders>& fields) {
    fields.Add("_deleteFolderButton", &LoadSaveFolders::_deleteFolderButton)
        .Add("_onlineMapsOption", &LoadSaveFolders::_onlineMapsOption);
}

Dropdown& LoadSaveFolders::List() const {
    return *RequireComponent<Dropdown>();
}

std::optional<std::string> LoadSaveFolders::FolderAt(int entry) const {
    // With two folders, entries 1 and 2 give indices 0 and 1, while 3 is past the names and counts
    // as online maps.
    if (entry <= ROOT_ENTRY || IsOnlineMapsEntry(entry)) return std::nullopt;
    return _folders[entry - 1];
}

void LoadSaveFolders::LoadFolders() {
    // Read before the refill, which sets the value to the root without telling listeners.
    const bool wasAtRoot = List().Value() == ROOT_ENTRY;
    FillDropdown(SaveFolders());
    // The next save must not bring a deleted folder back.
    if (std::ranges::find(_folders, ChosenSaveFolder()) == _folders.end()) MapSerializer::SetSaveSubFolder({});
    // Raised by hand for that reason, and only now, so that listeners look entries up in the new
    // names.
    if (!wasAtRoot) List().OnValueChanged.Raise(ROOT_ENTRY);
}

void LoadSaveFolders::Show(std::string_view folder) const {
    const auto found = std::ranges::find(_folders, folder);
    List().SetValue(found == _folders.end() ? ROOT_ENTRY : static_cast<int>(found - _folders.begin()) + 1);
}

void LoadSaveFolders::OnCreate() {
    if (_deleteFolderButton) _deleteFolderButton->OnFolderDeletion.Subscribe(this, &LoadSaveFolders::LoadFolders);
    LoadFolders();
}

void LoadSaveFolders::FillDropdown(std::vector<std::string> folders) {
    _folders = std::move(folders);
    // A folder named like the online entry is left out before any option is added, which keeps
    // names and entries aligned.
    std::erase(_folders, _onlineMapsOption.Translation());
    Dropdown& list = List();
    list.ClearOptions();
    list.AddTerm(Term("UI/NONE"));
    for (const std::string& folder : _folders) list.AddOption(folder);
    if (!_onlineMapsOption.IsEmpty()) list.AddTerm(_onlineMapsOption);
    list.SetValueQuietly(ROOT_ENTRY);
}

void UpdateSaveFolder::SetSaveFolder(int value) {
    const std::optional<std::string> folder = RequireComponent<LoadSaveFolders>()->FolderAt(value);
    // The online entry yields no folder and so saves to the root; the slash is what
    // ChosenSaveFolder cuts off again.
    MapSerializer::SetSaveSubFolder(folder ? *folder + '/' : "");
}

void UpdateSaveFolder::OnStart() {
    const LoadSaveFolders& folders = *RequireComponent<LoadSaveFolders>();
    // Shown before subscribing, so that restoring the choice does not write it back through
    // SetSaveFolder.
    folders.Show(ChosenSaveFolder());
    folders.List().OnValueChanged.Subscribe(this, &UpdateSaveFolder::SetSaveFolder);
}

}  // namespace velmora
