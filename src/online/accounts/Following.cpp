#include "online/accounts/Following.h"

#include <algorithm>

#include "core/util/RoutineAssistant.h"
#include "online/accounts/AccountManager.h"
#include "online/accounts/PlayFabAuthentication.h"

namespace velmora {
namespace {

using Backend = PlayFabAuthentication;
using Tags = std::vector<std::string>;

constexpr const char* FOLLOWING = FriendInfo::FOLLOWING;
constexpr const char* FOLLOWER = FriendInfo::FOLLOWER;

AccountData& Local() {
    return AccountManager::Instance()->Local;
}

bool FollowsLocalPlayer(const std::string& other) {
    return std::ranges::count(Local().Followers, other) > 0;
}

void SetListed(std::vector<std::string>& ids, const std::string& id, bool isListed) {
    std::erase(ids, id);
    if (isListed) ids.push_back(id);
}

Task<bool> Follow(std::string me, std::string other) {
    const bool isMutual = FollowsLocalPlayer(other);
    const Tags ownTags = isMutual ? Tags{FOLLOWER, FOLLOWING} : Tags{FOLLOWING};
    const Tags otherTags = isMutual ? Tags{FOLLOWING, FOLLOWER} : Tags{FOLLOWER};
    // False as well when the record was already there, because the other player follows this one: its tags are
    // what tells the two apart. A record that could not be made shows when the tags cannot be set on it.
    co_await Backend::FollowPlayer(other);
    if (!co_await Backend::AddTagsToFriend(other, ownTags)) co_return false;
    co_await Backend::AddFriendForOther(other, me, otherTags);
    co_await Backend::AddTagsForPlayer(other, me, otherTags);
    co_return true;
}

Task<bool> Unfollow(std::string me, std::string other) {
    if (FollowsLocalPlayer(other)) {
        if (!co_await Backend::AddTagsToFriend(other, {FOLLOWER})) co_return false;
        co_await Backend::AddTagsForPlayer(other, me, {FOLLOWING});
    } else {
        if (!co_await Backend::UnfollowPlayer(other)) co_return false;
        co_await Backend::RemoveFriendForOther(other, me);
    }
    co_return true;
}

Routine Change(std::string other, std::string otherEntityId, bool follow) {
    // The tags replace those on both records, so they must allow for a follow that the other player has just made.
    if (!co_await AccountManager::Instance()->RefreshFollowerLists()) co_return;

    const std::string me = Local().BasicInfo.PlayFabId;
    auto change = follow ? Follow(me, other) : Unfollow(me, other);
    if (!co_await change) co_return;

    SetListed(Local().FollowingPlayFabId, other, follow);
    if (const auto profile = AccountManager::GetExternalProfileForEntityId(otherEntityId)) {
        SetListed(profile->Followers, me, follow);
    }
}

}  // namespace

bool Following::IsFollowing(const std::string& playFabId) {
    return std::ranges::count(Local().FollowingPlayFabId, playFabId) > 0;
}

Routine Following::SetFollowing(std::string playFabId, std::string entityId, bool follow) {
    if (_change) co_return;
    // A routine of its own, so that leaving the screen does not leave the two records at odds.
    _change = RoutineAssistant::AssistRoutine(Change(std::move(playFabId), std::move(entityId), follow));
    co_await _change;
}

}  // namespace velmora
