#pragma once

// What the backend tells about players, as far as the game uses it. Whatever a reply leaves out is empty.

#include <map>
#include <string>
#include <vector>

#include "online/backend/CatalogItem.h"

namespace velmora {

struct LoginResult {
    std::string PlayFabId;
    bool NewlyCreated = false;
    EntityKey Entity;
};

struct UserAccountInfo {
    std::string PlayFabId;
    std::string Username;
    std::string DisplayName;
    EntityKey TitlePlayerAccount;
    std::string SteamName;
    std::string NintendoSwitchAccountSubjectId;
};

struct PlayerProfileModel {
    std::string PlayerId;
    std::string DisplayName;
};

/// A record of a player's friend list. Its tags say who follows whom, as seen by the owner of the list.
struct FriendInfo {
    static constexpr const char* FOLLOWING = "Following";
    static constexpr const char* FOLLOWER = "Follower";

    std::string FriendPlayFabId;
    std::vector<std::string> Tags;
};

using FriendList = std::vector<FriendInfo>;
using PlayerData = std::map<std::string, std::string>;

enum class UserDataPermission { Private, Public };

// The arguments of the title's CloudScript functions, under the names that those read.
struct GetPlayerFriendsListRequest {
    std::string playerId;
};

struct PlayerRemoveFriendRequest {
    std::string playerId;
    std::string friendPlayerId;
};

struct PlayerAddFriendRequest {
    std::string playerId;
    std::string friendPlayerId;
    std::vector<std::string> tags;
};

using PlayerSetFriendTagsRequest = PlayerAddFriendRequest;

}  // namespace velmora
