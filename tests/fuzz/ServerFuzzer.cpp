/*
 * Fuzzes the server's calls and its translation exchange without a network. The examples are
 * written out as the first corpus; each input then goes to Feed, which puts real ids in place of
 * the "$" names and passes the text to one long-lived Backend. The constructor of FuzzedServer
 * uses the same Feed to log in two players and publish a map, so the ids are there before the
 * first fuzzed input.
 */
#include <fstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "cipher/Cipher.h"
#include "server/Backend.h"
#include "server/Settings.h"
#include "server/api/Api.h"
#include "support/TemporaryFolder.h"

namespace velmora::server {
namespace {

using nlohmann::json;

// Shared by the backend and by Feed, so that what Feed encrypts is something the backend can
// decrypt.
const TranslationSecrets SECRETS{"{token}", std::string(cipher::KEY_SIZE, 'k'), std::string(cipher::VECTOR_SIZE, 'v')};

/// A path, a line feed and a body, in which the names after a "$" stand for ids that the server has given out.
constexpr std::string_view EXAMPLES[] = {
    "/Client/LoginWithCustomID\n"
    R"({"TitleId":"local","CustomId":"device","CreateAccount":true})",
    "/Client/LoginWithPlayFab\n"
    R"({"TitleId":"local","Username":"Ann","Password":"open sesame"})",
    "/Client/AddUsernamePassword\n"
    R"({"Email":"ann@example.org","Username":"Ann","Password":"open sesame"})",
    "/Client/UpdateUserTitleDisplayName\n"
    R"({"DisplayName":"Ann"})",
    "/Client/UpdateUserData\n"
    R"({"Data":{"a":"1"},"Permission":"Public"})",
    "/Client/GetUserData\n"
    R"({"PlayFabId":"$OTHER","Keys":["a"]})",
    "/Client/AddFriend\n"
    R"({"FriendPlayFabId":"$OTHER"})",
    "/Client/SetFriendTags\n"
    R"({"FriendPlayFabId":"$OTHER","Tags":["Following"]})",
    "/Client/ExecuteCloudScript\n"
    R"({"FunctionName":"addFriendOther",)"
    R"("FunctionParameter":{"playerId":"$OTHER","friendPlayerId":"$SELF","tags":["Follower"]}})",
    "/Catalog/CreateUploadUrls\n"
    R"({"Files":[{"FileName":"a.arctct"}]})",
    "/Catalog/CreateDraftItem\n"
    R"({"Publish":true,"Item":{"Type":"ugc","ContentType":"map","Title":{"NEUTRAL":"A"},)"
    R"("Tags":["t"],"Contents":[$FILE],"DisplayProperties":{"Objectives":3,"CreatorName":"ann"}}})",
    "/Catalog/SearchItems\n"
    R"({"Count":1,"Search":"a","OrderBy":"rating/average asc","ContinuationToken":"",)"
    R"("Filter":"(Id eq 'a' or DisplayProperties/CreatorName eq 'o''neil') and Id ne 'b'"})",
    "/Catalog/ReviewItem\n"
    R"({"Id":"$ITEM","Review":{"Rating":5}})",
    "/Catalog/ReportItem\n"
    R"({"Id":"$ITEM","Reason":"Rude"})",
    "translation\n{token}{map}{es}{record}{0}",
};

/// A backend with a player who is logged in and has published a map. An exception that leaves it is a finding.
class FuzzedServer {
public:
    FuzzedServer() {
        const auto logIn = [&](const char* device) {
            return Data("/Client/LoginWithCustomID",
                        {{"TitleId", "local"}, {"CustomId", device}, {"CreateAccount", true}});
        };
        _ids["$OTHER"] = logIn("other")["PlayFabId"];
        const json login = logIn("self");
        // Ticket and token come from this login, so later calls are made as "self", with "other"
        // as the second player.
        _ids["$SELF"] = login["PlayFabId"];
        _ticket = login["SessionTicket"];
        _token = login["EntityToken"]["EntityToken"];

        const json file = Data("/Catalog/CreateUploadUrls", {{"Files", {{{"FileName", "a.arctct"}}}}})["UploadUrls"][0];
        const std::string url = file["Url"];
        _backend.Upload(file["Id"], url.substr(url.rfind('=') + 1), "A;1;1;;0;0;0\n");
        // A whole JSON object rather than a bare id, since the example puts $FILE straight into
        // its array, without quotes.
        _ids["$FILE"] = json{{"Id", file["Id"]}, {"Url", url}}.dump();
        // Finds the CreateDraftItem example by its last characters, so a change to the end of that
        // example must be made here too.
        const auto publishing = std::ranges::find_if(EXAMPLES, [](auto text) { return text.ends_with("\"ann\"}}}"); });
        _ids["$ITEM"] = json::parse(Feed(std::string(*publishing)).body).at("data").at("Item").at("Id");
    }

    Reply Feed(std::string text) {
        for (const auto& [name, id] : _ids) {
            // Replaces the first occurrence of each name and leaves any later one as it stands.
            if (const std::size_t place = text.find(name); place != text.npos) text.replace(place, name.size(), id);
        }
        const std::string path = text.substr(0, text.find('\n'));
        // Without a line feed both parts are the whole text: find gives npos, the path runs to the
        // end, and npos + 1 wraps to 0 for the body.
        const std::string body = text.substr(text.find('\n') + 1);
        if (path.starts_with('/')) return _backend.AnswerCall({path, body, _ticket, _token, "http://127.0.0.1"});

        _backend.Download(body);
        _backend.FetchTranslation(body);
        // Random bytes would hardly ever decrypt to anything useful, so the body is tried raw
        // above and then properly encrypted, to reach the code behind the decryption.
        const std::string encrypted = cipher::ToBase64(cipher::Encrypt(body, SECRETS.key, SECRETS.vector));
        _backend.StoreTranslation(encrypted);
        return _backend.FetchTranslation(encrypted);
    }

private:
    json Data(const std::string& path, const json& body) {
        return json::parse(Feed(path + '\n' + body.dump()).body).at("data");
    }

    TemporaryFolder _folder;
    // Declared after the folder whose path it takes, so it is built after it and destroyed before
    // it.
    Backend _backend{{.dataFolder = _folder.Path(), .translation = SECRETS}};
    std::map<std::string, std::string> _ids;
    std::string _ticket;
    std::string _token;
};

}  // namespace
}  // namespace velmora::server

/// The first argument is the corpus folder.
extern "C" int LLVMFuzzerInitialize(int* count, char*** arguments) {
    if (*count < 2) return 0;
    int number = 0;
    for (const std::string_view example : velmora::server::EXAMPLES) {
        std::ofstream(fmt::format("{}/example-{}", (*arguments)[1], ++number)) << example;
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    // Built at the first input and kept for the whole run, so what one input stores is still there
    // for the next, and a finding may depend on earlier inputs.
    static velmora::server::FuzzedServer server;
    server.Feed({bytes, bytes + size});
    return 0;
}
