#pragma once

#include <future>
#include <memory>
#include <string>

namespace httplib {
class Server;
}

namespace velmora::server {

class Backend;

/// Serves a backend over HTTP, on threads of its own, for as long as it exists.
class HttpServer {
public:
    /// Port 0 picks a free one. Throws if the address cannot be listened on.
    HttpServer(Backend& backend, const std::string& host, int port);
    /// Lets the requests in progress finish.
    ~HttpServer();

    const std::string& BaseUrl() const { return _baseUrl; }
    /// False once the listening socket has failed.
    bool IsServing() const;

private:
    void AddRoutes(Backend& backend);
    void Bind(const std::string& host, int port);

    std::unique_ptr<httplib::Server> _http;
    std::string _baseUrl;
    std::future<bool> _listening;
};

}  // namespace velmora::server
