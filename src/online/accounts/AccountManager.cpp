/*
 * Keeps the player's own account in `Local` and other players in two caches, all reached through
 * one instance. Init logs in, then subscribes to the login events. Each login starts the `_reload`
 * routine, which fills `Local` step by step and raises OnAccountDataReload at its end, while a
 * logout stops it and clears the account. The map lists are loaded once, outlast a logout and are
 * written by Shutdown. Other players are first looked up as partial accounts and later replaced by
 * whole ones. The instance must exist before Init is called, or Init does nothing.
 */
#include "online/accounts/AccountManager.h"

#include <algorithm>

#include "core/assets/MediaDatabases.h"
#include "core/util/Log.h"
#include "engine/assets/Assets.h"
#include "online/accounts/PlayFabAuthentication.h"
#include "online/maps/OnlineMapDataCollection.h"
#include "ui/popups/ProgressBarPopUp.h"

namespace velmora {
namespace {

using ListPointer = std::shared_ptr<OnlineMapDataCollection>;

bool Holds(const ListPointer& list, const std::string& id) {
    return list && list->HasMap(id);
}

const std::vector<std::string>& IdsOf(const ListPointer& list) {
    // Static because the function returns a reference, which has to outlive the call.
    static const std::vector<std::string> NONE;
    return list ? list->GetMapIds() : NONE;
}

// The list is taken by value, so the routine shares its ownership and the list survives the wait
// even if Shutdown drops it from `Local` meanwhile.
Task<MapPage> PageOf(ListPointer list, MapQuery query) {
    if (!list) co_return {};
    co_return co_await list->GetMaps(std::move(query));
}

/// Picture 0 stands for an unknown player, so it is never shown as the player's own.
AssetRef<Sprite> PictureOrFirst(const ProfileImageDatabase& pictures, int id) {
    if (AssetRef<Sprite> picture = pictures.GetObjectByID(id); picture && id != 0) return picture;

    // The search does not rely on the order of the ids. With pictures 0, 7 and 3, it skips 0,
    // takes 7 and then 3. If no id above 0 has a picture, the result is null.
    std::optional<int> lowest;
    for (const auto& [otherId, picture] : pictures.Objects) {
        if (otherId > 0 && picture) lowest = std::min(otherId, lowest.value_or(otherId));
    }
    return lowest ? pictures.GetObjectByID(*lowest) : nullptr;
}

}  // namespace

// All four assets have to be set, since LoadLists dereferences each of them.
void AccountManager::Describe(Fields<AccountManager>& fields) {
    fields.Add("_playedMapsDatabase", &AccountManager::_playedMapsDatabase)
        .Add("_publishedMapsDatabase", &AccountManager::_publishedMapsDatabase)
        .Add("_favouriteMapsDatabase", &AccountManager::_favouriteMapsDatabase)
        .Add("_likedMapsDatabase", &AccountManager::_likedMapsDatabase);
}

void AccountManager::OnCreate() {
    // The first instance stays in charge, and a later one removes itself.
    if (_instance) return DestroyComponent();
    _instance = this;
}

Routine AccountManager::Init(std::string profileImageDatabase) {
    if (!_instance) co_return;
    _instance->_profileImageDatabaseReference = std::move(profileImageDatabase);
    co_await PlayFabAuthentication::Init();

    // Subscribing comes after the login above, so that login does not start a reload through the
    // event. This is why UpdateAccountData is called by hand below. If the player is not logged in
    // yet, the subscriptions remain and a later login loads the account.
    PlayFabAuthentication::OnLoggedOut.Subscribe(_instance.Get(), &AccountManager::ClearAccountData);
    PlayFabAuthentication::OnLoggedIn.Subscribe(_instance.Get(), &AccountManager::UpdateAccountData);
    if (!PlayFabAuthentication::Instance()->LoggedIn()) co_return;

    _instance->UpdateAccountData();
    // Waiting here makes Init end only after the account's reload.
    co_await _instance->_reload;
}

void AccountManager::Shutdown() {
    if (!_instance) return;
    AccountData& local = _instance->Local;
    for (ListPointer* list : {&local.PlayedMaps, &local.FavouriteMaps, &local.PublishedMaps, &local.LikedMaps}) {
        // The list is taken out of `Local` before it is written, so a second Shutdown finds
        // nothing to write, and later calls meet a null list.
        if (*list) std::exchange(*list, nullptr)->WriteMapsFile();
    }
}

void AccountManager::UpdateAccountData() {
    // What an earlier reload has still to write may be another account's.
    _reload.Stop();
    _reload = StartRoutine(FillBasicLocalInfo());
}

// IsInitialized stays set, so InitializedLocal still gives `Local`, now with an empty name and a
// rating of -1. No event is raised here, unlike in ClearAccountData.
void AccountManager::ForgetLocalAccount() {
    _reload.Stop();
    HasLocalAccount = false;
    Local.Clear();
}

void AccountManager::ClearAccountData() {
    ForgetLocalAccount();
    OnAccountDataReload.Raise(Local);
}

Routine AccountManager::FillBasicLocalInfo() {
    const Ref<PlayFabAuthentication> login = PlayFabAuthentication::Instance();
    const EntityKey entity = co_await login->GetAccountEntityKey();
    // If there is no answer, the info is empty, and the routine takes the path for an account
    // without a name.
    const UserAccountInfo info = (co_await login->GetAccountInfo()).value_or(UserAccountInfo());
    PartialAccountData& basicInfo = Local.BasicInfo;
    basicInfo.Name = info.DisplayName;
    basicInfo.PlayFabId = info.PlayFabId;
    basicInfo.EntityId = entity.Id;
    basicInfo.EntityType = entity.Type;

    // The lists must be loaded before the next step, which sends the number of played maps.
    LoadLists();
    co_await PlayFabAuthentication::SetPlayedMapsCount(static_cast<int>(GetPlayedMapIdsUnsafe().size()));
    ProgressBarPopUp::UpdateProgressIfCreated(0.2f);

    // An account without a name has no profile to show, but it can follow others.
    if (info.DisplayName.empty()) {
        co_await RefreshFollowerLists();
        co_return;
    }

    ProgressBarPopUp::UpdateProgressIfCreated(0.4f);
    co_await LoadProfilePicture();
    ProgressBarPopUp::UpdateProgressIfCreated(0.6f);
    Local.Rating = co_await PlayFabAuthentication::GetProfileRatingAsync();
    ProgressBarPopUp::UpdateProgressIfCreated(0.8f);
    co_await RefreshFollowerLists();
    ProgressBarPopUp::UpdateProgressIfCreated(1);

    // Both flags are set before the event, so that a listener which calls the static getters
    // already gets the new account.
    IsInitialized = true;
    HasLocalAccount = true;
    OnAccountDataReload.Raise(Local);
}

void AccountManager::LoadLists() {
    // Once in a run: reading them again would lose the changes whose save is pending.
    if (Local.PlayedMaps) return;

    // Each list is a copy of its asset, so maps added in play do not change the asset itself.
    // PlayedMaps can stand for all four in the test above, because they are filled together with
    // no wait between them.
    const auto load = [](const AssetRef<OnlineMapDataCollection>& asset) {
        auto copy = std::make_shared<OnlineMapDataCollection>(*asset);
        copy->Init();
        return copy;
    };
    Local.PlayedMaps = load(_playedMapsDatabase);
    Local.FavouriteMaps = load(_favouriteMapsDatabase);
    Local.PublishedMaps = load(_publishedMapsDatabase);
    Local.LikedMaps = load(_likedMapsDatabase);
    ProgressBarPopUp::UpdateProgressIfCreated(0.15f);
}

Routine AccountManager::LoadProfilePicture() {
    // Only the id comes from the account. An id of 0, or one without a picture, ends up as the
    // lowest usable picture.
    const int id = co_await PlayFabAuthentication::Instance()->GetProfilePictureId();
    const auto pictures = Assets::Require<ProfileImageDatabase>(_profileImageDatabaseReference);
    Local.BasicInfo.ProfileImage = PictureOrFirst(*pictures, id);
}

Task<bool> AccountManager::RefreshFollowerLists() {
    const std::optional<FriendList> friends = co_await PlayFabAuthentication::GetFriendsList();
    if (!friends) co_return false;
    // The old lists are cleared only once the answer is there, and are refilled without a wait, so
    // nobody sees them half filled. FollowingEntityId is not touched.
    Local.Followers.clear();
    Local.FollowingPlayFabId.clear();
    FillFollowerLists(Local, *friends);
    co_return true;
}

// Appends without clearing, so a caller that reuses an account has to empty both lists first. A
// friend with both tags lands in both lists, and one without tags in neither.
void AccountManager::FillFollowerLists(AccountData& account, const FriendList& friends) {
    for (const auto& [id, tags] : friends) {
        if (tags.empty()) Log::PostLog(ESeverity::Warning, "No tags found on friend {0}!", id);
        if (std::ranges::count(tags, FriendInfo::FOLLOWING) > 0) account.FollowingPlayFabId.push_back(id);
        if (std::ranges::count(tags, FriendInfo::FOLLOWER) > 0) account.Followers.push_back(id);
    }
}

// Stricter than LocalList: it gives null until a named account has been loaded, even if the map
// lists are there already.
AccountData* AccountManager::InitializedLocal() {
    return _instance && _instance->IsInitialized ? &_instance->Local : nullptr;
}

std::string AccountManager::GetName() {
    return InitializedLocal() ? InitializedLocal()->BasicInfo.Name : "";
}

AssetRef<Sprite> AccountManager::GetProfilePicture() {
    return InitializedLocal() ? InitializedLocal()->BasicInfo.ProfileImage : nullptr;
}

void AccountManager::SetProfilePicture(AssetRef<Sprite> picture, int id) {
    if (!InitializedLocal()) return;
    // The local picture changes at once, before the id has been sent.
    InitializedLocal()->BasicInfo.ProfileImage = std::move(picture);
    SetProfilePictureId(id);
}

void AccountManager::SetProfilePictureId(int id) {
    // The routine runs on the manager, so it does not depend on the caller staying alive.
    if (_instance) _instance->StartRoutine(_instance->SetProfilePictureId_Internal(id));
}

Routine AccountManager::SetProfilePictureId_Internal(int id) {
    co_await PlayFabAuthentication::SetProfilePicture(id);
    // Raised only after the request has ended, not when the choice is made.
    OnProfileImageChange.Raise(id);
}

Task<std::optional<int>> AccountManager::GetProfilePictureId() {
    if (!InitializedLocal()) co_return std::nullopt;
    // Asked from the login service each time, as `Local` keeps the picture but not its id.
    co_return co_await PlayFabAuthentication::Instance()->GetProfilePictureId();
}

std::optional<int> AccountManager::GetTotalRating() {
    if (!InitializedLocal()) return std::nullopt;
    // This can be -1 while the rating is unknown, for example after a logout.
    return InitializedLocal()->Rating;
}

std::optional<int> AccountManager::GetFollowerCount() {
    if (!InitializedLocal()) return std::nullopt;
    return static_cast<int>(InitializedLocal()->Followers.size());
}

// The member pointer picks one of the four lists. IsInitialized is not asked, so favourites, likes
// and played maps also work for an account without a name.
ListPointer AccountManager::LocalList(List list) {
    return _instance ? _instance->Local.*list : nullptr;
}

bool AccountManager::IsFavouriteMap(const std::string& id) {
    return Holds(LocalList(&AccountData::FavouriteMaps), id);
}

void AccountManager::AddFavouriteMap(const CatalogItem& map) {
    if (const auto list = LocalList(&AccountData::FavouriteMaps)) list->AddMap(map);
}

void AccountManager::RemoveFavouriteMap(const std::string& id) {
    if (const auto list = LocalList(&AccountData::FavouriteMaps)) list->RemoveMap(id);
}

Task<MapPage> AccountManager::GetFavouriteMaps(MapQuery query) {
    return PageOf(LocalList(&AccountData::FavouriteMaps), std::move(query));
}

bool AccountManager::IsMapCompleted(const std::string& id) {
    return Holds(LocalList(&AccountData::PlayedMaps), id);
}

void AccountManager::CompleteMap(const CatalogItem& map) {
    if (const auto list = LocalList(&AccountData::PlayedMaps)) list->AddMap(map);
}

Task<MapPage> AccountManager::GetCompletedMaps(MapQuery query) {
    return PageOf(LocalList(&AccountData::PlayedMaps), std::move(query));
}

std::optional<std::vector<std::string>> AccountManager::GetPlayedMapIds() {
    // Tells "not loaded" from "no maps played", and gives a copy. The variant below returns a
    // reference and an empty list in both cases.
    if (!LocalList(&AccountData::PlayedMaps)) return std::nullopt;
    return GetPlayedMapIdsUnsafe();
}

const std::vector<std::string>& AccountManager::GetPlayedMapIdsUnsafe() {
    return IdsOf(LocalList(&AccountData::PlayedMaps));
}

bool AccountManager::IsMapPublished(const std::string& id) {
    return InitializedLocal() && Holds(InitializedLocal()->PublishedMaps, id);
}

void AccountManager::AddPublishedMap(const CatalogItem& map) {
    // Published maps need a loaded, named account as well as the list, unlike the other three
    // lists.
    if (const auto list = LocalList(&AccountData::PublishedMaps); list && InitializedLocal()) list->AddMap(map);
}

Task<MapPage> AccountManager::GetPublishedMaps(MapQuery query) {
    return PageOf(InitializedLocal() ? InitializedLocal()->PublishedMaps : nullptr, std::move(query));
}

const std::vector<std::string>& AccountManager::GetPublishedMapIdsUnsafe() {
    return IdsOf(LocalList(&AccountData::PublishedMaps));
}

bool AccountManager::IsMapLiked(const std::string& id) {
    return Holds(LocalList(&AccountData::LikedMaps), id);
}

void AccountManager::AddLikedMap(const CatalogItem& map) {
    // A map that is already liked returns here, so a repeated like does not raise the event again.
    if (!_instance || IsMapLiked(map.Id)) return;
    OnMapLiked.Raise();
    if (const auto list = LocalList(&AccountData::LikedMaps)) list->AddMap(map);
}

void AccountManager::RemoveLikedMap(const std::string& id) {
    if (const auto list = LocalList(&AccountData::LikedMaps)) list->RemoveMap(id);
}

std::optional<int> AccountManager::GetLikesGivenCount() {
    const auto list = LocalList(&AccountData::LikedMaps);
    if (!list) return std::nullopt;
    return static_cast<int>(list->GetMapIds().size());
}

Task<AccountManager::PartialAccount> AccountManager::LoadPartialAccountData(
    EntityKey player, AssetRef<ProfileImageDatabase> profileImages) {
    if (!_instance) co_return nullptr;

    // This also finds a player whose whole profile is loaded, and then no look-up starts.
    PartialAccount account = GetExternalPartialProfileForEntityId(player.Id);
    if (!account) {
        const auto entry = std::make_shared<PartialAccountData>();
        entry->EntityId = player.Id;
        entry->EntityType = player.Type;
        // The entry goes into the cache before the look-up starts, so whoever asks next finds it
        // and waits for the same answer.
        account = _instance->ExternalPartialAccounts[player.Id] = entry;
        // The look-up is the manager's own routine, since others may wait for it when the first to ask has gone.
        _instance->StartRoutine(_instance->LookUp(entry, std::move(profileImages)));
    }

    // The wait ends when the entry is complete, or when the cache no longer holds this very entry.
    // The second case covers a failed look-up, which erases it. The flag is therefore tested once
    // more below to tell success from failure.
    co_await Until(
        [&] { return account->IsFinishedLoading || GetExternalPartialProfileForEntityId(player.Id) != account; });
    co_return account->IsFinishedLoading ? account : nullptr;
}

Routine AccountManager::LookUp(std::shared_ptr<PartialAccountData> account,
                               AssetRef<ProfileImageDatabase> profileImages) {
    const auto profile = co_await PlayFabAuthentication::GetProfileForId({account->EntityId, account->EntityType});
    if (!profile) {
        // Erasing the entry releases those who wait for it and lets the next call start afresh.
        ExternalPartialAccounts.erase(account->EntityId);
        co_return;
    }

    account->Name = profile->DisplayName;
    account->PlayFabId = profile->PlayerId;
    const int pictureId = co_await PlayFabAuthentication::GetProfilePictureIdForAccount(profile->PlayerId);
    account->ProfileImage = profileImages->GetObjectByID(pictureId);
    // Set last, because the waiting callers take the account as soon as they see it, and by then
    // its name and picture must be filled in.
    account->IsFinishedLoading = true;
}

Task<std::shared_ptr<AccountData>> AccountManager::LoadAccountData(PartialAccountData partialAccount) {
    // The ids are copied first, since `partialAccount` is moved from below and they are still
    // needed after that.
    const std::string entityId = partialAccount.EntityId;
    const std::string playFabId = partialAccount.PlayFabId;
    if (!_instance || HasExternalProfileForEntityId(entityId)) co_return GetExternalProfileForEntityId(entityId);

    const auto account = std::make_shared<AccountData>();
    account->BasicInfo = std::move(partialAccount);
    account->Rating = co_await PlayFabAuthentication::GetPlayerProfileRatingAsync(entityId);
    FillFollowerLists(*account, co_await PlayFabAuthentication::GetFriendsListForPlayer(playFabId));
    account->PlayedMapsCount = co_await PlayFabAuthentication::GetPlayedMapsCountForAccount(playFabId);

    // There is no wait between this and the insertion below, so a look-up finds the player in one
    // cache or the other. Screens that hold the partial account keep it alive through their own
    // pointer.
    _instance->ExternalPartialAccounts.erase(entityId);
    // Of two loads that overlap, the first to end is kept, since a screen may already be showing it.
    co_return _instance->ExternalAccounts.try_emplace(entityId, account).first->second;
}

std::shared_ptr<AccountData> AccountManager::GetExternalProfileForEntityId(const std::string& id) {
    return _instance && _instance->ExternalAccounts.contains(id) ? _instance->ExternalAccounts.at(id) : nullptr;
}

AccountManager::PartialAccount AccountManager::GetExternalPartialProfileForEntityId(const std::string& id) {
    if (_instance && _instance->ExternalPartialAccounts.contains(id)) return _instance->ExternalPartialAccounts.at(id);
    const auto whole = GetExternalProfileForEntityId(id);
    // The pointer leads to BasicInfo but shares ownership of the whole account, so the whole
    // account lives as long as this part is in use. Nothing is copied, and repeated calls compare
    // equal.
    return whole ? PartialAccount(whole, &whole->BasicInfo) : nullptr;
}

}  // namespace velmora
