/*
 * Searches the catalogue of shared maps and shows the results as tiles, page by page. A change of
 * the search, the display type or the order leads to SearchFilterChanged, which builds a new
 * _query and starts LoadPages, whereas scrolling continues the same _query at its NextPage.
 * RequestPage picks the source for the display type, and FillMapContentAsync replaces or extends
 * _mapEntries. The running request is held in _request, and a new one stops it. Losing the
 * connection drops it and empties the list.
 */
#include "online/browser/OnlineLevelSelectContent.h"

#include <array>

#include "core/assets/MediaDatabases.h"
#include "core/util/RoutineAssistant.h"
#include "core/util/SceneObjectExtension.h"
#include "engine/gui/controls/Dropdown.h"
#include "engine/gui/controls/ScrollBar.h"
#include "engine/gui/controls/TextField.h"
#include "engine/gui/controls/Toggle.h"
#include "online/accounts/AccountManager.h"
#include "online/accounts/PlayFabAuthentication.h"
#include "online/browser/ConnectionManager.h"
#include "online/browser/LevelEntries.h"
#include "online/browser/MapButtons.h"
#include "online/maps/PlayFabUGC.h"
#include "online/maps/PlayFabUGCSearchFilters.h"
#include "ui/UIButton.h"
#include "ui/popups/ProgressBarPopUp.h"
#include "ui/widgets/SelectButton.h"

namespace velmora {
namespace {

using Self = OnlineLevelSelectContent;
using Filters = PlayFabUGCSearchFilters;

/// The share of the progress bar that is full when a page has arrived.
constexpr float FETCHED = 0.2f;

// The array follows the order of the enum's values, so both must change together; at throws for a
// value beyond its end. The value 3, ascending, gives "rating/Count5star asc".
std::string OrderTerm(EOnlineLevelSelectOrderType order, bool isAscending) {
    constexpr std::array KEYS = {"creationDate", "rating/totalCount", "rating/totalCount", "rating/Count5star",
                                 "rating/average"};
    return std::string(KEYS.at(static_cast<std::size_t>(order))) + (isAscending ? " asc" : " desc");
}

std::string FilterTerm(EOnlineLevelSelectSearchType type, const std::string& text) {
    // A search by map name goes through TextSearch instead, and an empty text needs no filter.
    if (text.empty() || type == EOnlineLevelSelectSearchType::MapName) return {};
    return type == EOnlineLevelSelectSearchType::MapID ? Filters::IdFilter(text) : Filters::CreatorNameFilter(text);
}

// The characters are removed, not replaced by spaces: "blue (hard)" becomes "blue hard", but
// "red|green" becomes "redgreen".
std::string WithoutSearchOperators(std::string text) {
    constexpr std::string_view OPERATORS = "^{}()|\\\"'";
    std::erase_if(text, [&](char character) { return OPERATORS.find(character) != std::string_view::npos; });
    return text;
}

}  // namespace

void OnlineLevelSelectContent::Describe(Fields<Self>& fields) {
    fields.Add("_onlineLevelEntry", &Self::_onlineLevelEntry)
        .Add("_searchBar", &Self::_searchBar)
        .Add("_searchTypeDropdown", &Self::_searchTypeDropdown)
        .Add("_selectedSearchType", &Self::_selectedSearchType)
        .Add("_displayTypeDropdown", &Self::_displayTypeDropdown)
        .Add("_selectedDisplayType", &Self::_selectedDisplayType)
        .Add("_orderTypeDropdown", &Self::_orderTypeDropdown)
        .Add("_orderDirection", &Self::_orderDirection)
        .Add("_selectedOrderType", &Self::_selectedOrderType)
        .Add("_scrollbar", &Self::_scrollbar)
        .Add("_scrollLoadThreshold", &Self::_scrollLoadThreshold)
        .Add("_requestMapCount", &Self::_requestMapCount)
        .Add("_playButton", &Self::_playButton)
        .Add("_progressBarRef", &Self::_progressBarRef)
        .Add("_profileImageDatabase", &Self::_profileImageDatabase)
        .Add("_emptyNote", &Self::_emptyNote)
        .Add("_fillOnStart", &Self::_fillOnStart)
        .Add("_platformLimit_PC", &Self::_platformLimit_PC)
        .Add("_platformLimit_PS5", &Self::_platformLimit_PS5)
        .Add("_platformLimit_Switch", &Self::_platformLimit_Switch)
        .Add("_platformLimit_Xbox", &Self::_platformLimit_Xbox);
}

void OnlineLevelSelectContent::OnCreate() {
    // One identifier is claimed for all tiles of this list, and OnDestroy gives it back.
    _entrySelectId = SelectButton::GetNextAvailableIdentifier(true);
}

void OnlineLevelSelectContent::OnStart() {
    if (!_fillOnStart) return;
    BindControls();
    PlayFabAuthentication::OnInitialized.Subscribe(this, &Self::CheckConnection);
    PlayFabAuthentication::OnDisconnect.Subscribe(this, &Self::CheckConnection);
    CheckConnection();
}

void OnlineLevelSelectContent::OnDestroy() {
    // Completes a progress bar that is still up, so that it doesn't outlast the list.
    ProgressBarPopUp::UpdateProgressIfCreated(1);
    SelectButton::ReleaseIdentifierClaim(_entrySelectId);
}

void OnlineLevelSelectContent::BindControls() {
    const auto bind = [this](Dropdown* dropdown, auto selected, auto handler) {
        if (!dropdown) return;
        // Set quietly, since the handlers would each start a search; CheckConnection starts the
        // first one after the binding.
        dropdown->SetValueQuietly(static_cast<int>(selected));
        dropdown->OnValueChanged.Subscribe(this, handler);
    };
    bind(_searchTypeDropdown, _selectedSearchType, &Self::SearchTypeChanged);
    bind(_displayTypeDropdown, _selectedDisplayType, &Self::DisplayTypeChanged);
    bind(_orderTypeDropdown, _selectedOrderType, &Self::OrderTypeChanged);
    if (_orderDirection) _orderDirection->OnValueChanged.Subscribe(this, &Self::SearchAgain);
    if (_playButton) _playButton->OnPressed.Subscribe(this, &Self::PlaySelectedMap);
    if (_scrollbar) _scrollbar->OnValueChanged.Subscribe(this, &Self::CheckIfLoadNeeded);
    if (!_searchBar) return;
    _searchBar->OnSubmitted.Subscribe(this, &Self::SearchFilterChanged);
    _searchBar->OnValueChanged.Subscribe(this, &Self::IsSearchFilterEmpty);
}

void OnlineLevelSelectContent::CheckConnection() {
    const bool isConnected = ConnectionManager::IsConnected();
    for (Control* control : std::initializer_list<Control*>{_searchBar, _searchTypeDropdown, _displayTypeDropdown,
                                                            _orderTypeDropdown, _orderDirection}) {
        if (control) control->SetInteractable(isConnected);
    }
    if (_playButton) _playButton->Object().SetActive(isConnected);
    if (isConnected) return SearchAgain();

    // The list of stored maps takes this one's place.
    DropRequest();
    // An empty _query has no NextPage, so scrolling can't ask for more while offline.
    _query = {};
    CleanMaps();
}

void OnlineLevelSelectContent::SearchTypeChanged(int index) {
    _selectedSearchType = static_cast<EOnlineLevelSelectSearchType>(index);
    SearchAgain();
}

void OnlineLevelSelectContent::DisplayTypeChanged(int index) {
    _selectedDisplayType = static_cast<EOnlineLevelSelectDisplayType>(index);
    // The old tiles go at once here, whereas a new search text or order leaves them until the
    // first new page replaces them.
    CleanMaps();
    SearchAgain();
}

void OnlineLevelSelectContent::OrderTypeChanged(int index) {
    _selectedOrderType = static_cast<EOnlineLevelSelectOrderType>(index);
    SearchAgain();
}

void OnlineLevelSelectContent::IsSearchFilterEmpty(const std::string& newSearch) {
    // Clearing the field searches at once, while other typing waits until it is submitted.
    if (newSearch.empty()) SearchFilterChanged("");
}

void OnlineLevelSelectContent::SearchAgain() {
    SearchFilterChanged(_searchBar ? _searchBar->Value() : "");
}

void OnlineLevelSelectContent::SearchFilterChanged(const std::string& searchTerm) {
    const bool isByName = _selectedSearchType == EOnlineLevelSelectSearchType::MapName;
    // NextPage is left empty, so the search begins at the first page. The player's text goes into
    // TextSearch for a map name and into Filter for an id or a creator.
    _query = {.Count = _requestMapCount,
              .Filter = Filters::WithoutPlatforms(FilterTerm(_selectedSearchType, searchTerm), _platformLimit_PC),
              .OrderBy = OrderTerm(_selectedOrderType, _orderDirection && _orderDirection->IsOn()),
              .TextSearch = isByName ? WithoutSearchOperators(searchTerm) : ""};
    UpdateContent();
}

void OnlineLevelSelectContent::CheckIfLoadNeeded(float value) {
    // A running request blocks this, since UpdateContent would stop it and start over with each
    // movement of the bar. With a threshold of 0.1, a value of 0.05 loads the next page and 0.3
    // does not.
    if (!_request && !_query.NextPage.empty() && value <= _scrollLoadThreshold) UpdateContent();
}

void OnlineLevelSelectContent::UpdateContent() {
    // The earlier routine must end first, or both would add their tiles to the same list.
    _request.Stop();
    // On the shared runner, or a window that hides this one would leave the progress bar standing.
    _request = RoutineAssistant::AssistRoutine(LoadPages());
}

void OnlineLevelSelectContent::DropRequest() {
    // The stopped routine can no longer complete its bar, so that happens here. UpdateContent has
    // no need of it, because LoadPages sets the bar back to 0.
    if (_request) ProgressBarPopUp::UpdateProgressIfCreated(1);
    _request.Stop();
}

Routine OnlineLevelSelectContent::LoadPages() {
    do {
        ProgressBarPopUp::UpdateProgress(0);
        co_await ProgressBarPopUp::Create(_progressBarRef, true);
        MapPage page = co_await RequestPage();
        ProgressBarPopUp::UpdateProgressIfCreated(FETCHED);
        // Kept in _query so that both this loop and a later scroll go on after this page.
        _query.NextPage = page.NextPage;
        // A page without a PreviousPage is a first one and replaces the tiles; others are
        // appended.
        co_await FillMapContentAsync(std::move(page.Maps), !page.PreviousPage.empty());
        // A list that is too short to scroll could never ask for its next page.
    } while (!_query.NextPage.empty() && _scrollbar && _scrollbar->HandleSize() >= 1);
}

Task<MapPage> OnlineLevelSelectContent::RequestPage() const {
    const AccountData& local = AccountManager::Instance()->Local;
    // Played and Cleared read the same list. Following and Uploads pass only player ids, so the
    // text and the order in _query don't reach them. All leaves the switch for the plain search.
    switch (_selectedDisplayType) {
        using enum EOnlineLevelSelectDisplayType;
        case Unplayed: return PlayFabUGC::SearchMapExclude(AccountManager::GetPlayedMapIdsUnsafe(), _query);
        case Played:
        case Cleared: return AccountManager::GetCompletedMaps(_query);
        case Favourites: return AccountManager::GetFavouriteMaps(_query);
        case Downloads: return PlayFabUGC::SearchDownloadedMap(_query);
        case Following: return PlayFabUGC::Instance()->GetMapsForPlayers(local.FollowingPlayFabId);
        case Uploads: return PlayFabUGC::Instance()->GetMapsForPlayers({local.BasicInfo.PlayFabId});
        case All: break;
    }
    return PlayFabUGC::SearchMap(_query);
}

Routine OnlineLevelSelectContent::FillMapContentAsync(std::vector<CatalogItem> maps, bool append) {
    if (!append) CleanMaps();
    // Counted after the cleaning, so the numbers of a first page start at 0.
    const int firstNumber = static_cast<int>(_mapEntries.size());
    const int count = static_cast<int>(maps.size());
    for (int index = 0; index < count; ++index) {
        // A map with more than MOST_OBJECTIVES gets no tile, while one with exactly that many
        // does.
        if (maps[index].DisplayProperties.Objectives > MOST_OBJECTIVES) continue;
        const Ref<SceneObject> tile = co_await Spawn(_onlineLevelEntry, &Object());
        if (!tile) co_return;

        auto* entry = tile->GetComponent<OnlineLevelEntry>();
        entry->Initialize(firstNumber + index, maps[index], _entrySelectId, _profileImageDatabase, !_fillOnStart);
        const Ref<DownloadMap> button = entry->DownloadMapButton();
        button->RequireComponent<SelectButton>()->SelectionChange.Subscribe(this, &Self::UpdateSelectedMap);
        // The first tile is the play button's default. An appended page finds the list filled and
        // leaves the player's choice alone.
        if (_mapEntries.empty()) _selectedDownloadButton = button;
        _mapEntries.emplace_back(entry);
        // The tiles share what FETCHED leaves of the bar: index 5 of 10 gives 0.2 + 0.8 * 0.5 =
        // 0.6, and index 9 gives 0.92. The full value follows after the loop.
        ProgressBarPopUp::UpdateProgressIfCreated(std::lerp(FETCHED, 1.0f, static_cast<float>(index) / count));
    }

    SceneObjectExtension::SetShown(_emptyNote, _mapEntries.empty());
    co_await NextFrame();
    ProgressBarPopUp::UpdateProgressIfCreated(1);
    OnLevelContentReady.Raise(_mapEntries, append);
}

void OnlineLevelSelectContent::CleanMaps() {
    // The selected button belongs to one of the tiles destroyed below, so it is forgotten with
    // them.
    _selectedDownloadButton = nullptr;
    SceneObjectExtension::Disable(_emptyNote);
    // The member is emptied before the first tile is destroyed, so it doesn't hold tiles that are
    // on their way out.
    for (const auto& entry : std::exchange(_mapEntries, {})) entry->Object().Destroy();
}

void OnlineLevelSelectContent::UpdateSelectedMap(SelectButton*, SelectButton* next) {
    // A tile's select button and its DownloadMap sit on the same object, which is how the one
    // leads to the other.
    _selectedDownloadButton = next->GetComponent<DownloadMap>();
}

void OnlineLevelSelectContent::PlaySelectedMap() {
    // Calls DownloadMapData directly, since OnPressed does nothing on a play button.
    if (_selectedDownloadButton) _selectedDownloadButton->DownloadMapData();
}

}  // namespace velmora
