/*
 * Runs a small HTTP server on a free local port, points an environment variable at it and passes
 * on to the former address what it has no answer for. A POST is recorded, then answered by
 * trickling, by a script or by the real backend, in that order; a PUT goes no further than here.
 * The server's handlers and the calling thread share the maps, so both take the same lock.
 */
#include "online/Interceptor.h"

#include <fmt/format.h>
#include <httplib.h>

namespace velmora {

Interceptor::Interceptor(const char* variable) : _server(std::make_unique<httplib::Server>()) {
    // Read before the variable is overwritten below, or forwarded calls would come back to this
    // server.
    const std::string target = std::getenv(variable) ? std::getenv(variable) : "";
    _server->set_keep_alive_max_count(1);
    _server->Post(".*", [this, target](const httplib::Request& request, httplib::Response& response) {
        // The lock is kept through the forwarded call too, so POSTs are answered one at a time.
        const std::lock_guard lock(_mutex);
        _calls[request.path].push_back(request.body);
        if (_trickled.contains(request.path)) {
            // Runs after the handler has returned, so without the lock. 300 bytes at 100 ms each
            // take 30 seconds; then false breaks the answer off.
            response.set_chunked_content_provider("application/json", [](std::size_t sent, httplib::DataSink& sink) {
                constexpr std::size_t BYTES = 300;
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
                return sent < BYTES && sink.write(" ", 1);
            });
            return;
        }
        if (const auto scripted = _scripted.find(request.path); scripted != _scripted.end()) {
            std::tie(response.status, response.body) = scripted->second;
            return;
        }
        const httplib::Headers credentials = {{"X-Authorization", request.get_header_value("X-Authorization")},
                                              {"X-EntityToken", request.get_header_value("X-EntityToken")}};
        const auto real = httplib::Client(target).Post(request.path, credentials, request.body, "application/json");
        response.status = real ? real->status : 502;
        if (real) response.body = real->body;
    });
    // Files are put only where an answer of its own sent them, so it takes them itself unless told otherwise.
    _server->Put(".*", [this](const httplib::Request& request, httplib::Response& response) {
        const std::lock_guard lock(_mutex);
        _calls[request.path].push_back(request.body);
        response.status = 201;
        if (const auto scripted = _scripted.find(request.path); scripted != _scripted.end()) {
            std::tie(response.status, response.body) = scripted->second;
        }
    });
    const int port = _server->bind_to_any_port("127.0.0.1");
    setenv(variable, fmt::format("http://127.0.0.1:{}", port).c_str(), true);
    _thread = std::jthread([this] { _server->listen_after_bind(); });
    while (!_server->is_running()) std::this_thread::yield();
}

Interceptor::~Interceptor() {
    // Lets listen_after_bind return, so that the thread can be joined. As the last member it is
    // joined before the maps and the server go.
    _server->stop();
}

void Interceptor::Script(const std::string& path, std::string body, int status) {
    const std::lock_guard lock(_mutex);
    _scripted[path] = {status, std::move(body)};
}

void Interceptor::Refuse(const std::string& path, int errorCode) {
    Script(path, fmt::format(R"({{"code":400,"error":"Refused","errorCode":{},"errorMessage":"No."}})", errorCode),
           400);
}

void Interceptor::Trickle(const std::string& path) {
    const std::lock_guard lock(_mutex);
    _trickled.insert(path);
}

void Interceptor::Restore(const std::string& path) {
    const std::lock_guard lock(_mutex);
    _scripted.erase(path);
    _trickled.erase(path);
}

std::vector<std::string> Interceptor::Calls(const std::string& path) {
    const std::lock_guard lock(_mutex);
    // A path that was never called gives an empty list, and Restore does not clear what was
    // recorded.
    return _calls[path];
}

}  // namespace velmora
