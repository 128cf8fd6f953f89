#include "server/ServerTest.h"

namespace velmora {

std::string ServerTest::PathOf(const std::string& url) const {
    EXPECT_THAT(url, testing::StartsWith(_server.BaseUrl() + "/"));
    return url.substr(_server.BaseUrl().size());
}

json ServerTest::Post(const TestPlayer& player, const std::string& path, json body) {
    if (player.id.empty()) body.emplace("TitleId", LocalServer::TITLE_ID);
    httplib::Headers headers = {{"X-EntityToken", player.entityToken}};
    if (path.starts_with("/Client/")) headers = {{"X-Authorization", player.ticket}};
    const auto reply = Client().Post(path, headers, body.dump(), "application/json");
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

TestPlayer ServerTest::LogIn(const std::string& device) {
    json login = Data({}, "/Client/LoginWithCustomID", {{"CustomId", device}, {"CreateAccount", true}});
    return {login["PlayFabId"], login["EntityToken"]["Entity"]["Id"], login["SessionTicket"],
            login["EntityToken"]["EntityToken"]};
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
