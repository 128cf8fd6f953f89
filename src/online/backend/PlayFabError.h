#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace velmora {

/// The codes that the game tells apart. A reply may hold any other number.
enum class PlayFabErrorCode {
    Unknown = 1,
    ConnectionError = 2,
    InvalidParams = 1000,
    AccountNotFound = 1001,
    AccountBanned = 1002,
    InvalidUsernameOrPassword = 1003,
    InvalidTitleId = 1004,
    InvalidEmailAddress = 1005,
    EmailAddressNotAvailable = 1006,
    InvalidUsername = 1007,
    InvalidPassword = 1008,
    UsernameNotAvailable = 1009,
    InvalidSteamTicket = 1010,
    AccountAlreadyLinked = 1011,
    ServiceUnavailable = 1123,
    APIClientRequestRateLimitExceeded = 1199,
    DataUpdateRateExceeded = 1287
};

/// Why a call failed. Unless a reply said otherwise, it is because none came that could be read.
struct PlayFabError {
    /// The complaints about each field of the request, in the order of the reply.
    using Details = std::vector<std::pair<std::string, std::vector<std::string>>>;

    std::string GenerateErrorReport() const;

    int HttpCode = 400;
    PlayFabErrorCode Error = PlayFabErrorCode::ConnectionError;
    std::string ErrorName = "ConnectionError";
    std::string ErrorMessage{};
    std::optional<Details> ErrorDetails{};
    std::string ApiEndpoint{};
};

/// The answer to a call, or else its error.
template <class T>
struct PlayFabResult {
    explicit operator bool() const { return value.has_value(); }
    const T* operator->() const { return &value.value(); }

    std::optional<T> value{};
    PlayFabError error{};
};

}  // namespace velmora
