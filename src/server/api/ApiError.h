#pragma once

#include <stdexcept>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace velmora::server {

using Json = nlohmann::json;

/// The numbers are those of the hosted service, so that one client understands both.
enum class EErrorCode {
    InvalidParams = 1000,
    AccountNotFound = 1001,
    InvalidUsernameOrPassword = 1003,
    InvalidTitleId = 1004,
    InvalidEmailAddress = 1005,
    EmailAddressNotAvailable = 1006,
    InvalidUsername = 1007,
    InvalidPassword = 1008,
    UsernameNotAvailable = 1009,
    AccountAlreadyLinked = 1011,
    ItemNotFound = 1047,
    NotAuthenticated = 1074,
    NotAuthorized = 1089,
    InternalServerError = 1110,
    LinkedIdentifierAlreadyClaimed = 1184,
    APIClientRequestRateLimitExceeded = 1199,
};

/// Refuses a call. Whatever the call had changed is undone, and the client is told why.
class ApiError : public std::runtime_error {
public:
    ApiError(EErrorCode code, const std::string& message);
    /// `InvalidParams`, with details that name the field. The problem continues "The X field ...".
    static ApiError InField(const std::string& field, const std::string& problem);

    EErrorCode Code() const { return _code; }
    const char* Name() const;
    int HttpStatus() const;
    Json Envelope() const;

private:
    EErrorCode _code;
    std::string _field;
};

}  // namespace velmora::server
