/*
 * Everything the client learns about a refused call is derived here from the error's code, message
 * and optional field. The message goes into the reply word for word, so it must be fit for a
 * client to see.
 */
#include "server/api/ApiError.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace velmora::server {
namespace {

// Knows just the statuses that `HttpStatus` returns. A new status there needs a name here, or it
// would be called "BadRequest".
const char* StatusName(int status) {
    if (status == 401) return "Unauthorized";
    return status == 500 ? "InternalServerError" : "BadRequest";
}

}  // namespace

ApiError::ApiError(EErrorCode code, const std::string& message) : std::runtime_error(message), _code(code) {}

// `InField("Rating", "must be 5 or 1")` reads "The Rating field must be 5 or 1." The field is also
// kept apart, so that the envelope can list it.
ApiError ApiError::InField(const std::string& field, const std::string& problem) {
    ApiError error(EErrorCode::InvalidParams, fmt::format("The {} field {}.", field, problem));
    error._field = field;
    return error;
}

const char* ApiError::Name() const {
    using enum EErrorCode;
    // There is no default case, so a compiler that checks switches over enums can point out a code
    // without a name.
    switch (_code) {
        case InvalidParams: return "InvalidParams";
        case AccountNotFound: return "AccountNotFound";
        case InvalidUsernameOrPassword: return "InvalidUsernameOrPassword";
        case InvalidTitleId: return "InvalidTitleId";
        case InvalidEmailAddress: return "InvalidEmailAddress";
        case EmailAddressNotAvailable: return "EmailAddressNotAvailable";
        case InvalidUsername: return "InvalidUsername";
        case InvalidPassword: return "InvalidPassword";
        case UsernameNotAvailable: return "UsernameNotAvailable";
        case AccountAlreadyLinked: return "AccountAlreadyLinked";
        case ItemNotFound: return "ItemNotFound";
        case NotAuthenticated: return "NotAuthenticated";
        case NotAuthorized: return "NotAuthorized";
        case LinkedIdentifierAlreadyClaimed: return "LinkedIdentifierAlreadyClaimed";
        case APIClientRequestRateLimitExceeded: return "APIClientRequestRateLimitExceeded";
        case InternalServerError: break;
    }
    return "InternalServerError";
}

// Refusals other than a missing login share status 400: `ItemNotFound` gives 400, not 404, and
// clients tell them apart by `errorCode`.
int ApiError::HttpStatus() const {
    if (_code == EErrorCode::NotAuthenticated) return 401;
    return _code == EErrorCode::InternalServerError ? 500 : 400;
}

Json ApiError::Envelope() const {
    Json envelope = {{"code", HttpStatus()},
                     {"status", StatusName(HttpStatus())},
                     {"error", Name()},
                     {"errorCode", static_cast<int>(_code)},
                     {"errorMessage", what()}};
    // Details appear only for errors made by `InField`. They map the field to a list that holds
    // the message, as in `{"Rating": ["The Rating field must be 5 or 1."]}`.
    if (!_field.empty()) envelope["errorDetails"][_field] = Json::array({what()});
    return envelope;
}

}  // namespace velmora::server
