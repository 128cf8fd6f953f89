#pragma once

#include <string>

#include "server/accounts/LoginAttempts.h"
#include "server/accounts/Sessions.h"
#include "server/api/ApiError.h"

namespace velmora::server {

class Database;

/// What the calls of one server share besides the database.
struct Services {
    std::string titleId;
    Sessions sessions;
    LoginAttempts attempts;
};

/// An API call as it came over the wire, with nothing checked yet.
struct ApiRequest {
    std::string path;
    std::string body;
    std::string sessionTicket;
    std::string entityToken;
    std::string baseUrl;
    /// Whom the request came from, as the server saw it.
    std::string clientAddress;
};

/// Finds the call, checks its credentials and runs it, all or nothing. Returns the reply's `data` or throws an
/// `ApiError`.
Json RunApiCall(Database& database, Services& services, const ApiRequest& request);

/// Whether the call at this path hashes a password, which takes a tenth of a second of one core and 64 MiB. Such a call
/// takes the database only while it reads or writes it, never while it hashes.
bool HashesPassword(std::string_view path);

}  // namespace velmora::server
