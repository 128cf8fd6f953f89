#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "online/backend/CatalogItem.h"

namespace velmora {

inline namespace engine {
class Image;
class Text;
}  // namespace engine

class CopyTextToClipboardButton;
class DownloadMap;
class FavouriteMapButton;
class ProfileImageDatabase;
class ReportMap;
class ShowProfileButton;

/// What the tiles of shared maps have in common.
class LevelEntry : public Component {
public:
    static void Describe(Fields<LevelEntry>& fields);

    /// The one that plays the map.
    Ref<DownloadMap> DownloadMapButton() const { return _downloadButton; }

protected:
    /// The tile shows its number counted from 1.
    void SetMap(int entryNumber, const std::string& id);
    /// A file that is no picture leaves the default one.
    void ShowPreview(std::string_view file);

    Ref<Text> _mapName;
    Ref<Text> _mapObjectives;
    Ref<Text> _creatorName;

private:
    Ref<Text> _mapEntryNumber;
    Ref<Image> _mapPreview;
    Ref<DownloadMap> _downloadButton;
    Ref<DownloadMap> _downloadStoreButton;
};

/// The tile of a map in the catalogue.
class OnlineLevelEntry final : public LevelEntry {
public:
    static void Describe(Fields<OnlineLevelEntry>& fields);

    /// The picture and the creator follow when they arrive.
    void Initialize(int entryNumber, const CatalogItem& map, int selectId, AssetRef<ProfileImageDatabase> profileImages,
                    bool disableProfileOpen);

    bool IsDone = false;

private:
    Routine FetchPreview(std::string url);
    Routine FetchCreator(EntityKey creator, AssetRef<ProfileImageDatabase> profileImages);

    Ref<Text> _mapId;
    Ref<CopyTextToClipboardButton> _copyButton;
    Ref<Text> _mapLikes;
    Ref<Image> _creatorImage;
    Ref<ShowProfileButton> _profileButton;
    Ref<FavouriteMapButton> _favouriteMapButton;
    Ref<ReportMap> _reportMapButton;
    Ref<SceneObject> _completedMap;
    Ref<SceneObject> _unplayedMap;
};

/// The tile of a map that is stored on the device, which needs no connection.
class OfflineLevelEntry final : public LevelEntry {
public:
    void Initialize(int entryNumber, const std::string& id);
};

}  // namespace velmora
