#pragma once

#include <chrono>

#include "server/api/Call.h"

namespace velmora::server {

/// The two secrets that a login hands out.
struct Session {
    std::string ticket;
    std::string entityToken;
};

/// Hands out sessions and tells whose they are, for as long as they live. An account may hold several at once, one for
/// each device that logged in.
class Sessions {
public:
    explicit Sessions(std::chrono::seconds lifetime) : _lifetime(lifetime) {}

    Session Open(Database& database, const Player& player) const;
    /// Throws `NotAuthenticated` unless a login gave out this ticket, and not too long ago.
    Player HolderOfTicket(Database& database, const std::string& ticket) const;
    /// Throws `NotAuthenticated` unless a login gave out this token, and not too long ago.
    Player HolderOfEntityToken(Database& database, const std::string& token) const;

private:
    Player Holder(Database& database, std::string_view sql, const std::string& secret) const;
    /// Sessions opened at this time or earlier have ended.
    std::int64_t EndedBefore() const;

    std::chrono::seconds _lifetime;
};

}  // namespace velmora::server
