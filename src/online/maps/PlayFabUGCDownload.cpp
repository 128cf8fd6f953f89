/*
 * Downloads a shared map and then either plays it or stores it on the device, and plays or deletes
 * stored ones. DownloadMap claims the single transfer, and Download fetches the catalogue item and
 * then its file. To play, the item becomes the active map and ApplyTranslations finishes the work
 * once the level has loaded. To store, the map, its picture and its details are written and the id
 * joins the list of stored maps, which is read from the device on first use.
 */
#include <algorithm>

#include "core/flow/LoadAssistant.h"
#include "core/util/Log.h"
#include "engine/render/Pixels.h"
#include "map/files/MapSerializer.h"
#include "online/accounts/AccountManager.h"
#include "online/accounts/PlayFabAuthentication.h"
#include "online/backend/PlayFabAPICalls.h"
#include "online/backend/PlayFabClient.h"
#include "online/maps/PlayFabUGC.h"
#include "online/maps/StoredMaps.h"
#include "online/translation/MapTranslator.h"
#include "play/camera/CameraController.h"
#include "play/campaign/EraData.h"

namespace velmora {
namespace {

// A picture that can't be fetched or decoded is logged and passed over, so the map is stored
// without it. Others are encoded anew as JPEG, whatever format they came in.
Routine GetItemImage(CatalogItem item) {
    for (const CatalogFile& image : item.Images) {
        const HttpResponse response = co_await PlayFabClient::GetFile(image.Url);
        const std::optional<Pixels> picture = response.Succeeded() ? Pixels::Decode(response.body) : std::nullopt;
        if (picture) {
            StoredMaps::WritePreview(item.Id, picture->EncodeJpeg(StoredMaps::PREVIEW_QUALITY));
        } else {
            Log::PostLog(ESeverity::Warning, "No picture for {0}: {1}", item.Id, response.Outcome());
        }
    }
}

Routine GetItemMapInfo(CatalogItem item) {
    const auto profile = co_await PlayFabAuthentication::GetProfileForId(item.CreatorEntity);
    const std::string creatorName = profile ? profile->DisplayName : "";
    if (creatorName.empty()) Log::PostLog(ESeverity::Warning, "No display name for profile found on {0}", item.Id);
    // Written even if the creator's name is unknown, with that entry left empty. The order is
    // creator, title, number of objectives.
    StoredMaps::WriteInfo(item.Id, {creatorName, item.Title, std::to_string(item.DisplayProperties.Objectives)});
}

}  // namespace

bool PlayFabUGC::DownloadMap(std::string mapId, bool playOnDownloaded) {
    PlayFabUGC* self = Required();
    // A refusal raises no event, so the caller has to go by the return value.
    if (!self || !self->BeginTransfer()) return false;
    self->StartRoutine(self->Download(std::move(mapId), playOnDownloaded));
    return true;
}

Routine PlayFabUGC::Download(std::string mapId, bool playOnDownloaded) {
    // Lets DownloadMap return before OnMapDownloaded can be raised, so a caller may still
    // subscribe after the call.
    co_await NextFrame();
    std::optional<CatalogItem> item = co_await GetMapItemFromId(mapId);
    std::optional<std::string> content;
    if (item) {
        // Whoever waits for this map knows it by the id that was asked for.
        item->Id = mapId;
        content = co_await DownloadMapFromURL(item->Contents.empty() ? "" : item->Contents.front().Url);
    } else {
        Log::PostLog(ESeverity::Info, "Failed to get map, aborting download");
        // Raised here because no file is requested in this case. Otherwise DownloadMapFromURL
        // raises it, for success and failure alike.
        OnMapDownloaded.Raise(false);
    }

    if (content && playOnDownloaded) {
        co_await NextFrame();
        Play(std::move(*item), std::move(*content));
        co_await NextFrame();
    } else if (content) {
        // Runs on its own, so the transfer flag may fall before everything is written.
        // OnMapFileStored marks the end of storing.
        StartRoutine(DownloadMapFiles(std::move(*item), std::move(*content)));
    }
    // Every outcome passes through here. An early return above would leave the flag set and block
    // later transfers.
    _ugcActionInProgress = false;
}

Task<std::optional<CatalogItem>> PlayFabUGC::GetMapItemFromId(std::string mapId) {
    return Reported(PlayFabClient::GetItem(mapId));
}

Task<std::optional<std::string>> PlayFabUGC::DownloadMapFromURL(std::string url) {
    HttpResponse response = co_await PlayFabClient::GetFile(std::move(url));
    if (!response.Succeeded()) {
        Log::PostLog(ESeverity::Error, "An error occurred while downloading the map: {0}", response.Outcome());
        OnMapDownloaded.Raise(false);
        co_return std::nullopt;
    }
    Log::PostLog(ESeverity::Info, "Successfully downloaded map");
    OnMapDownloaded.Raise(true);
    // Moved explicitly, since a member of a local is otherwise copied, and this is the whole map
    // file.
    co_return std::move(response.body);
}

void PlayFabUGC::Play(CatalogItem item, std::string mapContent) {
    // Comes first, because the next line moves the item away.
    _activeMapCreator = AccountManager::GetExternalPartialProfileForEntityId(item.CreatorEntity.Id);
    _activeMap = std::move(item);

    auto& onMapLoaded = MapSerializer::Instance()->OnMapLoaded;
    // If an earlier load never finished, its subscription is still there; removing it keeps
    // ApplyTranslations from running twice.
    onMapLoaded.Unsubscribe(this);
    onMapLoaded.Subscribe(this, &PlayFabUGC::ApplyTranslations);
    EraData::LeaveCampaign();
    LoadAssistant::LoadMap(LoadAssistant::MapContent{std::move(mapContent)}, true, EGameState::OnlinePlayMode);
}

void PlayFabUGC::ApplyTranslations() {
    MapSerializer& maps = *MapSerializer::Instance();
    maps.OnMapLoaded.Unsubscribe(this);
    // Another load may have taken the place of the one that this was meant for.
    if (!_activeMap || LoadAssistant::CurrentlyLoadingGameState() != EGameState::OnlinePlayMode) return;

    const MapProperties& properties = _activeMap->DisplayProperties;
    CameraController::Instance()->SetPosition(Vec2(properties.StartPositionX, properties.StartPositionY));

    maps.OnMapLoadStarted.Unsubscribe(this);
    // The translation belongs to this map, so the start of the next load stops it.
    maps.OnMapLoadStarted.Subscribe(this, &PlayFabUGC::DropTranslation);
    _translation = StartRoutine(MapTranslator::ApplyTranslationsAsync(_activeMap->Id));
}

Routine PlayFabUGC::DownloadMapFiles(CatalogItem item, std::string mapContent) {
    // Without the map file nothing else is worth keeping, so this failure alone ends in false. A
    // missing picture or creator name does not.
    if (!StoredMaps::WriteMap(item.Id, mapContent)) {
        PlayFabAPICalls::ShowUnknownError();
        co_return OnMapFileStored.Raise(false, item.Id);
    }
    co_await GetItemImage(item);
    co_await GetItemMapInfo(item);
    // If the list is first read at this moment, it may already contain the file written above; a
    // map downloaded again is in it too. The check keeps the id from being listed twice.
    if (!PartOfMapDownloads(item.Id)) StoredMapDownloads().push_back(item.Id);
    OnMapFileStored.Raise(true, item.Id);
}

std::vector<std::string>& PlayFabUGC::StoredMapDownloads() {
    if (!_storedMapDownloads) _storedMapDownloads = StoredMaps::ListIds();
    if (_storedMapDownloads) return *_storedMapDownloads;

    Log::PostLog(ESeverity::Warning, "Failed to get all map files in directory {0}",
                 StoredMaps::GetDownloadedMapPath());
    // The empty list is kept, so the directory is not read again and later downloads are added to
    // it.
    return _storedMapDownloads.emplace();
}

bool PlayFabUGC::PartOfMapDownloads(const std::string& id) {
    return std::ranges::count(StoredMapDownloads(), id) > 0;
}

void PlayFabUGC::PlayStoredMap(const std::string& mapId) {
    if (!PartOfMapDownloads(mapId)) return;
    // With no active map, completing or rating the level does nothing, and a late
    // ApplyTranslations returns early.
    _activeMap.reset();
    _activeMapCreator.reset();
    EraData::LeaveCampaign();
    LoadAssistant::LoadMap(StoredMaps::GetDownloadedMapFilePathForId(mapId), true, EGameState::OnlinePlayMode);
}

void PlayFabUGC::DeleteStoredMap(const std::string& mapId) {
    const bool deleted = StoredMaps::Delete(mapId);
    _ugcActionInProgress = false;
    // A map whose files could not be deleted stays listed.
    if (deleted) std::erase(StoredMapDownloads(), mapId);
}

}  // namespace velmora
