#pragma once

#include "server/api/Call.h"

// Each player has a list of tagged records of other players. The lists are one-sided: the game writes both halves of a
// follow itself.
namespace velmora::server {

Json AddFriend(const Call& call);
Json RemoveFriend(const Call& call);
Json SetFriendTags(const Call& call);
Json GetFriendsList(const Call& call);

/// The four functions that read another player's list, or write the caller's own record in it.
Json ExecuteCloudScript(const Call& call);

}  // namespace velmora::server
