// Logging in and out. What is read and written once logged in is in PlayFabAuthenticationPlayers.cpp.

#include "online/accounts/PlayFabAuthentication.h"

#include "core/storage/SaveData.h"
#include "core/storage/SerializationHelper.h"
#include "core/util/Log.h"
#include "engine/text/Utf8.h"
#include "online/accounts/AccountManager.h"
#include "online/backend/DeviceIdentifier.h"
#include "online/backend/OnlineSettings.h"
#include "online/backend/PlayFabAPICalls.h"
#include "online/backend/PlayFabClient.h"
#include "online/maps/PlayFabUGC.h"

namespace velmora {
namespace {

using namespace SerializationHelper;

// Decides whether FlagConnectionError ends the login. A rate limit is not among these errors,
// since there the backend did answer.
bool IsUnreachable(const PlayFabError& error) {
    return error.Error == PlayFabErrorCode::ConnectionError || error.Error == PlayFabErrorCode::ServiceUnavailable;
}

/// Whether the error says nothing about the account.
bool IsPassing(const PlayFabError& error) {
    return IsUnreachable(error) || error.Error == PlayFabErrorCode::APIClientRequestRateLimitExceeded ||
           error.Error == PlayFabErrorCode::DataUpdateRateExceeded;
}

// The address is taken by value because RecoverPassword returns while the request for the mail is
// still under way.
Routine SendRecoveryMail(std::string email) {
    if (co_await Reported(PlayFabClient::SendAccountRecoveryEmail(email))) {
        Log::PostLog(ESeverity::Info, "Successfully sent playfab recovery mail");
    }
}

}  // namespace

void PlayFabAuthentication::OnCreate() {
    // A second component removes itself before it subscribes, so _instance stays the first one and
    // its handler is the only one added here.
    if (_instance) return DestroyComponent();
    _instance = this;
    PlayFabAPICalls::OnConnectionError.Subscribe(this, &PlayFabAuthentication::FlagConnectionError);
}

// Gives null after the warning. The static calls then do nothing, and Init ends without raising
// OnInitialized.
PlayFabAuthentication* PlayFabAuthentication::Required() {
    if (!_instance) Log::PostLog(ESeverity::Warning, "PlayFabAuthentication is not initialized");
    return _instance;
}

Routine PlayFabAuthentication::Init() {
    if (auto* self = Required()) co_await self->Init_Internal();
}

Routine PlayFabAuthentication::Init_Internal() {
    // The saved flag picks whether the first request may create an account. It is set only once a
    // login has succeeded, so after a failed first start the next one asks for a new account
    // again.
    if (SaveData::GetBool(CREATED_LOGIN)) {
        co_await CustomIdLogin();
    } else {
        co_await CreateAccount_Internal();
        if (LoggedIn()) SaveData::SetBool(CREATED_LOGIN, true);
    }

    if (LoggedIn()) {
        // A login by name that met a rate limit leaves the earlier login standing, but the connection marked as lost.
        _connectionType = EConnectionType::Connection;
        const std::optional<UserAccountInfo> info = co_await RequestAccountInfo();
        if (!info) Log::PostLog(ESeverity::Info, "No account info found to give this user a placeholder display name");
        // A registered "Anna" gets the display name "anna". An account that was never registered
        // has no user name and is left alone.
        if (info && !info->Username.empty()) co_await SetDisplayName(Utf8::Lower(info->Username));
    }
    if (!LoggedIn() && _connectionType == EConnectionType::NoConnection) {
        Log::PostLog(ESeverity::Warning, "Login was unsuccesfull");
        co_await NextFrame();
    }
    OnInitialized.Raise();
}

Routine PlayFabAuthentication::LoginWithCustomIdAsync(bool newAccount, bool showInitialError) {
    if (!OnlineSettings::HasBackend()) _loginStatus = EResultCode::Failed;
    if (LoggedIn() || !OnlineSettings::HasBackend()) co_return;

    // The login is the service's own routine, so that it outlasts whichever screen needed it first.
    if (!_deviceLogin) _deviceLogin = StartRoutine(LogDeviceIn(newAccount, showInitialError));
    // Callers that arrive during a login wait for the same routine, so their own newAccount and
    // showInitialError have no effect.
    co_await _deviceLogin;
}

// Tries the login with and without leave to create an account. From CustomIdLogin, which passes
// (false, true), a backend that refuses every time is asked with false, then with true and false
// in the nested call, and last with true. An unreachable one is asked with false and true only.
// From Register, which passes (false, false), the first failure stays silent and only that of the
// retry is handed to OnLoginFailed.
Routine PlayFabAuthentication::LogDeviceIn(bool newAccount, bool showInitialError) {
    const std::optional<PlayFabError> error = co_await TryDeviceLogin(newAccount);
    if (!error) co_return;

    if (showInitialError) OnLoginFailed(*error);
    // Only a first attempt leads to a new account, or a backend that refuses everything would be asked for ever.
    if (showInitialError && !newAccount && !IsPassing(*error)) co_await LogDeviceIn(true, true);
    if (LoggedIn()) co_return;

    if (const auto retryError = co_await TryDeviceLogin(!newAccount)) OnLoginFailed(*retryError);
}

Task<std::optional<PlayFabError>> PlayFabAuthentication::TryDeviceLogin(bool createAccount) {
    _loginStatus = EResultCode::None;
    const auto login = co_await PlayFabClient::LoginWithCustomID(DeviceIdentifier(), createAccount);
    if (!login) {
        _loginStatus = EResultCode::Failed;
        co_return login.error;
    }

    OnLoginSuccess(*login.value, createAccount ? "created" : "logged in");
    // NewlyCreated decides here, not createAccount: a request that may create an account can also
    // find an existing one, whose picture must stay.
    if (login->NewlyCreated) co_await SetProfilePicture(NEW_ACCOUNT_PICTURE);
    co_return std::nullopt;
}

// The entity key and the status are set before OnLoggedIn is raised, so its subscribers already
// find LoggedIn() true. _userInfoChanged makes the next GetAccountInfo ask the backend instead of
// returning what an earlier login had read.
void PlayFabAuthentication::OnLoginSuccess(const LoginResult& result, std::string_view verb) {
    _userInfoChanged = true;
    _entityKey = result.Entity;
    _loginStatus = EResultCode::Success;
    OnLoggedIn.Raise();
    _connectionType = EConnectionType::Connection;
    Log::PostLog(ESeverity::Info, "Successfully {0} user {1}", verb, result.PlayFabId);
}

// Leaves _loginStatus alone. TryDeviceLogin has already set it to Failed, and after an attempt by
// name the earlier login remains in force.
void PlayFabAuthentication::OnLoginFailed(const PlayFabError& error) {
    PlayFabAPICalls::CatchError(error);
    OnLogInFailed.Raise();
    _connectionType = EConnectionType::NoConnection;
    if (IsPassing(error)) SaveData::SetBool(CREATED_LOGIN, false);
}

// With the status at Failed, LoggedIn() turns false and the next routine that needs a login starts
// a new one.
void PlayFabAuthentication::FlagConnectionError(const PlayFabError& error) {
    if (!IsUnreachable(error)) return;
    _connectionType = EConnectionType::NoConnection;
    _loginStatus = EResultCode::Failed;
    OnDisconnect.Raise();
}

bool PlayFabAuthentication::IsEmail(std::string_view value) {
    const TextParts parts = Split(value, '@');
    return parts.size() == 2 && parts[1].find('.') != std::string_view::npos;
}

void PlayFabAuthentication::Login(std::string username, std::string password) {
    if (auto* self = Required()) self->StartRoutine(self->LogInByName(std::move(username), std::move(password)));
}

Routine PlayFabAuthentication::LogInByName(std::string username, std::string password) {
    // Or its answer could arrive later, and bring the device's earlier account back.
    co_await _deviceLogin;

    auto request = IsEmail(username) ? PlayFabClient::LoginWithEmailAddress(username, password)
                                     : PlayFabClient::LoginWithPlayFab(username, password);
    const auto login = co_await request;
    if (login) {
        // Ties this device to the account, so that later device logins reach it. It is not
        // awaited: the login by name counts even if the link fails.
        StartRoutine(ReportFailure(PlayFabClient::LinkCustomID(DeviceIdentifier())));
        // What belongs to the previous account has to go before OnLoginSuccess raises OnLoggedIn,
        // or subscribers could still read it.
        ForgetAccount();
        if (const auto accounts = AccountManager::Instance()) accounts->ForgetLocalAccount();
        OnLoginSuccess(*login.value, "logged in");
    } else if (IsPassing(login.error)) {
        OnLoginFailed(login.error);
    } else {
        // A refused password says nothing about the connection, and the device keeps the account that it had.
        PlayFabAPICalls::CatchError(login.error);
        OnLogInFailed.Raise();
    }
}

void PlayFabAuthentication::Logout() {
    if (auto* self = Required()) self->StartRoutine(self->Unlink());
}

Routine PlayFabAuthentication::Unlink() {
    // The request needs the session, so the credentials are dropped only after it. If it fails,
    // the player stays logged in and OnLoggedOut is not raised.
    if (!co_await Reported(PlayFabClient::UnlinkCustomID(DeviceIdentifier()))) co_return;
    _loginStatus = EResultCode::None;
    PlayFabClient::ForgetAllCredentials();
    ForgetAccount();
    OnLoggedOut.Raise();
}

// Until the account info is read again, GetProfilePictureId gives 0.
void PlayFabAuthentication::ForgetAccount() {
    _userInfo.reset();
    if (const auto maps = PlayFabUGC::Instance()) maps->ResetPlayerMaps();
}

Routine PlayFabAuthentication::LinkEmail(std::string email, std::string username, std::string password) {
    if (auto* self = Required()) co_await self->Register(std::move(email), std::move(username), std::move(password));
}

Routine PlayFabAuthentication::Register(std::string email, std::string username, std::string password) {
    co_await LoginWithCustomIdAsync(false, false);
    // Without a backend no login was tried, so nothing has told the player yet. The refused request will.
    if (!LoggedIn() && OnlineSettings::HasBackend()) {
        Log::PostLog(ESeverity::Warning, "Error occurred trying to login via custom id, registration will fail");
        co_return;
    }
    // The name is added to the account that is logged in. If it is refused, OnLogInFailed is
    // raised but the device login stays valid.
    if (!co_await Reported(PlayFabClient::AddUsernamePassword(email, username, password))) {
        co_return OnLogInFailed.Raise();
    }

    Log::PostLog(ESeverity::Info, "Successfully added a username and password");
    _userInfoChanged = true;
    PlayFabAPICalls::CatchError(std::nullopt);
    // The reload that the event starts must find the name.
    co_await SetDisplayName(std::move(username));
    OnLoggedIn.Raise();
}

void PlayFabAuthentication::RecoverPassword(std::string email) {
    if (auto* self = Required()) self->StartRoutine(SendRecoveryMail(std::move(email)));
}

}  // namespace velmora
