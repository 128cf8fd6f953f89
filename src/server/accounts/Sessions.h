#pragma once

#include "server/api/Call.h"

namespace velmora::server {

/// The two secrets that a login hands out. They do not expire, because a running game never logs in a second time.
struct Session {
    std::string ticket;
    std::string entityToken;
};

Session OpenSession(Database& database, const Player& player);
/// Throws `NotAuthenticated` unless a login gave out this ticket.
Player HolderOfTicket(Database& database, const std::string& ticket);
/// Throws `NotAuthenticated` unless a login gave out this token.
Player HolderOfEntityToken(Database& database, const std::string& token);

}  // namespace velmora::server
