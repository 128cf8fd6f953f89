#pragma once

#include <string>

#include "online/backend/CatalogItem.h"
#include "ui/ButtonAction.h"
#include "ui/popups/CreateTwoOptionPopUpButton.h"

namespace velmora {

class SwapImage;
class SwapToolTipMessage;

/// A tile's play button, whose first press selects it and whose second plays the map; or else its store button, which
/// keeps the map on the device or deletes it from there.
class DownloadMap final : public ButtonAction {
public:
    using OnDeleteDownloadedMap = Event<>;

    static void Describe(Fields<DownloadMap>& fields);

    void SetMapId(std::string mapId);
    void OnPressed() override;
    void DownloadMapData();

    OnDeleteDownloadedMap OnDelete;

private:
    void Download();
    void OnMapDownloaded(bool succeeded);
    void OnMapFileStored(bool succeeded, const std::string& mapId);
    void ShowWhetherStored();

    bool _playOnFinished = true;
    std::string _mapId;
    Ref<SwapImage> _swapImage;
    Ref<SwapToolTipMessage> _swapTooltip;
};

/// Keeps a map among the favourites while the toggle on its object is on.
class FavouriteMapButton final : public Component {
public:
    void SetMapId(CatalogItem map);

private:
    void SetFavourite(bool isFavourite);

    CatalogItem _map;
};

/// Reports a map as offensive, if the player confirms that.
class ReportMap final : public CreateTwoOptionPopUpButton {
public:
    void SetMapId(std::string mapId) { _mapId = std::move(mapId); }
    void OnLeftButtonPressed() override;

private:
    std::string _mapId;
};

}  // namespace velmora
