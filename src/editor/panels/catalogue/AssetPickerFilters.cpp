/*
 * Keeps the catalogue's two texts, the active filter of tag words and the typed search, and shows
 * the tiles that satisfy both. The active filter is a single string with the era word in front and
 * each added tag behind it, led by a space. Changes to either text normally end in
 * `FilterBasedAssetPickerUpdate`, which picks the tiles, goes back to the first page and then
 * tells listeners. Rewording for a new language only edits the string.
 */
#include "editor/panels/catalogue/AssetPicker.h"
#include "editor/panels/catalogue/AssetPickerEntry.h"
#include "editor/panels/catalogue/AssetPickerMultiEntry.h"
#include "editor/panels/catalogue/AssetPickerPresetEntry.h"
#include "editor/panels/catalogue/FilterText.h"
#include "engine/text/Utf8.h"
#include "map/catalogue/EntityTags.h"
#include "ui/widgets/CustomHorizontalBox.h"

namespace velmora {

// With the era "medieval" and the tag "wood", the filter is "medieval", two spaces, "wood".
// Changing the era to "modern" cuts nine characters and leaves " wood", so the tag keeps the
// leading space that `RemoveFilter` and `ReplaceFilterOnLocalize` look for.
void AssetPicker::EraFilterChanged(const std::string& newFilter, bool sendEvent) {
    if (!_eraFilter.empty() && _activeFilter.starts_with(_eraFilter)) {
        // The space after the era word goes with it only when more follows; a filter of the word and its space alone
        // keeps that space.
        const bool isFollowed = _activeFilter.size() > _eraFilter.size() + 1;
        _activeFilter.erase(0, _eraFilter.size() + (isFollowed ? 1 : 0));
    }
    _eraFilter = newFilter;
    if (!_eraFilter.empty()) _activeFilter = _eraFilter + " " + _activeFilter;
    if (sendEvent) FilterBasedAssetPickerUpdate(false);
}

void AssetPicker::ActiveFilterChanged(std::string newFilter, bool worksInSceneSearch) {
    _activeFilter = std::move(newFilter);
    FilterBasedAssetPickerUpdate(worksInSceneSearch);
}

void AssetPicker::ApplyFilter(const std::string& filter, bool worksInSceneSearch) {
    if (!Utf8::Trim(filter).empty()) ActiveFilterChanged(_activeFilter + " " + filter, worksInSceneSearch);
}

void AssetPicker::RemoveFilter(const std::string& filterToRemove, bool worksInSceneSearch) {
    if (Utf8::Trim(filterToRemove).empty()) return;
    ActiveFilterChanged(FilterText::Replace(_activeFilter, " " + filterToRemove, ""), worksInSceneSearch);
}

void AssetPicker::ReplaceFilterOnLocalize(const std::string& filterToReplace, const std::string& newFilter) {
    if (Utf8::Trim(filterToReplace).empty()) return;
    _activeFilter = FilterText::Replace(_activeFilter, " " + filterToReplace, " " + newFilter);
}

void AssetPicker::SearchFilterChanged(const std::string& newFilter) {
    if (!FilterText::CanFilter()) return;
    // Stored before the update, because listeners to the active filter's event, raised first, may
    // read the search as well.
    _searchFilter = newFilter;
    FilterBasedAssetPickerUpdate(true);
    OnSearchFilterChangedEvent.Raise(_searchFilter, true);
}

void AssetPicker::FilterBasedAssetPickerUpdate(bool worksInSceneSearch) {
    if (!FilterText::CanFilter()) return;
    ShowMatchingTiles();
    SnapToPage(0);
    OnActiveFilterChangedEvent.Raise(_activeFilter, worksInSceneSearch);
}

void AssetPicker::ShowMatchingTiles() {
    const EntityTags::Filter tags = EntityTags::Instance()->FilterToHumanNames(Utf8::Lower(_activeFilter));
    const std::string search = Utf8::Lower(_searchFilter);
    // A tile has to pass both tests; an empty search leaves the decision to the tags.
    const auto matches = [&](const CatalogueTile& tile) {
        return EntityTags::IsValidMatch(tags, tile.Tags()) &&
               (search.empty() || FilterText::Contains(Utf8::Lower(tile.DisplayName()), search));
    };
    const auto show = [&](const auto& tiles) {
        for (const auto& tile : tiles) _customHorizontalBox->SetActivationForIndex(tile->Index, matches(*tile));
    };
    show(_entries);
    show(_multiEntries);
    show(_presetEntries);
    show(_playerPresetEntries);
}

}  // namespace velmora
