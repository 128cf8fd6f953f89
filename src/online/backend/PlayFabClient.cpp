/*
 * Turns calls of the backend into HTTP POSTs and their JSON answers into the game's records. A
 * public function builds its fields and mostly picks a helper by credential; the helper adds the
 * path and goes on to Post, where MakeRequest makes the request and either a reader or ReadError
 * makes the result. The credentials are shared by the whole process: AcceptLogin sets them, so a
 * login must have succeeded before calls as the player or to the catalog carry any. GetFile and
 * PutFile go past all this and hand back the raw response.
 */
#include "online/backend/PlayFabClient.h"

#include <nlohmann/json.hpp>

#include "engine/data/DataNode.h"
#include "engine/net/Http.h"
#include "engine/platform/Calendar.h"
#include "online/backend/OnlineSettings.h"

namespace velmora {
namespace {

template <class T = std::monostate>
using Call = PlayFabClient::Call<T>;

constexpr std::chrono::seconds UPLOAD_TIMEOUT{60000};
// WriteItem and ReadItem must use the same key, or a title that was written would not be found
// again.
constexpr const char* TITLE_KEY = "NEUTRAL";

enum class ECredential { None, SessionTicket, EntityToken };

struct Credentials {
    std::string sessionTicket;
    std::string entityToken;
};
// MakeRequest copies these into the headers when it builds a request, so a new login affects later
// requests and not one already built.
Credentials credentials;

template <class Read>
auto ReadList(const Reply& list, Read read) {
    std::vector<decltype(read(list))> records;
    for (const Reply& item : list.Items()) records.push_back(read(item));
    return records;
}

// The reader for calls whose answer does not matter. Its monostate still fills
// PlayFabResult::value, so such a result tests true on success like any other.
std::monostate ReadNothing(const Reply&) {
    return {};
}

EntityKey ReadEntity(const Reply& entity) {
    return {entity["Id"].Text(), entity["Type"].Text()};
}

// A reader with a side effect: it replaces both credentials. Post runs it only on a successful
// answer with data, so a failed login leaves the earlier ones in force.
LoginResult AcceptLogin(const Reply& login) {
    credentials = {login["SessionTicket"].Text(), login["EntityToken"]["EntityToken"].Text()};
    return {login["PlayFabId"].Text(), login["NewlyCreated"].IsTrue(), ReadEntity(login["EntityToken"]["Entity"])};
}

UserAccountInfo ReadAccountInfo(const Reply& data) {
    const Reply info = data["AccountInfo"];
    return {
        .PlayFabId = info["PlayFabId"].Text(),
        .Username = info["Username"].Text(),
        .DisplayName = info["TitleInfo"]["DisplayName"].Text(),
        .TitlePlayerAccount = ReadEntity(info["TitleInfo"]["TitlePlayerAccount"]),
        .SteamName = info["SteamInfo"]["SteamName"].Text(),
        .NintendoSwitchAccountSubjectId = info["NintendoSwitchAccountInfo"]["NintendoSwitchAccountSubjectId"].Text()};
}

// UpdateUserData sends plain texts by key, but they come back as a record for each key, of which
// only "Value" is kept.
PlayerData ReadPlayerData(const Reply& data) {
    PlayerData values;
    for (const auto& [key, record] : data["Data"].Members()) values[key] = record["Value"].Text();
    return values;
}

// Also reads the list that the cloud script returns, so that script's "friends" object must have
// the same shape as the answer to GetFriendsList.
FriendList ReadFriends(const Reply& data) {
    return ReadList(data["Friends"], [](const Reply& record) {
        return FriendInfo{record["FriendPlayFabId"].Text(), record["Tags"].Texts()};
    });
}

CatalogFile ReadCatalogFile(const Reply& file) {
    return {file["Id"].Text(), file["Url"].Text()};
}

MapProperties ReadProperties(const Reply& properties) {
    // Platform and GameTitle fall back on the defaults of the struct, and missing numbers on 0, so
    // an item without some of these properties can still be read.
    const MapProperties defaults;
    return {.Objectives = properties["Objectives"].Integer().value_or(0),
            .CreatorName = properties["CreatorName"].Text(),
            .StartPositionX = properties["StartPositionX"].Integer().value_or(0),
            .StartPositionY = properties["StartPositionY"].Integer().value_or(0),
            .Platform = properties["Platform"].Text(defaults.Platform),
            .GameTitle = properties["GameTitle"].Text(defaults.GameTitle),
            .Objects = properties["Objects"].Integer().value_or(0)};
}

CatalogItem ReadItem(const Reply& item) {
    return {.Id = item["Id"].Text(),
            .Title = item["Title"][TITLE_KEY].Text(),
            .CreatorEntity = ReadEntity(item["CreatorEntity"]),
            .Tags = item["Tags"].Texts(),
            .Images = ReadList(item["Images"], ReadCatalogFile),
            .Contents = ReadList(item["Contents"], ReadCatalogFile),
            .DisplayProperties = ReadProperties(item["DisplayProperties"]),
            .Rating = {item["Rating"]["Average"].Number(), item["Rating"]["Count5Star"].Integer().value_or(0)}};
}

CatalogItem ReadItemAnswer(const Reply& data) {
    return ReadItem(data["Item"]);
}

Json WriteFiles(const std::vector<CatalogFile>& files) {
    // Starts as an array, so that no files are sent as an empty list; a default Json would be
    // null.
    Json list = Json::array();
    for (const CatalogFile& file : files) list.push_back({{"Id", file.Id}, {"Url", file.Url}});
    return list;
}

Json WriteProperties(const MapProperties& properties) {
    return {{"Objectives", properties.Objectives},
            {"CreatorName", properties.CreatorName},
            {"StartPositionX", properties.StartPositionX},
            {"StartPositionY", properties.StartPositionY},
            {"Platform", properties.Platform},
            {"GameTitle", properties.GameTitle},
            {"Objects", properties.Objects}};
}

// Writes just what the game decides: Id, CreatorEntity and Rating are left out, though ReadItem
// reads them. The start date is the beginning of the local day, which by this clock is never later
// than the call, so the item does not have to wait for its date.
Json WriteItem(const CatalogItem& item) {
    Json images = WriteFiles(item.Images);
    for (Json& image : images) image["Type"] = "Thumbnail";
    return {{"Type", "ugc"},
            {"ContentType", "map"},
            {"Title", {{TITLE_KEY, item.Title}}},
            {"Tags", item.Tags},
            {"StartDate", ToIsoText(StartOfLocalDay(CurrentDateTime()))},
            {"Images", images},
            {"Contents", WriteFiles(item.Contents)},
            {"DisplayProperties", WriteProperties(item.DisplayProperties)}};
}

// The error code in the body decides. Without one the default error stands, a ConnectionError with
// HttpCode 400, whatever status the response had. With one, the body's "code" goes before the HTTP
// status, and the details are filled only if they are an object.
PlayFabError ReadError(const HttpResponse& response, const Reply& reply, std::string endpoint) {
    PlayFabError error{.ApiEndpoint = std::move(endpoint)};
    const std::optional<int> code = reply["errorCode"].Integer();
    if (!code) return error;

    error.HttpCode = reply["code"].Integer().value_or(response.status);
    // The cast keeps a number that the enum does not list, such as 1300, and WordingFor then
    // treats it as unknown.
    error.Error = static_cast<PlayFabErrorCode>(*code);
    error.ErrorName = reply["error"].Text();
    error.ErrorMessage = reply["errorMessage"].Text();
    if (!reply["errorDetails"].IsObject()) return error;

    // Set even if the object has no members, since CatchError asks whether there are details and
    // not how many.
    error.ErrorDetails.emplace();
    for (const auto& [field, texts] : reply["errorDetails"].Members()) {
        error.ErrorDetails->emplace_back(field, texts.Texts());
    }
    return error;
}

/// Leaves out the empty texts, which the interface takes as absent.
HttpRequest MakeRequest(const std::string& endpoint, ECredential credential, const Json& fields,
                        std::chrono::seconds wait) {
    // An object from the start, so that a call without fields, such as GetFriendsList, sends {}
    // and not null.
    Json body = Json::object();
    // Only the top level is filtered. GetAccountInfo("") sends no PlayFabId, which leaves the
    // session ticket to say whose account is meant, while an empty Url inside "Item" is sent as it
    // is. False and 0 are no texts and stay, so "CreateAccount": false does reach the backend.
    for (const auto& field : fields.items()) {
        if (field.value() != "") body[field.key()] = field.value();
    }

    HttpRequest request;
    request.method = EHttpMethod::Post;
    // BackendUrl has no final "/", so an endpoint must begin with one.
    request.url = OnlineSettings::BackendUrl() + endpoint;
    request.body = ToJsonText(body);
    request.headers = {{"Content-Type", "application/json"}};
    request.totalTimeout = wait;
    if (credential == ECredential::SessionTicket) {
        request.headers.emplace_back("X-Authorization", credentials.sessionTicket);
    }
    if (credential == ECredential::EntityToken) request.headers.emplace_back("X-EntityToken", credentials.entityToken);
    return request;
}

// The path that all calls with a JSON answer take. It is a coroutine, so it takes its arguments by
// value: the caller's strings and fields may be gone when it resumes. The type of the answer
// follows from what read returns.
template <class Read, class Answer = std::invoke_result_t<Read, const Reply&>>
Call<Answer> Post(std::string endpoint, ECredential credential, Json fields, Read read,
                  std::chrono::seconds wait = OnlineSettings::LongestWait()) {
    HttpResponse response;
    if (OnlineSettings::HasBackend()) {
        response = co_await Http::Fetch(MakeRequest(endpoint, credential, fields, wait));
    } else {
        // Waits a frame, so that without a backend too the result comes later and not inside the
        // caller's own call. The response stays empty and ends as an error below.
        co_await NextFrame();
    }

    const Reply reply = Reply::Parse(response.body);
    // Both are needed: a success status whose body has no "data" object is an error too, so a
    // reader can count on being given an object.
    if (response.Succeeded() && reply["data"].IsObject()) co_return {.value = read(reply["data"])};
    co_return {.error = ReadError(response, reply, std::move(endpoint))};
}

// For calls made without a login. No ticket says which title is meant, so the title id goes into
// the fields.
template <class Read = decltype(&ReadNothing)>
auto PostAnonymously(const std::string& call, Json fields, Read read = ReadNothing) {
    fields["TitleId"] = OnlineSettings::TitleId();
    return Post("/Client/" + call, ECredential::None, std::move(fields), read);
}

/// The player waits for a login with nothing else to do, and a backend that is there answers one at once.
Call<LoginResult> PostLogin(const std::string& call, Json fields) {
    fields["TitleId"] = OnlineSettings::TitleId();
    return Post("/Client/" + call, ECredential::None, std::move(fields), AcceptLogin, OnlineSettings::LoginWait());
}

template <class Read = decltype(&ReadNothing)>
auto PostAsPlayer(const std::string& call, Json fields, Read read = ReadNothing) {
    return Post("/Client/" + call, ECredential::SessionTicket, std::move(fields), read);
}

template <class Read = decltype(&ReadNothing)>
auto PostToCatalog(const std::string& call, Json fields, Read read = ReadNothing) {
    return Post("/Catalog/" + call, ECredential::EntityToken, std::move(fields), read);
}

// The script runs under the ticket of the logged-in player, whatever player ids the parameter
// names. What the function returns lies under "FunctionResult" in the data; with ReadNothing,
// success only means that the call was answered with data.
template <class Read = decltype(&ReadNothing)>
auto ExecuteCloudScript(const char* function, const Json& parameter, Read read = ReadNothing) {
    return PostAsPlayer("ExecuteCloudScript", {{"FunctionName", function}, {"FunctionParameter", parameter}}, read);
}

// Adding a friend and setting tags take the same parameter, so a change here reaches both scripts.
Json WriteTaggedFriend(const PlayerAddFriendRequest& request) {
    return {{"playerId", request.playerId}, {"friendPlayerId", request.friendPlayerId}, {"tags", request.tags}};
}

}  // namespace

Call<LoginResult> PlayFabClient::LoginWithCustomID(const std::string& customId, bool createAccount) {
    return PostLogin("LoginWithCustomID", {{"CustomId", customId}, {"CreateAccount", createAccount}});
}

Call<LoginResult> PlayFabClient::LoginWithEmailAddress(const std::string& email, const std::string& password) {
    return PostLogin("LoginWithEmailAddress", {{"Email", email}, {"Password", password}});
}

Call<LoginResult> PlayFabClient::LoginWithPlayFab(const std::string& username, const std::string& password) {
    return PostLogin("LoginWithPlayFab", {{"Username", username}, {"Password", password}});
}

// Drops only the local copies; nothing is sent to the backend.
void PlayFabClient::ForgetAllCredentials() {
    credentials = {};
}

Call<> PlayFabClient::LinkCustomID(const std::string& customId) {
    return PostAsPlayer("LinkCustomID", {{"CustomId", customId}, {"ForceLink", true}});
}

Call<> PlayFabClient::UnlinkCustomID(const std::string& customId) {
    return PostAsPlayer("UnlinkCustomID", {{"CustomId", customId}});
}

Call<> PlayFabClient::AddUsernamePassword(const std::string& email, const std::string& username,
                                          const std::string& password) {
    return PostAsPlayer("AddUsernamePassword", {{"Email", email}, {"Password", password}, {"Username", username}});
}

Call<> PlayFabClient::SendAccountRecoveryEmail(const std::string& email) {
    return PostAnonymously("SendAccountRecoveryEmail", {{"Email", email}});
}

Call<UserAccountInfo> PlayFabClient::GetAccountInfo(const std::string& playFabId) {
    return PostAsPlayer("GetAccountInfo", {{"PlayFabId", playFabId}}, ReadAccountInfo);
}

Call<> PlayFabClient::UpdateUserTitleDisplayName(const std::string& displayName) {
    return PostAsPlayer("UpdateUserTitleDisplayName", {{"DisplayName", displayName}});
}

Call<> PlayFabClient::UpdateUserData(const PlayerData& data, UserDataPermission permission) {
    const bool isPublic = permission == UserDataPermission::Public;
    return PostAsPlayer("UpdateUserData", {{"Data", data}, {"Permission", isPublic ? "Public" : "Private"}});
}

Call<PlayerData> PlayFabClient::GetUserData(const std::string& playFabId) {
    return PostAsPlayer("GetUserData", {{"PlayFabId", playFabId}}, ReadPlayerData);
}

Call<std::string> PlayFabClient::GetEntityProfile(const EntityKey& entity) {
    // Calls Post itself, as the path is under neither "/Client/" nor "/Catalog/".
    return Post("/Profile/GetProfile", ECredential::EntityToken,
                {{"Entity", {{"Id", entity.Id}, {"Type", entity.Type}}}},
                [](const Reply& data) { return data["Profile"]["Lineage"]["MasterPlayerAccountId"].Text(); });
}

Call<PlayerProfileModel> PlayFabClient::GetPlayerProfile(const std::string& playFabId) {
    return PostAsPlayer("GetPlayerProfile", {{"PlayFabId", playFabId}}, [](const Reply& data) {
        const Reply profile = data["PlayerProfile"];
        return PlayerProfileModel{profile["PlayerId"].Text(), profile["DisplayName"].Text()};
    });
}

Call<bool> PlayFabClient::AddFriend(const std::string& friendPlayFabId) {
    return PostAsPlayer("AddFriend", {{"FriendPlayFabId", friendPlayFabId}},
                        [](const Reply& data) { return data["Created"].IsTrue(); });
}

Call<> PlayFabClient::RemoveFriend(const std::string& friendPlayFabId) {
    return PostAsPlayer("RemoveFriend", {{"FriendPlayFabId", friendPlayFabId}});
}

Call<> PlayFabClient::SetFriendTags(const std::string& friendPlayFabId, const std::vector<std::string>& tags) {
    return PostAsPlayer("SetFriendTags", {{"FriendPlayFabId", friendPlayFabId}, {"Tags", tags}});
}

Call<FriendList> PlayFabClient::GetFriendsList() {
    return PostAsPlayer("GetFriendsList", Json::object(), ReadFriends);
}

Call<FriendList> PlayFabClient::CS_GetPlayerFriendsList(const GetPlayerFriendsListRequest& request) {
    return ExecuteCloudScript("getPlayerFriendsList", {{"playerId", request.playerId}},
                              [](const Reply& data) { return ReadFriends(data["FunctionResult"]["friends"]); });
}

Call<> PlayFabClient::CS_PlayerAddFriend(const PlayerAddFriendRequest& request) {
    return ExecuteCloudScript("addFriendOther", WriteTaggedFriend(request));
}

Call<> PlayFabClient::CS_PlayerRemoveFriend(const PlayerRemoveFriendRequest& request) {
    return ExecuteCloudScript("removeFriendOther",
                              {{"playerId", request.playerId}, {"friendPlayerId", request.friendPlayerId}});
}

Call<> PlayFabClient::CS_PlayerSetTagsFriend(const PlayerSetFriendTagsRequest& request) {
    return ExecuteCloudScript("setFriendTagsOther", WriteTaggedFriend(request));
}

Call<std::vector<UploadUrlMetadata>> PlayFabClient::CreateUploadUrls(const std::vector<std::string>& fileNames) {
    Json files = Json::array();
    for (const std::string& name : fileNames) files.push_back({{"FileName", name}});
    return PostToCatalog("CreateUploadUrls", {{"Files", files}}, [](const Reply& data) {
        // Each record keeps its file name, so a caller can match addresses to files by name and
        // need not rely on their order.
        return ReadList(data["UploadUrls"], [](const Reply& url) {
            return UploadUrlMetadata{url["Id"].Text(), url["Url"].Text(), url["FileName"].Text()};
        });
    });
}

Call<CatalogItem> PlayFabClient::CreateDraftItem(const CatalogItem& item) {
    return PostToCatalog("CreateDraftItem", {{"Item", WriteItem(item)}, {"Publish", true}}, ReadItemAnswer);
}

Call<Reply> PlayFabClient::GetDraftItem(const std::string& id) {
    return PostToCatalog("GetDraftItem", {{"Id", id}}, [](const Reply& data) { return data["Item"]; });
}

Call<> PlayFabClient::UpdateDraftItem(const Reply& draft, const CatalogFile& newContent) {
    // Copies the whole draft, so that fields the game never reads go back unchanged. If the draft
    // is no object it starts from an empty one, because setting a key on a Json text or array
    // throws.
    Json item = draft.IsObject() ? draft.Raw() : Json::object();
    // Replaces the whole list: a draft with two files ends up with this one alone.
    item["Contents"] = WriteFiles({newContent});
    return PostToCatalog("UpdateDraftItem", {{"Item", item}, {"Publish", true}});
}

Call<CatalogItem> PlayFabClient::GetItem(const std::string& id) {
    return PostToCatalog("GetItem", {{"Id", id}}, ReadItemAnswer);
}

Call<MapPage> PlayFabClient::SearchItems(const MapQuery& query) {
    const Json fields = {{"Count", query.Count},
                         {"Filter", query.Filter},
                         {"OrderBy", query.OrderBy},
                         {"Search", query.TextSearch},
                         {"ContinuationToken", query.NextPage}};
    // The reader runs after the answer has come, when the query may be gone, so it holds its own
    // copy of the token. For the first page NextPage is empty and MakeRequest leaves it out; the
    // page then holds the token of the next page and, as the one it was asked with, an empty text.
    return PostToCatalog("SearchItems", fields, [askedWith = query.NextPage](const Reply& data) {
        return MapPage{ReadList(data["Items"], ReadItem), data["ContinuationToken"].Text(), askedWith};
    });
}

Call<> PlayFabClient::ReviewItem(const std::string& id, int rating) {
    return PostToCatalog("ReviewItem", {{"Id", id}, {"Review", {{"Rating", rating}}}});
}

Call<> PlayFabClient::ReportItem(const std::string& id, const std::string& reason) {
    return PostToCatalog("ReportItem", {{"Id", id}, {"Reason", reason}, {"ConcernCategory", "OffensiveContent"}});
}

// The body is a file and not JSON, so the caller gets the response itself and has to test it for
// success. It needs no backend address to be set.
Task<HttpResponse> PlayFabClient::GetFile(std::string url) {
    HttpRequest request;
    request.url = std::move(url);
    request.totalTimeout = OnlineSettings::LongestWait();
    return Http::Fetch(std::move(request));
}

Task<HttpResponse> PlayFabClient::PutFile(std::string url, std::string contentType, std::string bytes) {
    HttpRequest request;
    request.method = EHttpMethod::Put;
    request.url = std::move(url);
    // Azure Blob Storage requires x-ms-blob-type on an upload that creates a blob, and refuses the
    // request without it.
    request.headers = {{"Content-Type", std::move(contentType)}, {"comp", "blob"}, {"x-ms-blob-type", "blockblob"}};
    request.body = std::move(bytes);
    request.totalTimeout = UPLOAD_TIMEOUT;
    return Http::Fetch(std::move(request));
}

}  // namespace velmora
