/*
 * Creates players and finds them by either of their two ids, so that callers get a Player whose
 * row was found or just inserted.
 */
#include "server/accounts/Players.h"

#include <nlohmann/json.hpp>

#include "server/Secrets.h"
#include "server/storage/Database.h"

namespace velmora::server {

Player CreatePlayer(Database& database) {
    // The two ids are generated separately, so neither can be worked out from the other and each
    // lookup has to ask the database.
    Player player{.id = NewPlayerId(), .entityId = NewPlayerId()};
    database.Change("INSERT INTO players (id, entity_id) VALUES (?, ?)", {player.id, player.entityId});
    return player;
}

Player PlayerWithId(Database& database, const std::string& id) {
    const auto entityId = database.Find("SELECT entity_id FROM players WHERE id = ?", {id});
    if (!entityId) throw NoSuchPlayer();
    return {.id = id, .entityId = *entityId};
}

Player PlayerWithEntityId(Database& database, const std::string& entityId) {
    const auto id = database.Find("SELECT id FROM players WHERE entity_id = ?", {entityId});
    if (!id) throw NoSuchPlayer();
    return {.id = *id, .entityId = entityId};
}

// Returns the error rather than throwing it, so that callers write the throw themselves.
ApiError NoSuchPlayer() {
    return {EErrorCode::AccountNotFound, "There is no such player."};
}

Json EntityKey(const std::string& entityId) {
    return {{"Id", entityId}, {"Type", PLAYER_ENTITY_TYPE}};
}

}  // namespace velmora::server
