/*
 * Connects a tile's buttons to the download, favourite and report functions. DownloadMap has two
 * modes, chosen by _playOnFinished: a play button acts when pressed while selected, and a store
 * button acts on a press, keeping the map or deleting it. A download disables its button;
 * OnMapDownloaded enables it again after a failure, and OnMapFileStored does so for a store button
 * once storing has ended.
 */
#include "online/browser/MapButtons.h"

#include "core/util/Log.h"
#include "engine/gui/controls/Toggle.h"
#include "online/accounts/AccountManager.h"
#include "online/maps/PlayFabUGC.h"
#include "ui/UIButton.h"
#include "ui/tooltips/UITooltipAttachment.h"
#include "ui/widgets/LookChangers.h"
#include "ui/widgets/SelectButton.h"

namespace velmora {

void DownloadMap::Describe(Fields<DownloadMap>& fields) {
    fields.Add("_playOnFinished", &DownloadMap::_playOnFinished)
        .Add("_swapImage", &DownloadMap::_swapImage)
        .Add("_swapTooltip", &DownloadMap::_swapTooltip);
}

void DownloadMap::SetMapId(std::string mapId) {
    _mapId = std::move(mapId);
    if (_playOnFinished) {
        RequireComponent<SelectButton>()->OnPressedWhileSelected.Subscribe(this, &DownloadMap::DownloadMapData);
    } else {
        // For good, since another tile may show the same map, or have begun to store it before this one was made.
        PlayFabUGC::OnMapFileStored.Subscribe(this, &DownloadMap::OnMapFileStored);
    }
    ShowWhetherStored();
}

// A play button ignores the plain press, as its action hangs on OnPressedWhileSelected instead.
void DownloadMap::OnPressed() {
    if (!_playOnFinished) DownloadMapData();
}

void DownloadMap::DownloadMapData() {
    if (_mapId.empty()) return Log::PostLog(ESeverity::Error, "Map Id is empty on the download button");

    PlayFabUGC& maps = *PlayFabUGC::Instance();
    // A map that isn't on the device is fetched in either mode; only a stored one gets as far as
    // being played or deleted.
    if (!maps.PartOfMapDownloads(_mapId)) return Download();
    if (_playOnFinished) {
        Log::PostLog(ESeverity::Info, "Loading downloaded map");
        return maps.PlayStoredMap(_mapId);
    }
    Log::PostLog(ESeverity::Info, "Deleting downloaded map file");
    maps.DeleteStoredMap(_mapId);
    ShowWhetherStored();
    OnDelete.Raise();
}

void DownloadMap::Download() {
    Log::PostLog(ESeverity::Info, "Downloading map and {0}",
                 _playOnFinished ? "playing immediately" : "saving for later");
    // If no download began, the button stays usable and no event is awaited.
    if (!PlayFabUGC::DownloadMap(_mapId, _playOnFinished)) return;
    PlayFabUGC::OnMapDownloaded.Subscribe(this, &DownloadMap::OnMapDownloaded);
    OwnButton().SetInteractable(false);
}

void DownloadMap::OnMapDownloaded(bool succeeded) {
    PlayFabUGC::OnMapDownloaded.Unsubscribe(this);
    // After a success the button stays disabled: a store button still waits for OnMapFileStored,
    // and a play button's map is about to start.
    if (!succeeded) OwnButton().SetInteractable(true);
}

void DownloadMap::OnMapFileStored(bool succeeded, const std::string& mapId) {
    // The event reaches the store buttons of all tiles, so each has to pick out its own map.
    if (mapId != _mapId) return;
    OwnButton().SetInteractable(true);
    if (succeeded) ShowWhetherStored();
}

void DownloadMap::ShowWhetherStored() {
    const bool isStored = PlayFabUGC::Instance()->PartOfMapDownloads(_mapId);
    if (_swapImage) _swapImage->SwapIcon(isStored);
    if (_swapTooltip) _swapTooltip->SwapMessage(isStored);
}

void FavouriteMapButton::SetMapId(CatalogItem map) {
    _map = std::move(map);
    auto* toggle = RequireComponent<Toggle>();
    // Set quietly and before subscribing, so that showing the current state doesn't write it back
    // to the favourites.
    toggle->SetOnQuietly(AccountManager::IsFavouriteMap(_map.Id));
    toggle->OnValueChanged.Subscribe(this, &FavouriteMapButton::SetFavourite);
}

void FavouriteMapButton::SetFavourite(bool isFavourite) {
    isFavourite ? AccountManager::AddFavouriteMap(_map) : AccountManager::RemoveFavouriteMap(_map.Id);
}

void ReportMap::OnLeftButtonPressed() {
    PlayFabUGC::ReportMap(_mapId, "empty reason");
}

}  // namespace velmora
