#pragma once

#include <string>

#include "server/api/ApiError.h"

namespace velmora::server {

class Database;

/// An API call as it came over the wire, with nothing checked yet.
struct ApiRequest {
    std::string path;
    std::string body;
    std::string sessionTicket;
    std::string entityToken;
    std::string baseUrl;
};

/// Finds the call, checks its credentials and runs it, all or nothing. Returns the reply's `data` or throws an
/// `ApiError`.
Json RunApiCall(Database& database, const std::string& titleId, const ApiRequest& request);

}  // namespace velmora::server
