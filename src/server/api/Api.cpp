/*
 * Turns one request into one handler call. A table ties each path to the credential it needs and
 * to its handler; the request's path picks the row, its body is parsed and bounded, and the caller
 * is worked out before the handler runs. All of this shares one transaction that is committed
 * last, so an error on the way leaves nothing changed. Routes marked as hashing a password give
 * that transaction up early and manage their own.
 */
#include "server/api/Api.h"

#include <algorithm>
#include <optional>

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

// Counts nested objects and arrays, the body itself included: eight levels pass and a ninth is
// refused, even if it is empty. Plain values add no level.
constexpr int MAX_JSON_DEPTH = 8;

// Tells where the proof comes from: the title id is a field of the body, while the ticket and the
// token travel beside it in `ApiRequest`.
enum class ECredential { TitleId, SessionTicket, EntityToken };

struct Route {
    std::string_view path;
    ECredential credential;
    Json (*handler)(const Call&);
    /// Its handler takes the database itself, in transactions of its own.
    bool hashesPassword = false;
};

// A row that leaves out the last value runs inside the transaction of `RunApiCall`. A handler that
// opens transactions of its own must be marked `true`, or it would open them while that one is
// still held.
constexpr Route ROUTES[] = {
    {"/Client/LoginWithCustomID", ECredential::TitleId, LoginWithCustomId},
    {"/Client/LoginWithEmailAddress", ECredential::TitleId, LoginWithEmailAddress, true},
    {"/Client/LoginWithPlayFab", ECredential::TitleId, LoginWithUsername, true},
    {"/Client/SendAccountRecoveryEmail", ECredential::TitleId, SendAccountRecoveryEmail},

    {"/Client/LinkCustomID", ECredential::SessionTicket, LinkCustomId},
    {"/Client/UnlinkCustomID", ECredential::SessionTicket, UnlinkCustomId},
    {"/Client/AddUsernamePassword", ECredential::SessionTicket, AddUsernamePassword, true},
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

// Paths must match exactly, including case. The result points into the static table, so it stays
// valid, and is null for an unknown path.
const Route* FindRoute(std::string_view path) {
    const auto* route = std::ranges::find(ROUTES, path, &Route::path);
    return route == std::end(ROUTES) ? nullptr : route;
}

const Route& RouteTo(std::string_view path) {
    const Route* route = FindRoute(path);
    if (!route) throw ApiError(EErrorCode::InvalidParams, "There is no such call.");
    return *route;
}

// The allowance shrinks by one per level, and a container met at zero is too deep. With a depth of
// 1, `{"a":1}` passes but `{"a":[]}` does not. The recursion stops there, so hostile nesting
// cannot drive it further than the limit.
bool IsDeeperThan(const Json& value, int depth) {
    if (!value.is_structured()) return false;
    return depth == 0 || std::ranges::any_of(value, [&](const Json& child) { return IsDeeperThan(child, depth - 1); });
}

Json ParseBody(const std::string& text) {
    // Without exceptions a failed parse yields a discarded value, which is not an object.
    // Malformed text and valid JSON such as `[1]` therefore end in the same error below.
    Json body = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    // Copying or printing JSON recurses, so unbounded nesting would overflow the stack.
    if (!body.is_object() || IsDeeperThan(body, MAX_JSON_DEPTH)) {
        throw ApiError(EErrorCode::InvalidParams, "The request is not a well-formed JSON object.");
    }
    return body;
}

/// Throws unless the request has the credential that the call needs, and tells whose it is.
Player CallerOf(Database& database, const Services& services, ECredential credential, const ApiRequest& request,
                const Arguments& arguments) {
    switch (credential) {
        case ECredential::TitleId:
            // A missing title id already fails in `Text` with `InvalidParams`; `InvalidTitleId` is
            // left for one that is present but different.
            if (arguments.Text("TitleId") != services.titleId) {
                throw ApiError(EErrorCode::InvalidTitleId, "Unknown title.");
            }
            return {};
        case ECredential::SessionTicket: return services.sessions.HolderOfTicket(database, request.sessionTicket);
        case ECredential::EntityToken: return services.sessions.HolderOfEntityToken(database, request.entityToken);
    }
    return {};
}

}  // namespace

Json RunApiCall(Database& database, Services& services, const ApiRequest& request) {
    const Route& route = RouteTo(request.path);
    // `Arguments` keeps a pointer to this object, so it must outlive the call and everything the
    // handler derives from its arguments.
    const Json body = ParseBody(request.body);

    Call call{.database = database,
              .services = services,
              .arguments = Arguments(body),
              .baseUrl = request.baseUrl,
              .clientAddress = request.clientAddress};
    // Held in an optional so that it can be ended before the handler runs. It is opened ahead of
    // the credential check, so an ordinary handler works on the same state in which its caller was
    // verified.
    std::optional<Transaction> transaction(std::in_place, database);
    call.caller = CallerOf(database, services, route.credential, request, call.arguments);
    // Dropped without a commit, which leaves the database free during the slow hash.
    if (route.hashesPassword) transaction.reset();
    Json data = route.handler(call);
    // Reached only when the handler returned normally. The data goes back after the commit, so a
    // reply never reports a change that failed to be stored.
    if (transaction) transaction->Commit();
    return data;
}

// An unknown path gives false here rather than an error; `RunApiCall` is what refuses it.
bool HashesPassword(std::string_view path) {
    const Route* route = FindRoute(path);
    return route && route->hashesPassword;
}

}  // namespace velmora::server
