/*
 * Fills the tiles that stand for shared maps, from a catalogue item when online or from the device
 * when offline. Both kinds pass through SetMap and ShowPreview for the parts they share. An online
 * tile shows its texts at once, while two routines fetch the picture and the creator
 * independently, so either may arrive first or fail without holding up the other. An offline tile
 * is complete when Initialize returns.
 */
#include "online/browser/LevelEntries.h"

#include "core/assets/MediaDatabases.h"
#include "core/util/Log.h"
#include "core/util/RoutineAssistant.h"
#include "engine/gui/graphics/Image.h"
#include "engine/gui/graphics/Text.h"
#include "engine/render/Pixels.h"
#include "engine/render/Texture.h"
#include "online/accounts/AccountManager.h"
#include "online/backend/PlayFabClient.h"
#include "online/browser/MapButtons.h"
#include "online/maps/StoredMaps.h"
#include "online/profile/ProfileButtons.h"
#include "ui/UIButton.h"
#include "ui/widgets/SelectButton.h"
#include "ui/widgets/SmallButtons.h"

namespace velmora {

void LevelEntry::Describe(Fields<LevelEntry>& fields) {
    fields.Add("_mapEntryNumber", &LevelEntry::_mapEntryNumber)
        .Add("_mapName", &LevelEntry::_mapName)
        .Add("_mapObjectives", &LevelEntry::_mapObjectives)
        .Add("_mapPreview", &LevelEntry::_mapPreview)
        .Add("_creatorName", &LevelEntry::_creatorName)
        .Add("_downloadButton", &LevelEntry::_downloadButton)
        .Add("_downloadStoreButton", &LevelEntry::_downloadStoreButton);
}

// The number comes in counted from 0, so 0 is shown as 1. The play button and the store button get
// the same id, and each looks up for itself whether the map is stored.
void LevelEntry::SetMap(int entryNumber, const std::string& id) {
    _mapEntryNumber->SetText(std::to_string(entryNumber + 1));
    _downloadButton->SetMapId(id);
    _downloadStoreButton->SetMapId(id);
}

void LevelEntry::ShowPreview(std::string_view file) {
    // Another player chose the file, and a page of huge ones would fill the memory.
    constexpr int LARGEST_SIDE = 1024;
    const std::optional<Vec2i> size = Pixels::Measure(file);
    // The size is checked before decoding, so the pixels of an oversized picture are not unpacked.
    // A side of exactly 1024 still passes, while 1025 by 10 is refused and the default picture
    // stays.
    if (!size || std::max(size->x, size->y) > LARGEST_SIDE) return;
    if (auto picture = Pixels::Decode(file)) _mapPreview->SetTexture(Texture::From(std::move(*picture)));
}

void OnlineLevelEntry::Describe(Fields<OnlineLevelEntry>& fields) {
    fields.Inherit<LevelEntry>()
        .Add("_mapId", &OnlineLevelEntry::_mapId)
        .Add("_copyButton", &OnlineLevelEntry::_copyButton)
        .Add("_mapLikes", &OnlineLevelEntry::_mapLikes)
        .Add("_creatorImage", &OnlineLevelEntry::_creatorImage)
        .Add("_profileButton", &OnlineLevelEntry::_profileButton)
        .Add("_favouriteMapButton", &OnlineLevelEntry::_favouriteMapButton)
        .Add("_reportMapButton", &OnlineLevelEntry::_reportMapButton)
        .Add("_completedMap", &OnlineLevelEntry::_completedMap)
        .Add("_unplayedMap", &OnlineLevelEntry::_unplayedMap);
}

void OnlineLevelEntry::Initialize(int entryNumber, const CatalogItem& map, int selectId,
                                  AssetRef<ProfileImageDatabase> profileImages, bool disableProfileOpen) {
    // The list passes the same selectId to each of its tiles, which links their select buttons.
    DownloadMapButton()->RequireComponent<SelectButton>()->SetLinkedIdentifier(selectId);
    SetMap(entryNumber, map.Id);
    _favouriteMapButton->SetMapId(map);
    _reportMapButton->SetMapId(map.Id);
    _copyButton->TextToCopy = map.Id;
    // FetchCreator may later switch this button off but never on, so a profile that is disabled
    // here stays disabled.
    _profileButton->RequireComponent<UIButton>()->SetInteractable(!disableProfileOpen);

    _mapId->SetText(map.Id);
    _mapName->SetText(map.Title);
    _mapLikes->SetText(std::to_string(map.Rating.Count5Star));
    _mapObjectives->SetText(std::to_string(map.DisplayProperties.Objectives));

    // On the shared runner, so that they go on while a profile hides the browser.
    if (!map.Images.empty()) RoutineAssistant::AssistRoutine(FetchPreview(map.Images.front().Url));
    RoutineAssistant::AssistRoutine(FetchCreator(map.CreatorEntity, std::move(profileImages)));

    const bool isCompleted = AccountManager::IsMapCompleted(map.Id);
    _completedMap->SetActive(isCompleted);
    _unplayedMap->SetActive(!isCompleted);
    // Says that the tile is set up, not that the picture and the creator have arrived.
    IsDone = true;
}

// The address is taken by value, since the routine may still run when the caller's catalogue item
// is gone.
Routine OnlineLevelEntry::FetchPreview(std::string url) {
    const HttpResponse response = co_await PlayFabClient::GetFile(std::move(url));
    if (response.Succeeded()) co_return ShowPreview(response.body);
    Log::PostLog(ESeverity::Warning, "PlayFab error: {0}", response.Outcome());
}

Routine OnlineLevelEntry::FetchCreator(EntityKey creator, AssetRef<ProfileImageDatabase> profileImages) {
    const auto account = co_await AccountManager::LoadPartialAccountData(std::move(creator), std::move(profileImages));
    // Without an account there is no profile to open, and the name and the picture stay as they
    // were.
    if (!account) co_return _profileButton->RequireComponent<UIButton>()->SetInteractable(false);

    _creatorName->SetText(account->Name);
    if (account->ProfileImage) _creatorImage->SetSprite(account->ProfileImage);
    _profileButton->SetAccount(*account);
}

void OfflineLevelEntry::Initialize(int entryNumber, const std::string& id) {
    SetMap(entryNumber, id);
    // If the info can't be read, the tile still appears, with the id standing in and the other
    // details blank.
    const StoredMapInfo info = StoredMaps::ReadInfo(id).value_or(StoredMapInfo{"", id, ""});
    _creatorName->SetText(info.creatorName);
    _mapName->SetText(info.title);
    _mapObjectives->SetText(info.objectives);

    if (const auto preview = StoredMaps::ReadPreview(id)) return ShowPreview(*preview);
    Log::PostLog(ESeverity::Error, "Failed Reading image");
}

}  // namespace velmora
