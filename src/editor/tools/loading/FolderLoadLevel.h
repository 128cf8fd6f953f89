#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace velmora {

class DeleteMapButton;
class DeleteSaveFolder;
class LoadMapInModeButton;
class LoadSaveFolders;
class MapInfo;
class SelectButton;

/// Lists the maps of the chosen folder, or the player's published ones, as the children of its object, and hands the
/// selected one to the buttons that load and delete.
class FolderLoadLevel final : public Component {
public:
    using Entries = std::vector<Ref<SceneObject>>;
    using MapLoadStatusEvent = Event<const Entries&>;

    static void Describe(Fields<FolderLoadLevel>& fields);

    void LoadMapsOfFolder(int optionIndex);
    void RefreshContents() { LoadMapsOfFolder(_currentFolderIndex); }
    void RefreshFolderDeleted();
    void ToggleBetweenInternalAndSavedFolder(bool);

    MapLoadStatusEvent OnMapsLoaded;

private:
    void OnStart() override;

    void CreateMapListItems(const std::string& folderName, bool internalMaps);
    Routine CreateOnlineMapListItems();
    MapInfo& AddEntry(const std::string& name);
    void AnnounceEntries() const;
    void LinkButtons(SelectButton* previous, SelectButton* next) const;

    Ref<LoadSaveFolders> _folderDropDown;
    AssetRef<Template> _folderContentTemplate;
    Ref<LoadMapInModeButton> _editButton;
    Ref<LoadMapInModeButton> _playButton;
    Ref<DeleteMapButton> _deleteButton;
    Ref<DeleteSaveFolder> _deleteFolderButton;
    /// Shown in place of a list without entries.
    Ref<SceneObject> _emptyNote;
    bool _setMapNameOnSelection = false;
    bool _showOnlineMaps = false;
    int _currentFolderIndex = 0;
    RoutineHandle _onlineListing;
};

}  // namespace velmora
