/*
 * Keeps a list of map ids in a text file and answers page requests from it in the way that an
 * online search would. The ids are the list proper; the catalogue items are a cache beside them,
 * filled by AddMap or, when a page needs one, by a search through PlayFabUGC. Init reads the ids
 * before use, and each real change to them asks for a delayed save. GetMaps picks the ids, and
 * SearchMaps turns them into items.
 */
#include "online/maps/OnlineMapDataCollection.h"

#include <algorithm>
#include <system_error>

#include "core/storage/FileAccessAssistant.h"
#include "core/storage/SerializationHelper.h"
#include "core/util/Log.h"
#include "core/util/RoutineAssistant.h"
#include "online/accounts/PlayFabAuthentication.h"
#include "online/maps/PlayFabUGC.h"
#include "online/maps/PlayFabUGCSearchFilters.h"
#include "ui/popups/ProgressBarPopUp.h"

namespace velmora {
namespace {

using namespace SerializationHelper;

using Filters = PlayFabUGCSearchFilters;

/// The rest of the bar is for making the tiles.
constexpr float SHARE_OF_PROGRESS = 0.2f;

std::string Folder() {
    return DataFolder().append(OnlineMapDataCollection::SAVE_DIRECTORY);
}

// The first criterion that is set decides alone: text, then id, then creator. Text and creator
// match any part of the name, with case: "sky" finds "Big sky" but not "Sky".
bool Matches(const CatalogItem& map, const MapQuery& query) {
    if (!query.TextSearch.empty()) return map.Title.find(query.TextSearch) != std::string::npos;
    if (const auto id = Filters::IdIn(query.Filter)) return map.Id == *id;
    const auto name = Filters::CreatorNameIn(query.Filter);
    return !name || map.DisplayProperties.CreatorName.find(*name) != std::string::npos;
}

}  // namespace

void OnlineMapDataCollection::Describe(Fields<OnlineMapDataCollection>& fields) {
    fields.Add("_fileName", &OnlineMapDataCollection::_fileName);
}

void OnlineMapDataCollection::Init() {
    std::optional<std::string> text;
    try {
        text = FileAccessAssistant::Read(Folder(), _fileName);
    } catch (const std::system_error& error) {
        Log::PostLog(ESeverity::Error, "Could not read {0}: {1}", _fileName, error.what());
    }
    // A missing file and a failed read both end here, with the list left empty.
    if (!text) return Log::PostLog(ESeverity::Warning, "Unable to load online map database");

    for (const std::string_view id : SplitVariables(*text)) {
        // WriteMapsFile puts a separator after the last id too, so splitting may yield an empty
        // piece.
        if (!id.empty()) _mapIds.emplace_back(id);
    }
}

void OnlineMapDataCollection::WriteMapsFile() const {
    std::string text;
    for (const std::string& id : _mapIds) text += id + VARIABLE_SEPARATOR;
    try {
        FileAccessAssistant::Write(Folder(), _fileName, text);
    } catch (const std::system_error& error) {
        Log::PostLog(ESeverity::Error, "Could not write {0}: {1}", _fileName, error.what());
    }
}

void OnlineMapDataCollection::AddMap(const CatalogItem& catalogItem) {
    // A map that is already listed keeps its place and its cached item, and causes no save.
    if (catalogItem.Id.empty() || HasMap(catalogItem.Id)) return;
    _mapIds.push_back(catalogItem.Id);
    _maps[catalogItem.Id] = catalogItem;
    StartDelayedSave();
}

void OnlineMapDataCollection::RemoveMap(const std::string& id) {
    if (std::erase(_mapIds, id) == 0) return;
    _maps.erase(id);
    StartDelayedSave();
}

bool OnlineMapDataCollection::HasMap(const std::string& id) const {
    return std::ranges::find(_mapIds, id) != _mapIds.end();
}

void OnlineMapDataCollection::StartDelayedSave() {
    // Changes made while a save is waiting start no second one. The file is written from the list
    // as it stands when the delay ends, so adding three maps within 1.5 seconds costs one write.
    if (!_currentlyWaitingSave) _currentlyWaitingSave = RoutineAssistant::AssistRoutine(PerformDelayedSave(this));
}

Routine OnlineMapDataCollection::PerformDelayedSave(AssetRef<OnlineMapDataCollection> list) {
    co_await Seconds(SAVE_DELAY);
    list->WriteMapsFile();
}

Task<MapPage> OnlineMapDataCollection::GetMaps(MapQuery query) {
    if (!query.TextSearch.empty() || Filters::IdIn(query.Filter) || Filters::CreatorNameIn(query.Filter)) {
        // Looks up the whole list, since titles and creators are known from the items and not from
        // the ids. The result has no page tokens: it is complete.
        MapPage found{.Maps = co_await SearchMaps(_mapIds)};
        std::erase_if(found.Maps, [&](const CatalogItem& map) { return !Matches(map, query); });
        co_return found;
    }

    // A token that is no number, or a negative one, means the first page. With 45 ids, page 2
    // covers 40 to 44 and has no next page; page 5 is clamped to 45 at both ends and comes back
    // empty.
    const int number = std::max(TryParseInt(query.NextPage).value_or(0), 0);
    const std::size_t start = std::min(number * PAGE_SIZE, _mapIds.size());
    const std::size_t end = std::min(start + PAGE_SIZE, _mapIds.size());
    MapPage page;
    if (number > 0) page.PreviousPage = Serialize(number);
    if (end < _mapIds.size()) page.NextPage = Serialize(number + 1);
    page.Maps = co_await SearchMaps({_mapIds.data() + start, _mapIds.data() + end});
    co_return page;
}

// Takes its own copy of the ids, because the list may change while a search is awaited.
Task<std::vector<CatalogItem>> OnlineMapDataCollection::SearchMaps(std::vector<std::string> ids) {
    std::vector<CatalogItem> maps;
    // Once the backend is out of reach, each further search would only wait for its own time-out.
    bool isReachable = true;
    for (std::size_t index = 0; index < ids.size(); ++index) {
        const std::string& id = ids[index];
        if (isReachable && !_maps.contains(id)) {
            MapPage found = co_await PlayFabUGC::SearchMap({.Count = 1, .Filter = Filters::IdFilter(id)});
            if (!found.Maps.empty()) _maps[id] = std::move(found.Maps.front());
            isReachable = PlayFabAuthentication::Instance()->LoggedIn();
            ProgressBarPopUp::UpdateProgressIfCreated(SHARE_OF_PROGRESS * static_cast<float>(index) /
                                                      static_cast<float>(ids.size()));
        }
        // Items that were cached earlier are still returned after the connection is lost. An id
        // without an item is skipped here but stays in the list.
        if (_maps.contains(id)) maps.push_back(_maps.at(id));
    }
    co_return maps;
}

}  // namespace velmora
