#pragma once

#include <memory>
#include <optional>
#include <string>

#include "server/http/ConnectionLoop.h"

namespace velmora::server {

class Backend;

/// Serves a backend over HTTP, on threads of its own, for as long as it exists.
class HttpServer {
public:
    /// Port 0 picks a free one. Throws if the address cannot be listened on.
    HttpServer(Backend& backend, const std::string& host, int port, Deadlines deadlines,
               std::size_t connectionsPerAddress);

    const std::string& BaseUrl() const { return _baseUrl; }
    /// False once the listening socket has failed.
    bool IsServing() const { return _connections->IsServing(); }

private:
    Reply Answer(const HttpRequest& request) const;
    /// What can be refused from the head alone, before the body is read.
    std::optional<Reply> Check(const HttpRequest& head) const;

    Backend& _backend;
    std::string _baseUrl;
    /// Last, so that it stops before what its workers use goes.
    std::unique_ptr<ConnectionLoop> _connections;
};

}  // namespace velmora::server
