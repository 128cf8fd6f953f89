// Account info, player data, profiles and friend lists.

#include <algorithm>
#include <limits>

#include "core/storage/SerializationHelper.h"
#include "core/util/Log.h"
#include "online/accounts/AccountManager.h"
#include "online/accounts/PlayFabAuthentication.h"
#include "online/backend/PlayFabAPICalls.h"
#include "online/backend/PlayFabClient.h"
#include "online/maps/PlayFabUGC.h"

namespace velmora {
namespace {

using namespace SerializationHelper;

// A link is mentioned only if the account has one, so without any the line ends after the user
// name.
void LogAccountInfo(const UserAccountInfo& info) {
    std::string links;
    if (!info.SteamName.empty()) links += fmt::format(", with steam id {0}", info.SteamName);
    if (!info.NintendoSwitchAccountSubjectId.empty()) {
        links += fmt::format(", with switch id {0}", info.NintendoSwitchAccountSubjectId);
    }
    Log::PostLog(ESeverity::Info, "Successfully retrieved account info for user {0}{1}", info.Username, links);
}

// A failed request, a missing key and a text that is no number all end in the fallback. With the
// fallback -1, a stored "12" gives 12, while "abc" or no entry gives -1.
Task<int> GetPlayerNumber(std::string playfabId, std::string key, int fallback) {
    const std::optional<PlayerData> data = co_await PlayFabAuthentication::GetPlayerData(std::move(playfabId));
    co_return data && data->contains(key) ? TryParseInt(data->at(key)).value_or(fallback) : fallback;
}

// The sum is kept in 64 bits and limited only at the end, so it cannot wrap around. Maps with 3, 0
// and 4 likes give 7; two maps with 2,000,000,000 each give 2,147,483,647 instead of a negative
// number.
int CountLikes(const std::vector<CatalogItem>& maps) {
    std::int64_t likes = 0;
    for (const CatalogItem& map : maps) likes += map.Rating.Count5Star;
    return static_cast<int>(std::clamp<std::int64_t>(likes, 0, std::numeric_limits<int>::max()));
}

}  // namespace

// Only the own account's answer is stored in _userInfo; another player's is just passed on. After
// a failure _userInfoChanged keeps its value, so a reload that was due is tried again by the next
// GetAccountInfo.
Task<std::optional<UserAccountInfo>> PlayFabAuthentication::RequestAccountInfo(std::string playfabId) {
    const bool isOwn = playfabId.empty();
    const auto info = co_await PlayFabClient::GetAccountInfo(playfabId);
    if (!info) {
        Log::PostLog(ESeverity::Warning, "Failed to retrieve account info");
        co_return isOwn ? _userInfo : std::nullopt;
    }

    LogAccountInfo(*info.value);
    if (isOwn) {
        _userInfo = info.value;
        _userInfoChanged = false;
    }
    co_return info.value;
}

// Asks the backend only if a login, a registration or a new display name has made the stored info
// out of date. If that request fails, the caller gets the older info, or nothing if there was
// none.
Task<std::optional<UserAccountInfo>> PlayFabAuthentication::GetAccountInfo() {
    co_await CustomIdLogin();
    if (_userInfoChanged) co_await RequestAccountInfo();
    co_return _userInfo;
}

// Gives the display name, not the user name, and an empty text if no info could be had.
Task<std::string> PlayFabAuthentication::GetAccountName() {
    const std::optional<UserAccountInfo> info = co_await GetAccountInfo();
    co_return info ? info->DisplayName : "";
}

// The key comes from the last successful login. If logging in fails now, that older key is
// returned, or an empty one if there was none.
Task<EntityKey> PlayFabAuthentication::GetAccountEntityKey() {
    co_await CustomIdLogin();
    co_return _entityKey;
}

// On success the local copy is changed at once, so the new name can be shown without a request,
// and the stored account info is marked for a reload. On a failure both stay as they were, and the
// caller learns of it only through the log.
Routine PlayFabAuthentication::SetDisplayName(std::string name) {
    const bool isSet = (co_await Reported(PlayFabClient::UpdateUserTitleDisplayName(name))).has_value();
    if (isSet) {
        if (const auto accounts = AccountManager::Instance()) accounts->Local.BasicInfo.Name = name;
        _userInfoChanged = true;
    }
    Log::PostLog(ESeverity::Info, "Posted display name {0} to user account with result {1}", name,
                 isSet ? "Success" : "Failed");
}

// The caller is not told whether the update worked.
Routine PlayFabAuthentication::UpdatePlayerData(PlayerData data, UserDataPermission permission) {
    if (co_await Reported(PlayFabClient::UpdateUserData(data, permission))) {
        Log::PostLog(ESeverity::Info, "Successfully updated player data");
    }
}

Task<std::optional<PlayerData>> PlayFabAuthentication::GetPlayerData(std::string playfabId) {
    return Reported(PlayFabClient::GetUserData(playfabId));
}

// The entry has to be public, because GetProfilePictureIdForAccount also reads it for other
// players. The same holds for the count of played maps.
Routine PlayFabAuthentication::SetProfilePicture(int id) {
    return UpdatePlayerData({{PROFILE_IMAGE_KEY, Serialize(id)}}, UserDataPermission::Public);
}

Routine PlayFabAuthentication::SetPlayedMapsCount(int count) {
    return UpdatePlayerData({{PLAYED_MAPS_KEY, Serialize(count)}}, UserDataPermission::Public);
}

// Does not log in or load anything by itself: until the own account info has been read it gives 0.
Task<int> PlayFabAuthentication::GetProfilePictureId() {
    if (!_userInfo) co_return 0;
    co_return co_await GetProfilePictureIdForAccount(_userInfo->PlayFabId);
}

Task<int> PlayFabAuthentication::GetProfilePictureIdForAccount(std::string playfabId) {
    return GetPlayerNumber(std::move(playfabId), PROFILE_IMAGE_KEY, 0);
}

// With -1 as the fallback, an unknown count can be told from an account that has played 0 maps.
Task<int> PlayFabAuthentication::GetPlayedMapsCountForAccount(std::string playfabId) {
    return GetPlayerNumber(std::move(playfabId), PLAYED_MAPS_KEY, -1);
}

// Takes two requests, as the profile is looked up by PlayFab id and not by entity key. If the
// first one fails, the second is not sent.
Task<std::optional<PlayerProfileModel>> PlayFabAuthentication::GetProfileForId(EntityKey player) {
    const std::optional<std::string> playfabId = co_await Reported(PlayFabClient::GetEntityProfile(player));
    if (!playfabId) co_return std::nullopt;
    co_return co_await Reported(PlayFabClient::GetPlayerProfile(*playfabId));
}

Task<int> PlayFabAuthentication::GetProfileRatingAsync() {
    co_return CountLikes(co_await PlayFabUGC::Instance()->GetMapsForPlayer());
}

Task<int> PlayFabAuthentication::GetPlayerProfileRatingAsync(std::string playerEntityId) {
    co_return CountLikes(co_await PlayFabUGC::Instance()->GetMapsForPlayer(std::move(playerEntityId)));
}

// A failed request gives false, just as a record that already existed does, so false alone does
// not mean failure.
Task<bool> PlayFabAuthentication::FollowPlayer(std::string playerId) {
    co_return (co_await Reported(PlayFabClient::AddFriend(playerId))).value_or(false);
}

Task<bool> PlayFabAuthentication::UnfollowPlayer(std::string playerId) {
    co_return static_cast<bool>(co_await PlayFabClient::RemoveFriend(playerId));
}

// The new tags take the place of the old ones. Unfollow relies on this: passing only FOLLOWER for
// a mutual friend drops FOLLOWING. On false, Follow and Unfollow stop before they touch the other
// player's record.
Task<bool> PlayFabAuthentication::AddTagsToFriend(std::string playerId, std::vector<std::string> tags) {
    Log::PostLog(ESeverity::Info, "Adding tags to friend {0}", playerId);
    if (!co_await Reported(PlayFabClient::SetFriendTags(playerId, tags))) co_return false;
    Log::PostLog(ESeverity::Info, "successfully added tags to my friend");
    co_return true;
}

// Gives no value on a failure, so the caller can tell that from an empty list.
Task<std::optional<FriendList>> PlayFabAuthentication::GetFriendsList() {
    return Reported(PlayFabClient::GetFriendsList());
}

// Here id owns the list and friendId is entered in it; Follow passes the other player first and
// the local one second. A failure does not reach the caller, so Follow still reports success.
Routine PlayFabAuthentication::AddFriendForOther(std::string id, std::string friendId,
                                                 std::vector<std::string> friendTags) {
    Log::PostLog(ESeverity::Info, "Adding me as a friend of the other {0}", id);
    if (co_await Reported(PlayFabClient::CS_PlayerAddFriend({id, friendId, friendTags}))) {
        Log::PostLog(ESeverity::Info, "Successfully added me as a friend to the other person");
    }
}

Routine PlayFabAuthentication::RemoveFriendForOther(std::string id, std::string friendId) {
    Log::PostLog(ESeverity::Info, "Removing me as a friend of the other {0}", id);
    if (co_await Reported(PlayFabClient::CS_PlayerRemoveFriend({id, friendId}))) {
        Log::PostLog(ESeverity::Info, "Successfully removed me as a friend of the other person");
    }
}

// Unfollow uses this alone when the other player still follows this one: their record stays and
// keeps only FOLLOWING.
Routine PlayFabAuthentication::AddTagsForPlayer(std::string id, std::string friendId,
                                                std::vector<std::string> friendTags) {
    return ReportFailure(
        PlayFabClient::CS_PlayerSetTagsFriend({std::move(id), std::move(friendId), std::move(friendTags)}));
}

// A failed request looks the same as a player without friends: both give an empty list.
Task<FriendList> PlayFabAuthentication::GetFriendsListForPlayer(std::string id) {
    co_return (co_await PlayFabClient::CS_GetPlayerFriendsList({id})).value.value_or(FriendList());
}

}  // namespace velmora
