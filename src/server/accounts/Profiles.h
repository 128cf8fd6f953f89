#pragma once

#include "server/api/Call.h"

// The calls about what players show one another: names, and the values that the game keeps for each of them.
namespace velmora::server {

Json GetAccountInfo(const Call& call);
Json GetPlayerProfile(const Call& call);
Json GetEntityProfile(const Call& call);
Json UpdateDisplayName(const Call& call);

Json UpdateUserData(const Call& call);
Json GetUserData(const Call& call);

}  // namespace velmora::server
