#pragma once

#include "server/api/Call.h"

namespace velmora::server {

inline constexpr const char* PLAYER_ENTITY_TYPE = "title_player_account";

Player CreatePlayer(Database& database);
/// Throws `AccountNotFound` for an unknown id.
Player PlayerWithId(Database& database, const std::string& id);
/// Throws `AccountNotFound` for an unknown id.
Player PlayerWithEntityId(Database& database, const std::string& entityId);

ApiError NoSuchPlayer();
/// The `{Id, Type}` by which replies name a player's entity.
Json EntityKey(const std::string& entityId);

}  // namespace velmora::server
