#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "online/backend/CatalogItem.h"

namespace velmora {

inline namespace engine {
class Dropdown;
class ScrollBar;
class TextField;
class Toggle;
}  // namespace engine

class DownloadMap;
class OnlineLevelEntry;
class ProfileImageDatabase;
class SelectButton;
class UIButton;

// The options of the browser's dropdowns stand in these orders.
enum class EOnlineLevelSelectSearchType { MapName, CreatorName, MapID };
enum class EOnlineLevelSelectDisplayType { All, Unplayed, Played, Cleared, Favourites, Downloads, Following, Uploads };
enum class EOnlineLevelSelectOrderType { Date, Played, Cleared, Likes, LikePerPlay };

/// The list of shared maps, a tile for each below its object. In the browser it follows its controls and fetches more
/// as the player scrolls; on a profile it has none, and shows the maps that it is given.
class OnlineLevelSelectContent final : public Component {
public:
    /// All the tiles, and whether the newest were appended.
    using ContentLoadEvent = Event<const std::vector<Ref<OnlineLevelEntry>>&, bool>;

    /// A map with more is not listed.
    static constexpr int MOST_OBJECTIVES = 17;

    static void Describe(Fields<OnlineLevelSelectContent>& fields);

    Routine FillMapContentAsync(std::vector<CatalogItem> maps, bool append);
    void CleanMaps();
    void PlaySelectedMap();

    ContentLoadEvent OnLevelContentReady;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void BindControls();
    void CheckConnection();
    void SearchTypeChanged(int index);
    void DisplayTypeChanged(int index);
    void OrderTypeChanged(int index);
    void IsSearchFilterEmpty(const std::string& newSearch);
    void SearchAgain();
    void SearchFilterChanged(const std::string& searchTerm);
    void CheckIfLoadNeeded(float value);
    void UpdateSelectedMap(SelectButton* previous, SelectButton* next);

    void UpdateContent();
    void DropRequest();
    Routine LoadPages();
    Task<MapPage> RequestPage() const;

    AssetRef<Template> _onlineLevelEntry;
    Ref<TextField> _searchBar;
    Ref<Dropdown> _searchTypeDropdown;
    EOnlineLevelSelectSearchType _selectedSearchType = EOnlineLevelSelectSearchType::MapName;
    Ref<Dropdown> _displayTypeDropdown;
    EOnlineLevelSelectDisplayType _selectedDisplayType = EOnlineLevelSelectDisplayType::All;
    Ref<Dropdown> _orderTypeDropdown;
    /// On for ascending.
    Ref<Toggle> _orderDirection;
    EOnlineLevelSelectOrderType _selectedOrderType = EOnlineLevelSelectOrderType::Likes;
    Ref<ScrollBar> _scrollbar;
    float _scrollLoadThreshold = 0.2f;
    int _requestMapCount = 20;
    Ref<UIButton> _playButton;
    AssetRef<Template> _progressBarRef;
    AssetRef<ProfileImageDatabase> _profileImageDatabase;
    /// Shown when a list comes back empty.
    Ref<SceneObject> _emptyNote;
    bool _fillOnStart = true;
    // The platforms whose maps are left out. This build reads the first.
    std::vector<std::string> _platformLimit_PC;
    std::vector<std::string> _platformLimit_PS5;
    std::vector<std::string> _platformLimit_Switch;
    std::vector<std::string> _platformLimit_Xbox;

    /// What the list shows, with the token of the page that would come next.
    MapQuery _query;
    /// Fetches a page and makes its tiles. A newer query stops it, so no late answer joins the wrong list.
    RoutineHandle _request;
    Ref<DownloadMap> _selectedDownloadButton;
    int _entrySelectId = -1;
    std::vector<Ref<OnlineLevelEntry>> _mapEntries;
};

}  // namespace velmora
