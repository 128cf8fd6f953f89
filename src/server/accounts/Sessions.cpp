/*
 * Login secrets are kept as digests: opening a session returns the plain pair, and later calls are
 * matched by digesting what they present. Both lookups run through one helper with the same age
 * cutoff, and neither extends a session's life.
 */
#include "server/accounts/Sessions.h"

#include "server/Secrets.h"
#include "server/accounts/Players.h"
#include "server/storage/Database.h"

namespace velmora::server {
namespace {

std::int64_t NowInMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

Session Sessions::Open(Database& database, const Player& player) const {
    // This clears ended sessions of all players, not just this one. The lookups ask for `opened_ms
    // >` the same cutoff, so an ended row is refused even before a login sweeps it away.
    database.Change("DELETE FROM sessions WHERE opened_ms <= ?", {EndedBefore()});
    Session session{.ticket = NewToken(), .entityToken = NewToken()};
    database.Change("INSERT INTO sessions (ticket_digest, entity_token_digest, player, opened_ms) VALUES (?, ?, ?, ?)",
                    {DigestOf(session.ticket), DigestOf(session.entityToken), player.id, NowInMilliseconds()});
    return session;
}

Player Sessions::HolderOfTicket(Database& database, const std::string& ticket) const {
    return Holder(database, "SELECT player FROM sessions WHERE ticket_digest = ? AND opened_ms > ?", ticket);
}

Player Sessions::HolderOfEntityToken(Database& database, const std::string& token) const {
    return Holder(database, "SELECT player FROM sessions WHERE entity_token_digest = ? AND opened_ms > ?", token);
}

Player Sessions::Holder(Database& database, std::string_view sql, const std::string& secret) const {
    const auto id = database.Find(sql, {DigestOf(secret), EndedBefore()});
    if (!id) throw ApiError(EErrorCode::NotAuthenticated, "This call needs a login.");
    return PlayerWithId(database, *id);
}

// With a lifetime of 10 s and a clock at 50,000 ms this gives 40,000: a session opened at 40,000
// has ended, one opened at 40,001 has not.
std::int64_t Sessions::EndedBefore() const {
    return NowInMilliseconds() - std::chrono::duration_cast<std::chrono::milliseconds>(_lifetime).count();
}

}  // namespace velmora::server
