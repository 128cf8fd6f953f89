/*
 * Resets the account's identity, rating and follower lists to their unknown state.
 */
#include "online/accounts/AccountData.h"

namespace velmora {

void AccountData::Clear() {
    BasicInfo = {};
    Rating = -1;
    Followers.clear();
    FollowingEntityId.clear();
    FollowingPlayFabId.clear();
}

}  // namespace velmora
