#pragma once

#include <gmock/gmock.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "support/LocalServer.h"
#include "support/TemporaryFolder.h"

namespace velmora {

using nlohmann::json;

struct TestPlayer {
    std::string id;
    std::string entityId;
    std::string ticket;
    std::string entityToken;
};

/// One API call, made by a player or, with an empty one, before a login.
struct TestCall {
    TestPlayer player;
    std::string path;
    json body;
};

/// A socket on loopback that sends each byte at once. Throws if it cannot connect.
int Connect(int port);
/// All that the server sends before it closes the connection, which it then closes.
std::string ReplyTo(int socket);

/// The fixture for tests that talk to the real server as a game would.
class ServerTest : public testing::Test {
protected:
    /// The settings are environment variables of the server.
    explicit ServerTest(std::map<std::string, std::string> settings = {})
        : _server(_folder.Path(), std::move(settings)) {}

    httplib::Client Client() const { return httplib::Client(_server.BaseUrl()); }
    int Port() const { return std::stoi(_server.BaseUrl().substr(_server.BaseUrl().rfind(':') + 1)); }
    /// The path and query of an address on this server.
    std::string PathOf(const std::string& url) const;

    /// The whole envelope. Calls without a login are given the title id.
    json Post(const TestPlayer& player, const std::string& path, json body);
    /// The `data` of a call that must succeed.
    json Data(const TestPlayer& player, const std::string& path, json body = json::object());
    /// 0 if the call succeeds.
    int ErrorOf(const TestPlayer& player, const std::string& path, json body = json::object());
    /// Sends each call on a connection of its own, all of them before any reply is read, and gives the connections.
    std::vector<int> SendAtOnce(const std::vector<TestCall>& calls) const;
    /// The envelope that came on each connection, in the same order. Closes them.
    static std::vector<json> EnvelopesOn(const std::vector<int>& connections);
    /// The error code of each call, 0 for those that succeeded, when they are all sent at once.
    std::vector<int> ErrorsAtOnce(const std::vector<TestCall>& calls) const;

    TestPlayer LogIn(const std::string& device);
    /// A device login as the game sends it, with its status, and how long it took to be answered.
    std::pair<int, std::chrono::steady_clock::duration> TimedLogin(const std::string& device);
    json ReserveFile(const TestPlayer& player, const std::string& name);
    /// The HTTP status.
    int Put(const std::string& url, const std::string& bytes);
    /// An entry for an item's `Contents`.
    json UploadMap(const TestPlayer& player, const std::string& bytes);
    json DraftOf(const TestPlayer& player, const std::string& title, const json& properties = json::object());
    json Publish(const TestPlayer& player, const std::string& title, const json& properties = json::object());
    void Rate(const TestPlayer& player, const json& item, int rating);

    TemporaryFolder _folder;
    LocalServer _server;
};

}  // namespace velmora
