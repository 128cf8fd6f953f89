#pragma once

#include <string>

#include "server/api/Arguments.h"

namespace velmora::server {

class Database;
struct Services;

/// The two names of one account: the client calls know it by `id`, the catalogue by `entityId`.
struct Player {
    std::string id;
    std::string entityId;
};

/// One API call whose credentials have been checked. It runs inside a transaction, but for those that hash a password,
/// which take the database themselves while they use it. Its handler returns the reply's `data` or throws an
/// `ApiError`.
struct Call {
    Database& database;
    Services& services;
    Arguments arguments;
    /// Empty for the calls that come before a login.
    Player caller;
    /// The address under which this client reaches the server.
    std::string baseUrl;
    /// The client's own address.
    std::string clientAddress;
};

}  // namespace velmora::server
