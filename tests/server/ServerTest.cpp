#include "server/ServerTest.h"

#include <fmt/format.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

namespace velmora {
namespace {

/// Calls without a login are given the title id.
json BodyOf(const TestPlayer& player, json body) {
    if (player.id.empty()) body.emplace("TitleId", LocalServer::TITLE_ID);
    return body;
}

httplib::Headers HeadersOf(const TestPlayer& player, const std::string& path) {
    if (path.starts_with("/Client/")) return {{"X-Authorization", player.ticket}};
    return {{"X-EntityToken", player.entityToken}};
}

std::string RequestBytes(const TestCall& call) {
    const std::string body = BodyOf(call.player, call.body).dump();
    std::string bytes = fmt::format(
        "POST {} HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n"
        "Content-Length: {}\r\n",
        call.path, body.size());
    for (const auto& [name, value] : HeadersOf(call.player, call.path)) bytes += name + ": " + value + "\r\n";
    return bytes + "\r\n" + body;
}

}  // namespace

int Connect(int port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        throw std::runtime_error("A client could not connect");
    }
    const int on = 1;
    setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    return socket;
}

std::string ReplyTo(int socket) {
    const timeval longest{.tv_sec = 5};
    setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &longest, sizeof longest);
    std::string reply;
    char bytes[4096];
    for (ssize_t count = 0; (count = recv(socket, bytes, sizeof bytes, 0)) > 0;) reply.append(bytes, count);
    close(socket);
    return reply;
}

std::string ServerTest::PathOf(const std::string& url) const {
    EXPECT_THAT(url, testing::StartsWith(_server.BaseUrl() + "/"));
    return url.substr(_server.BaseUrl().size());
}

json ServerTest::Post(const TestPlayer& player, const std::string& path, json body) {
    const auto reply =
        Client().Post(path, HeadersOf(player, path), BodyOf(player, std::move(body)).dump(), "application/json");
    if (!reply) throw std::runtime_error(path + " was not answered");
    json envelope = json::parse(reply->body);
    EXPECT_EQ(envelope.at("code"), reply->status);
    return envelope;
}

json ServerTest::Data(const TestPlayer& player, const std::string& path, json body) {
    const json envelope = Post(player, path, std::move(body));
    if (!envelope.contains("data")) throw std::runtime_error(path + " was refused: " + envelope.dump());
    return envelope["data"];
}

int ServerTest::ErrorOf(const TestPlayer& player, const std::string& path, json body) {
    return Post(player, path, std::move(body)).value("errorCode", 0);
}

std::vector<int> ServerTest::SendAtOnce(const std::vector<TestCall>& calls) const {
    std::vector<int> connections;
    for (const TestCall& call : calls) {
        const std::string bytes = RequestBytes(call);
        connections.push_back(Connect(Port()));
        send(connections.back(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
    }
    return connections;
}

std::vector<json> ServerTest::EnvelopesOn(const std::vector<int>& connections) {
    std::vector<json> envelopes;
    for (const int connection : connections) {
        const std::string reply = ReplyTo(connection);
        const std::size_t body = reply.find("\r\n\r\n");
        envelopes.push_back(body == std::string::npos ? json() : json::parse(reply.substr(body + 4), nullptr, false));
    }
    return envelopes;
}

std::vector<int> ServerTest::ErrorsAtOnce(const std::vector<TestCall>& calls) const {
    std::vector<int> errors;
    for (const json& envelope : EnvelopesOn(SendAtOnce(calls))) {
        EXPECT_TRUE(envelope.contains("code")) << envelope.dump();
        errors.push_back(envelope.value("errorCode", 0));
    }
    return errors;
}

TestPlayer ServerTest::LogIn(const std::string& device) {
    json login = Data({}, "/Client/LoginWithCustomID", {{"CustomId", device}, {"CreateAccount", true}});
    return {login["PlayFabId"], login["EntityToken"]["Entity"]["Id"], login["SessionTicket"],
            login["EntityToken"]["EntityToken"]};
}

std::pair<int, std::chrono::steady_clock::duration> ServerTest::TimedLogin(const std::string& device) {
    httplib::Client client(_server.BaseUrl());
    client.set_read_timeout(std::chrono::seconds(5));
    const json body = {{"CustomId", device}, {"CreateAccount", true}, {"TitleId", LocalServer::TITLE_ID}};
    const auto began = std::chrono::steady_clock::now();
    const auto reply = client.Post("/Client/LoginWithCustomID", body.dump(), "application/json");
    return {reply ? reply->status : 0, std::chrono::steady_clock::now() - began};
}

json ServerTest::ReserveFile(const TestPlayer& player, const std::string& name) {
    return Data(player, "/Catalog/CreateUploadUrls", {{"Files", {{{"FileName", name}}}}})["UploadUrls"][0];
}

int ServerTest::Put(const std::string& url, const std::string& bytes) {
    const auto reply = Client().Put(PathOf(url), bytes, "text/plain");
    return reply ? reply->status : 0;
}

json ServerTest::UploadMap(const TestPlayer& player, const std::string& bytes) {
    json file = ReserveFile(player, "map.arctct");
    EXPECT_EQ(Put(file["Url"], bytes), 201);
    return {{"Id", file["Id"]}, {"Url", file["Url"]}};
}

json ServerTest::DraftOf(const TestPlayer& player, const std::string& title, const json& properties) {
    return {{"Publish", true},
            {"Item",
             {{"Type", "ugc"},
              {"ContentType", "map"},
              {"Title", {{"NEUTRAL", title}}},
              {"Contents", json::array({UploadMap(player, "map of " + title)})},
              {"DisplayProperties", properties}}}};
}

json ServerTest::Publish(const TestPlayer& player, const std::string& title, const json& properties) {
    return Data(player, "/Catalog/CreateDraftItem", DraftOf(player, title, properties))["Item"];
}

void ServerTest::Rate(const TestPlayer& player, const json& item, int rating) {
    Data(player, "/Catalog/ReviewItem", {{"Id", item["Id"]}, {"Review", {{"Rating", rating}}}});
}

}  // namespace velmora
