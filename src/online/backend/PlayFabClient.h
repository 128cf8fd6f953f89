#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/net/HttpResponse.h"
#include "engine/scene/Routine.h"
#include "online/backend/PlayFabError.h"
#include "online/backend/PlayerRecords.h"
#include "online/backend/Reply.h"

namespace velmora {

/// Where one file is to be put. The query of the address is a secret.
struct UploadUrlMetadata {
    std::string Id;
    std::string Url;
    std::string FileName;
};

/// The backend's REST interface, a function for each call. Each ends in a later frame, with an answer or an error, and
/// reports nothing. A login's ticket and token are kept, and sent with the calls that follow.
class PlayFabClient {
public:
    template <class T = std::monostate>
    using Call = Task<PlayFabResult<T>>;

    static Call<LoginResult> LoginWithCustomID(const std::string& customId, bool createAccount);
    static Call<LoginResult> LoginWithEmailAddress(const std::string& email, const std::string& password);
    static Call<LoginResult> LoginWithPlayFab(const std::string& username, const std::string& password);
    static void ForgetAllCredentials();
    /// Takes the id from whichever account had it.
    static Call<> LinkCustomID(const std::string& customId);
    static Call<> UnlinkCustomID(const std::string& customId);
    static Call<> AddUsernamePassword(const std::string& email, const std::string& username,
                                      const std::string& password);
    static Call<> SendAccountRecoveryEmail(const std::string& email);

    /// The own account's for an empty id.
    static Call<UserAccountInfo> GetAccountInfo(const std::string& playFabId);
    static Call<> UpdateUserTitleDisplayName(const std::string& displayName);
    static Call<> UpdateUserData(const PlayerData& data, UserDataPermission permission);
    static Call<PlayerData> GetUserData(const std::string& playFabId);
    /// The PlayFab id of the entity's owner.
    static Call<std::string> GetEntityProfile(const EntityKey& entity);
    static Call<PlayerProfileModel> GetPlayerProfile(const std::string& playFabId);

    /// Whether the record is new.
    static Call<bool> AddFriend(const std::string& friendPlayFabId);
    static Call<> RemoveFriend(const std::string& friendPlayFabId);
    static Call<> SetFriendTags(const std::string& friendPlayFabId, const std::vector<std::string>& tags);
    static Call<FriendList> GetFriendsList();

    // The title's CloudScript functions, through which one player reaches another's friend list.
    static Call<FriendList> CS_GetPlayerFriendsList(const GetPlayerFriendsListRequest& request);
    static Call<> CS_PlayerAddFriend(const PlayerAddFriendRequest& request);
    static Call<> CS_PlayerRemoveFriend(const PlayerRemoveFriendRequest& request);
    static Call<> CS_PlayerSetTagsFriend(const PlayerSetFriendTagsRequest& request);

    static Call<std::vector<UploadUrlMetadata>> CreateUploadUrls(const std::vector<std::string>& fileNames);
    /// Publishes it from today on.
    static Call<CatalogItem> CreateDraftItem(const CatalogItem& item);
    /// Whole, so that an update hands back even what the game does not read.
    static Call<Reply> GetDraftItem(const std::string& id);
    static Call<> UpdateDraftItem(const Reply& draft, const CatalogFile& newContent);
    static Call<CatalogItem> GetItem(const std::string& id);
    static Call<MapPage> SearchItems(const MapQuery& query);
    static Call<> ReviewItem(const std::string& id, int rating);
    static Call<> ReportItem(const std::string& id, const std::string& reason);

    // Files may lie on any host, so these send no credentials.
    static Task<HttpResponse> GetFile(std::string url);
    static Task<HttpResponse> PutFile(std::string url, std::string contentType, std::string bytes);
};

}  // namespace velmora
