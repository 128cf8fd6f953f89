/*
 * Fetches pages of shared maps from the online catalogue and remembers the ids of loaded maps in
 * order. SearchMap, SearchMapExclude and SearchDownloadedMap put their query into one queue, which
 * a pump works through one search at a time while each caller waits for its own entry. SearchMaps
 * and the calls that get maps by player go around the queue. Whatever passes through Search also
 * updates _loadedMapIds, from which GetNextLevel picks the map after the active one.
 */
#include <algorithm>

#include "core/util/Log.h"
#include "online/accounts/PlayFabAuthentication.h"
#include "online/backend/PlayFabAPICalls.h"
#include "online/backend/PlayFabClient.h"
#include "online/maps/PlayFabUGC.h"
#include "online/maps/PlayFabUGCSearchFilters.h"

namespace velmora {
namespace {

void Append(std::vector<CatalogItem>& maps, std::vector<CatalogItem> more) {
    std::ranges::move(more, std::back_inserter(maps));
}

// Logs in before each request, so callers need not have done it. An empty optional stands for a
// failed request, which callers keep apart from a page without maps.
Task<std::optional<MapPage>> RequestPage(MapQuery query) {
    co_await PlayFabAuthentication::Instance()->CustomIdLogin();
    std::optional<MapPage> page = co_await Reported(PlayFabClient::SearchItems(query));
    if (!page) Log::PostLog(ESeverity::Warning, "Requesting maps failed");
    // A page that names itself as the next would be asked for without end.
    if (page && page->NextPage == query.NextPage) page->NextPage.clear();
    co_return page;
}

}  // namespace

Task<MapPage> PlayFabUGC::SearchMap(MapQuery query) {
    return Enqueue({.Query = std::move(query)});
}

Task<MapPage> PlayFabUGC::SearchMapExclude(std::vector<std::string> excludeMapIds, MapQuery query) {
    return Enqueue({.Query = std::move(query), .Exclude = true, .ExcludeMapIds = std::move(excludeMapIds)});
}

Task<MapPage> PlayFabUGC::SearchDownloadedMap(MapQuery query) {
    if (!Required()) co_return {};
    std::vector<std::string> ids = _instance->StoredMapDownloads();
    // One query asks for at most Count ids: with 50 stored maps and a Count of 20, only the first
    // 20 are looked up.
    if (std::ssize(ids) > query.Count) ids.resize(query.Count);
    if (ids.empty()) co_return {.PreviousPage = query.NextPage};

    query.Filter = PlayFabUGCSearchFilters::AnyIdFilter(ids);
    co_return co_await SearchMap(std::move(query));
}

Task<MapPage> PlayFabUGC::Enqueue(SearchQueueEntry search) {
    PlayFabUGC* self = Required();
    if (!self) co_return {};

    // The pump and the waiting caller share the entry, because the pump takes it off the queue
    // before its result is there.
    const auto entry = std::make_shared<SearchQueueEntry>(std::move(search));
    self->_searchQueue.push_back(entry);
    if (!self->_searchPump) self->_searchPump = self->StartRoutine(self->PumpSearchQueue());
    co_await Until([&] { return entry->Process == EProcessStatus::Ending; });
    co_return std::move(entry->Result);
}

Routine PlayFabUGC::PumpSearchQueue() {
    while (!_searchQueue.empty()) {
        const std::shared_ptr<SearchQueueEntry> entry = std::move(_searchQueue.front());
        _searchQueue.pop_front();
        auto search = entry->Exclude ? SearchExcluding(entry->Query, entry->ExcludeMapIds) : Search(entry->Query);
        entry->Result = co_await search;
        // Set after the result, since Enqueue moves the result out once it sees this status.
        entry->Process = EProcessStatus::Ending;
    }
}

Task<MapPage> PlayFabUGC::Search(MapQuery query, std::vector<std::string> excludeMapIds) {
    std::optional<MapPage> page = co_await RequestPage(query);
    // A failure looks like a last page without maps, because NextPage stays empty. That also ends
    // the loop in SearchExcluding.
    if (!page) co_return {.PreviousPage = query.NextPage};

    std::erase_if(page->Maps, [&](const CatalogItem& map) { return std::ranges::count(excludeMapIds, map.Id) > 0; });
    // A query without a page token starts a new list, and later pages add to it. Excluded maps are
    // already erased here, so GetNextLevel cannot offer them.
    if (query.NextPage.empty()) _loadedMapIds.clear();
    for (const CatalogItem& map : page->Maps) _loadedMapIds.push_back(map.Id);
    co_return std::move(*page);
}

// Asks for further pages until enough maps are left after the exclusion or no page follows. Pages
// are kept whole, so more than Count maps can come back: with a Count of 10, pages that leave 7
// and 9 maps give 16.
Task<MapPage> PlayFabUGC::SearchExcluding(MapQuery query, std::vector<std::string> excludeMapIds) {
    MapPage kept{.PreviousPage = query.NextPage};
    do {
        MapPage page = co_await Search(query, excludeMapIds);
        Append(kept.Maps, std::move(page.Maps));
        kept.NextPage = query.NextPage = page.NextPage;
    } while (std::ssize(kept.Maps) < query.Count && !kept.NextPage.empty());
    co_return kept;
}

// Unlike Search, this leaves _loadedMapIds alone.
Task<std::optional<MapPage>> PlayFabUGC::SearchMaps(MapQuery query) {
    const std::optional<MapPage> page = co_await RequestPage(query);
    if (!page) co_return page;

    if (page->Maps.empty()) {
        Log::PostLog(ESeverity::Info, "Retrieved 0 maps for filter: {0}", query.Filter);
    } else {
        Log::PostLog(ESeverity::Info, "Found {0} maps", page->Maps.size());
    }
    for (const CatalogItem& map : page->Maps) {
        Log::PostLog(ESeverity::Info, "{0} by {1}, rated {2}", map.Title, map.CreatorEntity.Id, map.Rating.Average);
    }
    if (!page->NextPage.empty()) Log::PostLog(ESeverity::Info, "Our search contains multiple pages");
    co_return page;
}

Task<std::vector<CatalogItem>> PlayFabUGC::GetMapsForPlayer() {
    // Only a result with maps is remembered. A player without maps is asked for again on each
    // call.
    if (_mapsByPlayer.empty()) {
        const EntityKey player = co_await PlayFabAuthentication::Instance()->GetAccountEntityKey();
        _mapsByPlayer = co_await GetMapsForPlayer(player.Id);
    }
    co_return _mapsByPlayer;
}

Task<std::vector<CatalogItem>> PlayFabUGC::GetMapsForPlayer(std::string entityId) {
    const MapQuery query{.Count = MAX_PLAYER_PUBLISHED_MAPS, .Filter = PlayFabUGCSearchFilters::PlayerFilter(entityId)};
    co_return (co_await Search(query)).Maps;
}

Task<MapPage> PlayFabUGC::GetMapsForPlayers(std::vector<std::string> playfabIds) {
    MapPage all;
    for (const std::string& playfabId : playfabIds) {
        const auto info = co_await PlayFabAuthentication::Instance()->RequestAccountInfo(playfabId);
        if (info) Append(all.Maps, co_await GetMapsForPlayer(info->TitlePlayerAccount.Id));
    }
    co_return all;
}

// With a, b and c loaded, an active a gives b, an active c gives an empty string, and an active
// map outside the list gives a.
std::string PlayFabUGC::GetNextLevel() const {
    if (!_activeMap) return {};
    const auto active = std::ranges::find(_loadedMapIds, _activeMap->Id);
    const auto next = active == _loadedMapIds.end() ? _loadedMapIds.begin() : std::next(active);
    return next == _loadedMapIds.end() ? "" : *next;
}

}  // namespace velmora
