#pragma once

#include <string>
#include <vector>

#include "engine/scene/Template.h"
#include "map/catalogue/EntityDataCollection.h"

namespace velmora {

inline namespace engine {
class ScrollView;
class Text;
class TextField;
}  // namespace engine

class AssetPickerEntry;
class AssetPickerMultiEntry;
class AssetPickerPresetEntry;
class CatalogueTile;
class CustomHorizontalBox;
class NotAlwaysLocalizedTextBox;

/// The editor's catalogue: a strip with a tile for everything that can be placed, which it pages and filters by era,
/// tags and name. Filtering only moves tiles out of the way, and never makes or destroys one.
class AssetPicker final : public Component {
public:
    /// The text, and whether the search among the placed objects should follow it too.
    using OnFilterChanged = Event<const std::string&, bool>;
    using OnAssetsLoaded = Event<>;

    static void Describe(Fields<AssetPicker>& fields);

    /// Also raised in play, where the catalogue stays empty.
    static inline OnAssetsLoaded OnAssetPickerLoadFinished;
    OnFilterChanged OnActiveFilterChangedEvent;
    OnFilterChanged OnSearchFilterChangedEvent;

    const std::string& EraFilter() const { return _eraFilter; }
    /// Tag words in the player's language, separated by spaces, the era's first.
    const std::string& ActiveFilter() const { return _activeFilter; }
    const std::string& SearchFilter() const { return _searchFilter; }
    Ref<NotAlwaysLocalizedTextBox> NameDisplay() const { return _assetNameBox; }

    const std::vector<Ref<AssetPickerEntry>>& Entries() const { return _entries; }
    const std::vector<Ref<AssetPickerMultiEntry>>& MultiEntries() const { return _multiEntries; }
    const std::vector<Ref<AssetPickerPresetEntry>>& PresetEntries() const { return _presetEntries; }
    const std::vector<Ref<AssetPickerPresetEntry>>& PlayerPresetEntries() const { return _playerPresetEntries; }

    void EraFilterChanged(const std::string& newFilter, bool sendEvent);
    void ActiveFilterChanged(std::string newFilter, bool worksInSceneSearch);
    void ApplyFilter(const std::string& filter, bool worksInSceneSearch);
    void RemoveFilter(const std::string& filterToRemove, bool worksInSceneSearch);
    /// Exchanges a word for its translation, which selects the same tiles.
    void ReplaceFilterOnLocalize(const std::string& filterToReplace, const std::string& newFilter);
    void SearchFilterChanged(const std::string& newFilter);

    void NextPage();
    void PreviousPage();

private:
    using Preset = EntityDataCollection::Preset;

    void OnStart() override;

    void Fill();
    void Listen();
    template <class Tile>
    Tile* MakeTile(const AssetRef<Template>& source, const AssetRef<EntityData>& data);
    void Register(CatalogueTile& tile, float horizontalOffset = 0);
    void MakeUIElement(const AssetRef<EntityData>& data);
    void MakeMultiUIElement(const AssetRef<EntityData>& data);
    AssetPickerPresetEntry* MakePresetTile(const AssetRef<Template>& source, const Preset& preset);
    void MakePresetUIElement(const Preset& preset);
    void MakePlayerPresetUIElement(Preset preset);
    void RemovePlayerPresetUIElement(Preset preset);

    void FilterBasedAssetPickerUpdate(bool worksInSceneSearch);
    void ShowMatchingTiles();

    void RecalculatePages();
    void SnapToPage(int page);

    Ref<TextField> _searchBar;
    Ref<Text> _pageText;
    AssetRef<Template> _assetPickerEntry;
    AssetRef<Template> _assetPickerMultiEntry;
    AssetRef<Template> _assetPickerPresetEntry;
    AssetRef<Template> _assetPickerPlayerPresetEntry;
    Ref<NotAlwaysLocalizedTextBox> _assetNameBox;
    Ref<ScrollView> _scrollRect;
    /// How much of the strip two neighbouring pages share, so that no tile is only ever seen cut in two.
    float _defaultSidePadding = 100;

    Ref<CustomHorizontalBox> _customHorizontalBox;
    OrderedSet<std::string> _alreadyGeneratedPresetEntries;
    std::vector<Ref<AssetPickerEntry>> _entries;
    std::vector<Ref<AssetPickerMultiEntry>> _multiEntries;
    std::vector<Ref<AssetPickerPresetEntry>> _presetEntries;
    std::vector<Ref<AssetPickerPresetEntry>> _playerPresetEntries;

    std::string _eraFilter;
    std::string _activeFilter;
    std::string _searchFilter;
    int _currentPage = 0;
    int _currentPageCount = 1;
    float _pageSize = 0;
};

}  // namespace velmora
