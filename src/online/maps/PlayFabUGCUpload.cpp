/*
 * Publishes the open map to the online catalogue, as a new item or as an update of one that is
 * already there. UploadMap claims the transfer and starts Upload, which keeps the loading screen
 * open around Publish and hands the outcome to the callback. Publish reads the saved map, captures
 * a thumbnail, asks for two upload addresses, sends both files and only then creates or updates
 * the draft item. A failure at a step that Publish depends on ends it with false.
 */
#include <algorithm>

#include "core/flow/LoadingScreen.h"
#include "core/util/Log.h"
#include "engine/platform/Files.h"
#include "engine/render/Camera.h"
#include "engine/render/Pixels.h"
#include "engine/text/Utf8.h"
#include "map/files/CurrentMapData.h"
#include "map/files/MapSerializer.h"
#include "online/accounts/AccountManager.h"
#include "online/accounts/PlayFabAuthentication.h"
#include "online/backend/PlayFabAPICalls.h"
#include "online/backend/PlayFabClient.h"
#include "online/maps/PlayFabUGC.h"
#include "online/maps/StoredMaps.h"
#include "play/camera/CameraController.h"
#include "play/objectives/Objectives.h"

namespace velmora {
namespace {

constexpr Vec2i THUMBNAIL_SIZE{350, 197};

// Only spaces are replaced, so My Map becomes My_Map plus the extension. This name is for the
// upload; ReadSavedMap needs the unchanged map name to find the file on the device.
std::string CreateValidFileName(std::string mapName, std::string_view extension) {
    std::ranges::replace(mapName, ' ', '_');
    return mapName.append(extension);
}

std::string CreateThumbnail() {
    // Drawn larger and then reduced, since thin outlines break up at this size.
    constexpr int OVERSAMPLING = 3;
    // A thumbnail of 350 by 197 is captured at 1050 by 591.
    const Pixels view = CameraController::MainCamera()->Capture(THUMBNAIL_SIZE * OVERSAMPLING);
    return view.Resized(THUMBNAIL_SIZE).EncodeJpeg(StoredMaps::PREVIEW_QUALITY);
}

// Reads the map as it was last saved, so later changes to the open map are not in these bytes.
std::optional<std::string> ReadSavedMap(const std::string& mapName) {
    const std::string path =
        MapSerializer::GetFolderPath(false, "", false).append(mapName).append(MapSerializer::FILE_EXTENSION);
    Log::PostLog(ESeverity::Info, "Path: {0}", path);
    return ReadFile(path);
}

Task<bool> UploadFile(UploadUrlMetadata target, std::string contentType, std::string bytes) {
    const HttpResponse response = co_await PlayFabClient::PutFile(target.Url, std::move(contentType), std::move(bytes));
    Log::PostLog(ESeverity::Info, "Upload ended with result: {0}", response.Outcome());
    co_return response.Succeeded();
}

// Reads the open map and the main camera at the moment of the call, which comes after both files
// were sent. The creator name is lowered just as CreatorNameFilter lowers the name it searches
// for, so that the two can match.
MapProperties PropertiesOfOpenMap(std::string_view creatorName) {
    const Vec3 start = CameraController::MainCamera()->Position();
    MapProperties properties;
    properties.Objectives = static_cast<int>(Objectives::ObjectiveList().size());
    properties.CreatorName = Utf8::Lower(creatorName);
    // The cast drops the fraction: 12.9 becomes 12 and -3.7 becomes -3.
    properties.StartPositionX = static_cast<int>(start.x);
    properties.StartPositionY = static_cast<int>(start.y);
    properties.Objects = CurrentMapData::ObjectCount();
    return properties;
}

Task<bool> CreateDraftItem(CatalogFile map, CatalogFile thumbnail, bool hasProfanity) {
    CatalogItem item;
    item.DisplayProperties = PropertiesOfOpenMap(co_await PlayFabAuthentication::Instance()->GetAccountName());
    item.Title = CurrentMapData::MapName();
    item.Images = {std::move(thumbnail)};
    item.Contents = {std::move(map)};
    if (hasProfanity) item.Tags = {"profanity"};

    const std::optional<CatalogItem> created = co_await Reported(PlayFabClient::CreateDraftItem(item));
    if (!created) co_return false;
    // The id comes from the created item, so nothing is recorded locally until the server has
    // answered. It is set before the map is saved, so the save runs with the new id in place.
    AccountManager::AddPublishedMap(*created);
    CurrentMapData::SetPublishId(created->Id);
    MapSerializer::Instance()->SerializeMap(false, false);
    co_return true;
}

Task<bool> UpdateDraftItem(std::string originalMapId, CatalogFile map) {
    // The update is built on the current draft, so the draft has to be fetched first. If that
    // fails, no update is sent.
    const std::optional<Reply> draft = co_await Reported(PlayFabClient::GetDraftItem(originalMapId));
    if (!draft) co_return false;
    if (!co_await Reported(PlayFabClient::UpdateDraftItem(*draft, map))) co_return false;
    Log::PostLog(ESeverity::Info, "Update map was successful");
    co_return true;
}

// Returns false so that a caller can log the failure, show the error and end in a single
// statement.
bool FailUpload(const std::string& fileName) {
    Log::PostLog(ESeverity::Warning, "Upload of file {0} failed. Stopping upload", fileName);
    PlayFabAPICalls::ShowUnknownError();
    return false;
}

Task<bool> Publish(std::string mapName, bool hasProfanity, bool update) {
    const std::string fileName = CreateValidFileName(mapName, MapSerializer::FILE_EXTENSION);
    const std::string imageName = CreateValidFileName(mapName, StoredMaps::PREVIEW_IMAGE_EXTENSION);
    // The file is read before any request is made, so a map that cannot be read ends the upload
    // before addresses are created.
    std::optional<std::string> mapBytes = ReadSavedMap(mapName);
    if (!mapBytes) co_return FailUpload(fileName);
    std::string thumbnail = CreateThumbnail();

    const auto urls = co_await Reported(PlayFabClient::CreateUploadUrls({fileName, imageName}));
    if (!urls) {
        Log::PostLog(ESeverity::Warning, "Creation of url failed, no upload will happen");
        co_return false;
    }
    // The addresses are told apart by position, in the order in which the names were passed: map
    // first, thumbnail second. With a single entry, front and back would be the same address and
    // both files would go there.
    if (urls->size() != 2) co_return FailUpload(fileName);
    const UploadUrlMetadata& map = urls->front();
    const UploadUrlMetadata& image = urls->back();
    // The address is logged without its query part. If it has no question mark, find returns npos
    // and substr keeps the whole text.
    Log::PostLog(ESeverity::Info, "ID: {0}, URL: {1}, FileName: {2}", map.Id, map.Url.substr(0, map.Url.find('?')),
                 map.FileName);

    LoadingScreen::SetLoadingProgressInfo(Term("Upload file"));
    // The thumbnail goes up even when the map did not, and only then does either failure end the upload.
    const bool mapSent = co_await UploadFile(map, "text/plain", std::move(*mapBytes));
    const bool thumbnailSent = co_await UploadFile(image, "image/jpeg", std::move(thumbnail));
    if (!mapSent || !thumbnailSent) co_return FailUpload(map.FileName);

    LoadingScreen::SetLoadingProgressInfo(Term("Create UGC item"));
    // The item refers to its files by id and address, so this step has to follow the uploads.
    auto draft = update ? UpdateDraftItem(CurrentMapData::Instance().GetPublishedId(), {map.Id, map.Url})
                        : CreateDraftItem({map.Id, map.Url}, {image.Id, image.Url}, hasProfanity);
    if (co_await draft) co_return true;
    if (update) {
        Log::PostLog(ESeverity::Warning, "Updating of draft item {0} failed.", fileName);
    } else {
        Log::PostLog(ESeverity::Warning, "Creating of draft item {0} failed.", fileName);
    }
    co_return false;
}

}  // namespace

void PlayFabUGC::UploadMap(std::string filename, bool hasProfanity, bool update, std::function<void(bool)> callback) {
    PlayFabUGC* self = Required();
    // In both cases the callback is not called, so a caller cannot count on hearing back.
    if (!self || !self->BeginTransfer()) return;
    self->StartRoutine(self->Upload(std::move(filename), hasProfanity, update, std::move(callback)));
}

Routine PlayFabUGC::Upload(std::string filename, bool hasProfanity, bool update, std::function<void(bool)> callback) {
    LoadingScreen::Open(Term("URL generation"), true);
    const bool succeeded = co_await Publish(std::move(filename), hasProfanity, update);
    // Cleared before the callback, which therefore already finds the transfer over. The loading
    // screen is still open at that point and closes once the callback returns.
    _ugcActionInProgress = false;
    if (callback) callback(succeeded);
    LoadingScreen::Close();
}

}  // namespace velmora
