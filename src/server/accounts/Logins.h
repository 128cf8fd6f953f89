#pragma once

#include "server/api/Call.h"

// The calls that let a player in, and those that change the ways in: linked devices, and a name with a password.
namespace velmora::server {

Json LoginWithCustomId(const Call& call);
Json LoginWithEmailAddress(const Call& call);
Json LoginWithUsername(const Call& call);
/// Always refuses, since this server sends no mail.
Json SendAccountRecoveryEmail(const Call& call);

Json LinkCustomId(const Call& call);
Json UnlinkCustomId(const Call& call);
Json AddUsernamePassword(const Call& call);

}  // namespace velmora::server
