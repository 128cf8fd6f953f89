/*
 * Builds the strip of catalogue tiles and turns its scroll position into pages. On start in the
 * editor, Fill makes tiles from the EntityDataCollection and Listen then subscribes to changes in
 * layout, scrolling, player presets, search text and input. Each kind of tile has its own list,
 * but all are registered with one CustomHorizontalBox, whose index they carry. Paging runs both
 * ways: SnapToPage turns a page into a scroll position, and RecalculatePages derives the page from
 * wherever the strip stands.
 */
#include "editor/panels/catalogue/AssetPicker.h"

#include "core/flow/LoadAssistant.h"
#include "core/util/Log.h"
#include "core/util/SceneObjectExtension.h"
#include "editor/panels/catalogue/AssetPickerEntry.h"
#include "editor/panels/catalogue/AssetPickerMultiEntry.h"
#include "editor/panels/catalogue/AssetPickerPresetEntry.h"
#include "engine/gui/controls/ScrollView.h"
#include "engine/gui/controls/TextField.h"
#include "engine/gui/events/GuiSelection.h"
#include "engine/gui/graphics/Text.h"
#include "input/InputManager.h"
#include "ui/text/TextHelpers.h"
#include "ui/widgets/CustomHorizontalBox.h"

namespace velmora {

void AssetPicker::Describe(Fields<AssetPicker>& fields) {
    fields.Add("_searchBar", &AssetPicker::_searchBar)
        .Add("_pageText", &AssetPicker::_pageText)
        .Add("_assetPickerEntry", &AssetPicker::_assetPickerEntry)
        .Add("_assetPickerMultiEntry", &AssetPicker::_assetPickerMultiEntry)
        .Add("_assetPickerPresetEntry", &AssetPicker::_assetPickerPresetEntry)
        .Add("_assetPickerPlayerPresetEntry", &AssetPicker::_assetPickerPlayerPresetEntry)
        .Add("_assetNameBox", &AssetPicker::_assetNameBox)
        .Add("_scrollRect", &AssetPicker::_scrollRect)
        .Add("_defaultSidePadding", &AssetPicker::_defaultSidePadding)
        .Operation("NextPage", &AssetPicker::NextPage)
        .Operation("PreviousPage", &AssetPicker::PreviousPage);
}

void AssetPicker::NextPage() {
    // Pages count from 0, so with 3 pages the last step is from 1 to 2. Until the first
    // recalculation there is one page, so nothing snaps while _pageSize is still 0.
    if (_currentPage < _currentPageCount - 1) SnapToPage(_currentPage + 1);
}

void AssetPicker::PreviousPage() {
    if (_currentPage > 0) SnapToPage(_currentPage - 1);
}

void AssetPicker::OnStart() {
    // Fetched before Fill, since every tile is registered with it.
    _customHorizontalBox = RequireComponent<CustomHorizontalBox>();
    if (LoadAssistant::CurrentlyLoadingGameState() == EGameState::Architect) {
        // Fill covers the player presets that already exist, and Listen the ones added later.
        Fill();
        Listen();
    }
    OnAssetPickerLoadFinished.Raise();
}

void AssetPicker::Fill() {
    const EntityDataCollection& collection = *EntityDataCollection::Instance();
    _entries.reserve(collection.EntityData.size());
    for (const AssetRef<EntityData>& data : collection.EntityData) {
        if (!data) {
            Log::PostLog(ESeverity::Warning, "There's a null object in the EntityData Collection!");
        } else {
            data->LinkedPresets.empty() ? MakeUIElement(data) : MakeMultiUIElement(data);
        }
    }
    // These come after the entity data, whose multi tiles note the presets they contain; those are
    // skipped here. Player presets are not checked against that list.
    for (const Preset& preset : collection.PresetEntityData) MakePresetUIElement(preset);
    for (const Preset& preset : collection.PresetEntityDataRuntime) MakePlayerPresetUIElement(preset);
}

void AssetPicker::Listen() {
    _customHorizontalBox->OnRegenerate.Subscribe(this, &AssetPicker::RecalculatePages);
    _scrollRect->OnValueChanged.Subscribe(this, &AssetPicker::RecalculatePages);
    EntityDataCollection::Instance()->OnPresetDataAdded.Subscribe(this, &AssetPicker::MakePlayerPresetUIElement);
    EntityDataCollection::Instance()->OnPresetDataRemoved.Subscribe(this, &AssetPicker::RemovePlayerPresetUIElement);
    if (_searchBar) {
        _searchBar->OnValueChanged.Subscribe(this, &AssetPicker::SearchFilterChanged);
        // The editor's shortcuts are off for as long as the field is selected.
        _searchBar->OnSubmitted.Subscribe(this, [] { GuiSelection::Set(nullptr); });
    }
    if (const auto input = InputManager::Instance()) {
        input->OnNextPagePerformed.Subscribe(this, &AssetPicker::NextPage);
        input->OnPreviousPagePerformed.Subscribe(this, &AssetPicker::PreviousPage);
    }
}

template <class Tile>
Tile* AssetPicker::MakeTile(const AssetRef<Template>& source, const AssetRef<EntityData>& data) {
    auto* tile = source->Instantiate(&Object())->template GetComponent<Tile>();
    // Keeps what follows the last slash: "Props/Chair" becomes "Chair". Without a slash, rfind
    // returns npos, and adding 1 wraps to 0, which keeps the whole name.
    tile->Object().SetName(data->EntityName.Name().substr(data->EntityName.Name().rfind('/') + 1));
    // A tile that cannot be linked is destroyed before it is registered, so callers must expect
    // null.
    if (tile->LinkEntityData(data)) return tile;
    tile->Object().Destroy();
    return nullptr;
}

void AssetPicker::Register(CatalogueTile& tile, float horizontalOffset) {
    tile.AssetPicker = this;
    tile.Index = _customHorizontalBox->Register(&tile.Object(), horizontalOffset, true);
}

void AssetPicker::MakeUIElement(const AssetRef<EntityData>& data) {
    if (auto* tile = MakeTile<AssetPickerEntry>(_assetPickerEntry, data)) Register(*_entries.emplace_back(tile));
}

void AssetPicker::MakeMultiUIElement(const AssetRef<EntityData>& data) {
    auto* tile = MakeTile<AssetPickerMultiEntry>(_assetPickerMultiEntry, data);
    if (!tile) return;
    // Noted only once the tile exists: if linking failed, its presets still get tiles of their
    // own.
    for (const std::string& name : data->LinkedPresets) _alreadyGeneratedPresetEntries.Add(name);
    tile->SpawnChildren(_assetPickerPresetEntry);
    Register(*_multiEntries.emplace_back(tile), -AssetPickerMultiEntry::BASE_HALFWIDTH);
}

AssetPickerPresetEntry* AssetPicker::MakePresetTile(const AssetRef<Template>& source, const Preset& preset) {
    auto* tile = source->Instantiate(&Object())->GetComponent<AssetPickerPresetEntry>();
    tile->LinkEntityData(preset);
    Register(*tile);
    return tile;
}

void AssetPicker::MakePresetUIElement(const Preset& preset) {
    if (_alreadyGeneratedPresetEntries.Contains(preset->PresetName)) return;
    _presetEntries.emplace_back(MakePresetTile(_assetPickerPresetEntry, preset));
}

void AssetPicker::MakePlayerPresetUIElement(Preset preset) {
    _playerPresetEntries.emplace_back(MakePresetTile(_assetPickerPlayerPresetEntry, preset));
}

void AssetPicker::RemovePlayerPresetUIElement(Preset preset) {
    const auto found = std::ranges::find_if(_playerPresetEntries,
                                            [&](const auto& tile) { return tile->LinkedPresetEntityData == preset; });
    if (found == _playerPresetEntries.end()) {
        return Log::PostLog(ESeverity::Warning, "Tried to remove preset UI element but entity data was not found!");
    }
    // Taken out of the box while the object still exists, and erased from the list last, as found
    // refers into it.
    _customHorizontalBox->Deregister(&(*found)->Object());
    SceneObjectExtension::Destroy(&(*found)->Object());
    _playerPresetEntries.erase(found);
    // Indices behind the removed tile shift. Fill makes the player presets last and later ones
    // follow them, so only their tiles need a fresh index.
    for (const auto& tile : _playerPresetEntries) tile->Index = _customHorizontalBox->GetIndexFor(&tile->Object());
}

void AssetPicker::RecalculatePages() {
    const float shownWidth = _scrollRect->Viewport().Size().x;
    // The lower bound of 1 keeps the divisions below valid when the viewport is narrower than the
    // padding.
    _pageSize = std::max(shownWidth - _defaultSidePadding, 1.0f);
    // A stray fraction of a unit is not another page.
    constexpr float STRAY = 1;
    // With 1000 shown and a padding of 100, a page is 900. Content of 2800 leaves a travel of
    // 1800, and 1799 / 900 rounds up to 2, giving 3 pages. Content narrower than the viewport
    // gives a negative travel and one page.
    const float travel = _scrollRect->Content().Size().x - shownWidth;
    _currentPageCount = 1 + std::max(static_cast<int>(std::ceil((travel - STRAY) / _pageSize)), 0);
    // The page shown is the last one whose start has been reached, and at the end of the strip the last page.
    const float scrolled = -_scrollRect->Content().AnchoredPosition().x;
    const int reached = static_cast<int>(std::floor((scrolled + STRAY) / _pageSize));
    // The last page may start beyond the end of the strip. With a travel of 1500 and pages of 900
    // there are 3 pages, yet at the far end 1501 / 900 only reaches index 1; the first test makes
    // it 2.
    _currentPage = scrolled >= travel - STRAY ? _currentPageCount - 1 : std::clamp(reached, 0, _currentPageCount - 1);
    _pageText->SetText(fmt::format("{0} / {1}", _currentPage + 1, _currentPageCount));
}

void AssetPicker::SnapToPage(int page) {
    const float travel = _scrollRect->Content().Size().x - _scrollRect->Viewport().Size().x;
    _scrollRect->StopMoving();
    // The position is a share of the travel: for 1500 and pages of 900, page 1 lands at 0.6, while
    // page 2 would be 1.2 and is clamped to the end. Without any travel the division is avoided.
    _scrollRect->SetNormalisedPosition(EAxis::Horizontal, travel > 0 ? Clamp01(page * _pageSize / travel) : 0);
    // Updates _currentPage and the page text, which are not set here directly.
    RecalculatePages();
}

}  // namespace velmora
