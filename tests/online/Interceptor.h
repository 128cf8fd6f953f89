#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}  // namespace httplib

namespace velmora {

/// Stands between the running game and its backend, and answers some calls itself. Make it inside a script. It
/// also takes the files that are put to it.
class Interceptor {
public:
    /// From now on the address that this variable holds leads here.
    explicit Interceptor(const char* variable = "VELMORA_BACKEND_URL");
    ~Interceptor();

    void Script(const std::string& path, std::string body, int status = 200);
    void Refuse(const std::string& path, int errorCode);
    /// Answers the calls of that path a byte at a time, slowly enough to take half a minute, but never so slowly that
    /// the connection would look stalled.
    void Trickle(const std::string& path);
    void Restore(const std::string& path);
    /// No call is answered while the lock is held.
    [[nodiscard]] std::unique_lock<std::mutex> Hold() { return std::unique_lock(_mutex); }
    /// The bodies of the calls of that path so far.
    std::vector<std::string> Calls(const std::string& path);

private:
    std::unique_ptr<httplib::Server> _server;
    std::mutex _mutex;
    std::map<std::string, std::pair<int, std::string>> _scripted;
    std::set<std::string> _trickled;
    std::map<std::string, std::vector<std::string>> _calls;
    std::jthread _thread;
};

}  // namespace velmora
