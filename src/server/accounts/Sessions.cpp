#include "server/accounts/Sessions.h"

#include "server/Secrets.h"
#include "server/accounts/Players.h"
#include "server/storage/Database.h"

namespace velmora::server {
namespace {

Player Holder(Database& database, std::string_view sql, const std::string& secret) {
    const auto id = database.Find(sql, {DigestOf(secret)});
    if (!id) throw ApiError(EErrorCode::NotAuthenticated, "This call needs a login.");
    return PlayerWithId(database, *id);
}

}  // namespace

Session OpenSession(Database& database, const Player& player) {
    Session session{.ticket = NewToken(), .entityToken = NewToken()};
    database.Change("INSERT INTO sessions (ticket_digest, entity_token_digest, player) VALUES (?, ?, ?)",
                    {DigestOf(session.ticket), DigestOf(session.entityToken), player.id});
    return session;
}

Player HolderOfTicket(Database& database, const std::string& ticket) {
    return Holder(database, "SELECT player FROM sessions WHERE ticket_digest = ?", ticket);
}

Player HolderOfEntityToken(Database& database, const std::string& token) {
    return Holder(database, "SELECT player FROM sessions WHERE entity_token_digest = ?", token);
}

}  // namespace velmora::server
