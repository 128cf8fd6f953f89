#include "server/api/Api.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "server/accounts/Friends.h"
#include "server/accounts/Logins.h"
#include "server/accounts/Profiles.h"
#include "server/accounts/Sessions.h"
#include "server/catalogue/Catalogue.h"
#include "server/catalogue/Files.h"
#include "server/storage/Database.h"

namespace velmora::server {
namespace {

constexpr int MAX_JSON_DEPTH = 8;

enum class ECredential { TitleId, SessionTicket, EntityToken };

struct Route {
    std::string_view path;
    ECredential credential;
    Json (*handler)(const Call&);
};

constexpr Route ROUTES[] = {
    {"/Client/LoginWithCustomID", ECredential::TitleId, LoginWithCustomId},
    {"/Client/LoginWithEmailAddress", ECredential::TitleId, LoginWithEmailAddress},
    {"/Client/LoginWithPlayFab", ECredential::TitleId, LoginWithUsername},
    {"/Client/SendAccountRecoveryEmail", ECredential::TitleId, SendAccountRecoveryEmail},

    {"/Client/LinkCustomID", ECredential::SessionTicket, LinkCustomId},
    {"/Client/UnlinkCustomID", ECredential::SessionTicket, UnlinkCustomId},
    {"/Client/AddUsernamePassword", ECredential::SessionTicket, AddUsernamePassword},
    {"/Client/GetAccountInfo", ECredential::SessionTicket, GetAccountInfo},
    {"/Client/UpdateUserTitleDisplayName", ECredential::SessionTicket, UpdateDisplayName},
    {"/Client/UpdateUserData", ECredential::SessionTicket, UpdateUserData},
    {"/Client/GetUserData", ECredential::SessionTicket, GetUserData},
    {"/Client/GetPlayerProfile", ECredential::SessionTicket, GetPlayerProfile},
    {"/Client/AddFriend", ECredential::SessionTicket, AddFriend},
    {"/Client/RemoveFriend", ECredential::SessionTicket, RemoveFriend},
    {"/Client/SetFriendTags", ECredential::SessionTicket, SetFriendTags},
    {"/Client/GetFriendsList", ECredential::SessionTicket, GetFriendsList},
    {"/Client/ExecuteCloudScript", ECredential::SessionTicket, ExecuteCloudScript},

    {"/Profile/GetProfile", ECredential::EntityToken, GetEntityProfile},
    {"/Catalog/CreateUploadUrls", ECredential::EntityToken, CreateUploadUrls},
    {"/Catalog/CreateDraftItem", ECredential::EntityToken, CreateDraftItem},
    {"/Catalog/GetDraftItem", ECredential::EntityToken, GetDraftItem},
    {"/Catalog/UpdateDraftItem", ECredential::EntityToken, UpdateDraftItem},
    {"/Catalog/GetItem", ECredential::EntityToken, GetItem},
    {"/Catalog/SearchItems", ECredential::EntityToken, SearchItems},
    {"/Catalog/ReviewItem", ECredential::EntityToken, ReviewItem},
    {"/Catalog/ReportItem", ECredential::EntityToken, ReportItem},
};

const Route& RouteTo(std::string_view path) {
    const auto* route = std::ranges::find(ROUTES, path, &Route::path);
    if (route == std::end(ROUTES)) throw ApiError(EErrorCode::InvalidParams, "There is no such call.");
    return *route;
}

bool IsDeeperThan(const Json& value, int depth) {
    if (!value.is_structured()) return false;
    return depth == 0 || std::ranges::any_of(value, [&](const Json& child) { return IsDeeperThan(child, depth - 1); });
}

Json ParseBody(const std::string& text) {
    Json body = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    // Copying or printing JSON recurses, so unbounded nesting would overflow the stack.
    if (!body.is_object() || IsDeeperThan(body, MAX_JSON_DEPTH)) {
        throw ApiError(EErrorCode::InvalidParams, "The request is not a well-formed JSON object.");
    }
    return body;
}

}  // namespace

Json RunApiCall(Database& database, Services& services, const ApiRequest& request) {
    const Route& route = RouteTo(request.path);
    const Json body = ParseBody(request.body);

    Transaction transaction(database);
    Call call{.database = database,
              .services = services,
              .arguments = Arguments(body),
              .baseUrl = request.baseUrl,
              .clientAddress = request.clientAddress};
    const Sessions& sessions = services.sessions;
    switch (route.credential) {
        case ECredential::TitleId:
            if (call.arguments.Text("TitleId") != services.titleId) {
                throw ApiError(EErrorCode::InvalidTitleId, "Unknown title.");
            }
            break;
        case ECredential::SessionTicket: call.caller = sessions.HolderOfTicket(database, request.sessionTicket); break;
        case ECredential::EntityToken: call.caller = sessions.HolderOfEntityToken(database, request.entityToken); break;
    }
    Json data = route.handler(call);
    transaction.Commit();
    return data;
}

}  // namespace velmora::server
