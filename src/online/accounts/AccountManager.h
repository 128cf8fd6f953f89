#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/Component.h"
#include "online/accounts/AccountData.h"
#include "online/backend/PlayerRecords.h"

namespace velmora {

class ProfileImageDatabase;

/// What the game knows of the player's own account, and of the other players that it has shown. Without an instance,
/// and for a list that no login has loaded yet, the static functions do nothing and answer with nothing.
class AccountManager final : public Component {
public:
    using ProfileImageChangeEvent = Event<int>;
    using MapLikedEvent = Event<>;
    using AccountDataReloadedEvent = Event<const AccountData&>;
    using PartialAccount = std::shared_ptr<const PartialAccountData>;

    static void Describe(Fields<AccountManager>& fields);
    static Ref<AccountManager> Instance() { return _instance; }

    /// Logs in and loads the account. It ends whether or not that works.
    static Routine Init(std::string profileImageDatabase);
    /// Writes the lists of maps.
    static void Shutdown();

    /// Empty unless the player has registered.
    static std::string GetName();
    static AssetRef<Sprite> GetProfilePicture();
    static void SetProfilePicture(AssetRef<Sprite> picture, int id);
    /// The picture that is shown follows at the next reload.
    static void SetProfilePictureId(int id);
    static Task<std::optional<int>> GetProfilePictureId();
    static std::optional<int> GetTotalRating();
    static std::optional<int> GetFollowerCount();

    static bool IsFavouriteMap(const std::string& id);
    static void AddFavouriteMap(const CatalogItem& map);
    static void RemoveFavouriteMap(const std::string& id);
    static Task<MapPage> GetFavouriteMaps(MapQuery query);

    static bool IsMapCompleted(const std::string& id);
    static void CompleteMap(const CatalogItem& map);
    static Task<MapPage> GetCompletedMaps(MapQuery query);
    static std::optional<std::vector<std::string>> GetPlayedMapIds();
    static const std::vector<std::string>& GetPlayedMapIdsUnsafe();

    static bool IsMapPublished(const std::string& id);
    static void AddPublishedMap(const CatalogItem& map);
    static Task<MapPage> GetPublishedMaps(MapQuery query);
    static const std::vector<std::string>& GetPublishedMapIdsUnsafe();

    static bool IsMapLiked(const std::string& id);
    static void AddLikedMap(const CatalogItem& map);
    static void RemoveLikedMap(const std::string& id);
    static std::optional<int> GetLikesGivenCount();

    /// Each player is looked up once, however many ask. Nothing if that failed, and then the next call tries again.
    static Task<PartialAccount> LoadPartialAccountData(EntityKey player, AssetRef<ProfileImageDatabase> profileImages);
    static Task<std::shared_ptr<AccountData>> LoadAccountData(PartialAccountData partialAccount);
    static bool HasExternalProfileForEntityId(const std::string& id) { return !!GetExternalProfileForEntityId(id); }
    static std::shared_ptr<AccountData> GetExternalProfileForEntityId(const std::string& id);
    static PartialAccount GetExternalPartialProfileForEntityId(const std::string& id);

    static void FillFollowerLists(AccountData& account, const FriendList& friends);
    /// Reads the own friend list again. False if that failed, which leaves the lists as they were.
    Task<bool> RefreshFollowerLists();
    /// For when another account takes over the device.
    void ForgetLocalAccount();

    static inline ProfileImageChangeEvent OnProfileImageChange;
    /// Once for each like, before the map joins the list.
    static inline MapLikedEvent OnMapLiked;
    static inline AccountDataReloadedEvent OnAccountDataReload;

    /// Whether a registered account has ever been loaded in this run.
    bool IsInitialized = false;
    bool HasLocalAccount = false;
    AccountData Local;

private:
    using List = std::shared_ptr<OnlineMapDataCollection> AccountData::*;

    void OnCreate() override;

    static AccountData* InitializedLocal();
    static std::shared_ptr<OnlineMapDataCollection> LocalList(List list);

    void UpdateAccountData();
    void ClearAccountData();
    Routine FillBasicLocalInfo();
    void LoadLists();
    Routine LoadProfilePicture();
    Routine SetProfilePictureId_Internal(int id);
    Routine LookUp(std::shared_ptr<PartialAccountData> account, AssetRef<ProfileImageDatabase> profileImages);

    static inline Ref<AccountManager> _instance;

    AssetRef<OnlineMapDataCollection> _playedMapsDatabase;
    AssetRef<OnlineMapDataCollection> _publishedMapsDatabase;
    AssetRef<OnlineMapDataCollection> _favouriteMapsDatabase;
    AssetRef<OnlineMapDataCollection> _likedMapsDatabase;
    std::string _profileImageDatabaseReference;
    RoutineHandle _reload;

    // By entity id. A player moves from the second to the first once the whole profile is loaded.
    std::unordered_map<std::string, std::shared_ptr<AccountData>> ExternalAccounts;
    std::unordered_map<std::string, std::shared_ptr<PartialAccountData>> ExternalPartialAccounts;
};

}  // namespace velmora
