#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/util/ProcessStatus.h"
#include "engine/scene/Component.h"
#include "online/backend/CatalogItem.h"

namespace velmora {

struct PartialAccountData;

/// A search that waits for its turn.
struct SearchQueueEntry {
    MapQuery Query{};
    /// Whether it leaves those maps out, and reads on until it has enough others.
    bool Exclude = false;
    std::vector<std::string> ExcludeMapIds{};
    EProcessStatus Process = EProcessStatus::Pending;
    MapPage Result{};
};

/// The maps that players share: publishing, finding, downloading, keeping, rating and reporting them. One upload or
/// download runs at a time. Every failure is reported to the player here, and a search that fails finds nothing.
class PlayFabUGC final : public Component {
public:
    using OnMapDownload = Event<bool>;

    static constexpr int MAX_PLAYER_PUBLISHED_MAPS = 50;

    static Ref<PlayFabUGC> Instance() { return _instance; }

    /// Publishes the open map, which has just been saved under that name, or with `update` replaces the file of its
    /// item. The callback is told whether that worked, unless the call is refused because a transfer is running.
    static void UploadMap(std::string filename, bool hasProfanity, bool update, std::function<void(bool)> callback);

    // These take turns, in the order in which they were asked.
    static Task<MapPage> SearchMap(MapQuery query);
    static Task<MapPage> SearchMapExclude(std::vector<std::string> excludeMapIds, MapQuery query);
    static Task<MapPage> SearchFollowingMaps(MapQuery query) { return SearchMap(std::move(query)); }
    /// Among the first `Count` maps that are stored on the device, whatever the filter.
    static Task<MapPage> SearchDownloadedMap(MapQuery query);

    /// The player's own maps, which are remembered until the account changes.
    Task<std::vector<CatalogItem>> GetMapsForPlayer();
    Task<std::vector<CatalogItem>> GetMapsForPlayer(std::string entityId);
    Task<MapPage> GetMapsForPlayers(std::vector<std::string> playfabIds);
    /// A search that logs what it finds. Nothing if it failed.
    Task<std::optional<MapPage>> SearchMaps(MapQuery query);
    void ResetPlayerMaps() { _mapsByPlayer.clear(); }
    /// The id that follows the active map's in the last search; empty if none does.
    std::string GetNextLevel() const;

    /// Plays the map or stores it. False if it is refused; otherwise `OnMapDownloaded` follows, once.
    static bool DownloadMap(std::string mapId, bool playOnDownloaded);
    Task<std::optional<CatalogItem>> GetMapItemFromId(std::string mapId);
    /// The bytes of a map file. Raises `OnMapDownloaded`.
    Task<std::optional<std::string>> DownloadMapFromURL(std::string url);

    bool PartOfMapDownloads(const std::string& id);
    void PlayStoredMap(const std::string& mapId);
    void DeleteStoredMap(const std::string& mapId);

    /// The map that was last downloaded to be played; none while a stored one is played.
    const std::optional<CatalogItem>& GetActiveMap() const { return _activeMap; }
    /// None unless that player's profile had been loaded by then.
    const std::shared_ptr<const PartialAccountData>& GetActiveMapCreator() const { return _activeMapCreator; }
    void AddActiveMapToCompleted() const;
    void AddRatingToActiveMap(bool liked);
    /// Ratings reach the backend in the order in which they were given, since the last one counts.
    void AddRating(std::string mapId, bool liked);
    static void ReportMap(std::string mapId, std::string reason);

    static inline OnMapDownload OnMapDownloaded;
    /// Whether it worked, and the map's id.
    static inline Event<bool, const std::string&> OnMapFileStored;

private:
    void OnCreate() override;

    /// The instance, or a warning.
    static PlayFabUGC* Required();
    bool BeginTransfer();

    Routine Upload(std::string filename, bool hasProfanity, bool update, std::function<void(bool)> callback);

    static Task<MapPage> Enqueue(SearchQueueEntry search);
    Routine PumpSearchQueue();
    Task<MapPage> Search(MapQuery query, std::vector<std::string> excludeMapIds = {});
    Task<MapPage> SearchExcluding(MapQuery query, std::vector<std::string> excludeMapIds);

    Routine Download(std::string mapId, bool playOnDownloaded);
    void Play(CatalogItem item, std::string mapContent);
    Routine DownloadMapFiles(CatalogItem item, std::string mapContent);
    std::vector<std::string>& StoredMapDownloads();
    Routine Rate(std::string mapId, bool liked, RoutineHandle previousRating);

    void ApplyTranslations();
    void DropTranslation() { _translation.Stop(); }

    static inline Ref<PlayFabUGC> _instance;

    bool _ugcActionInProgress = false;
    std::optional<CatalogItem> _activeMap;
    std::shared_ptr<const PartialAccountData> _activeMapCreator;
    std::vector<CatalogItem> _mapsByPlayer;
    /// What the last search found, page after page.
    std::vector<std::string> _loadedMapIds;
    /// Read from the device when first needed.
    std::optional<std::vector<std::string>> _storedMapDownloads;
    std::deque<std::shared_ptr<SearchQueueEntry>> _searchQueue;
    RoutineHandle _searchPump;
    RoutineHandle _lastRating;
    RoutineHandle _translation;
};

}  // namespace velmora
