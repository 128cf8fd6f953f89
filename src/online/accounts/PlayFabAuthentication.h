#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/util/ResultCode.h"
#include "engine/scene/Component.h"
#include "online/backend/PlayFabError.h"
#include "online/backend/PlayerRecords.h"

namespace velmora {

enum class EConnectionType { Connection, NoConnection };

/// The player's login, and what the backend keeps about players. Every device has an account from its first start on,
/// which the player may later register under a name, and so reach from other devices.
class PlayFabAuthentication final : public Component {
public:
    using AuthenticationEvent = Event<>;

    static constexpr std::string_view CREATED_LOGIN = "CREATED_LOGIN";
    static constexpr const char* PROFILE_IMAGE_KEY = "ProfilePicture";
    static constexpr const char* PLAYED_MAPS_KEY = "PlayedMaps";
    static constexpr int NEW_ACCOUNT_PICTURE = 25;

    static Ref<PlayFabAuthentication> Instance() { return _instance; }

    /// Logs the device in, at start-up or to reconnect. It ends with `OnInitialized`, whatever the outcome.
    static Routine Init();
    /// By e-mail address or user name. `OnLoggedIn` or `OnLogInFailed` follows.
    static void Login(std::string username, std::string password);
    /// Separates the device from its account.
    static void Logout();
    /// Registers the device's account. `OnLoggedIn` or `OnLogInFailed` follows.
    static Routine LinkEmail(std::string email, std::string username, std::string password);
    static void RecoverPassword(std::string email);
    static bool IsEmail(std::string_view value);

    EConnectionType ConnectionType() const { return _connectionType; }
    bool LoggedIn() const { return _loginStatus == EResultCode::Success; }

    Routine CustomIdLogin() { return LoginWithCustomIdAsync(false, true); }
    /// Ends at once when logged in, and joins a device login that is already running.
    Routine LoginWithCustomIdAsync(bool newAccount, bool showInitialError);

    /// For an empty id the own account's, and on a failure then what was last read.
    Task<std::optional<UserAccountInfo>> RequestAccountInfo(std::string playfabId = {});
    // These three log in first if need be.
    Task<std::optional<UserAccountInfo>> GetAccountInfo();
    Task<std::string> GetAccountName();
    Task<EntityKey> GetAccountEntityKey();
    Routine SetDisplayName(std::string name);

    static Routine UpdatePlayerData(PlayerData data, UserDataPermission permission);
    static Task<std::optional<PlayerData>> GetPlayerData(std::string playfabId);
    static Routine SetProfilePicture(int id);
    static Routine SetPlayedMapsCount(int count);
    Task<int> GetProfilePictureId();
    /// 0 if it is not known.
    static Task<int> GetProfilePictureIdForAccount(std::string playfabId);
    /// -1 if it is not known.
    static Task<int> GetPlayedMapsCountForAccount(std::string playfabId);
    static Task<std::optional<PlayerProfileModel>> GetProfileForId(EntityKey player);

    // The likes of a player's maps, added up.
    static Task<int> GetProfileRatingAsync();
    static Task<int> GetPlayerProfileRatingAsync(std::string playerEntityId);

    // The own friend list. Each tells whether it is now as asked, but `FollowPlayer` whether it made a new record.
    static Task<bool> FollowPlayer(std::string playerId);
    static Task<bool> UnfollowPlayer(std::string playerId);
    static Task<bool> AddTagsToFriend(std::string playerId, std::vector<std::string> tags);
    static Task<std::optional<FriendList>> GetFriendsList();
    // The friend list of the player `id`.
    static Routine AddFriendForOther(std::string id, std::string friendId, std::vector<std::string> friendTags);
    static Routine RemoveFriendForOther(std::string id, std::string friendId);
    static Routine AddTagsForPlayer(std::string id, std::string friendId, std::vector<std::string> friendTags);
    static Task<FriendList> GetFriendsListForPlayer(std::string id);

    /// Also after a registration.
    static inline AuthenticationEvent OnLoggedIn;
    static inline AuthenticationEvent OnLogInFailed;
    static inline AuthenticationEvent OnLoggedOut;
    static inline AuthenticationEvent OnDisconnect;
    static inline AuthenticationEvent OnInitialized;

private:
    /// The instance, or a warning.
    static PlayFabAuthentication* Required();

    void OnCreate() override;

    Routine Init_Internal();
    Routine CreateAccount_Internal() { return LoginWithCustomIdAsync(true, true); }
    Routine LogDeviceIn(bool newAccount, bool showInitialError);
    Task<std::optional<PlayFabError>> TryDeviceLogin(bool createAccount);
    Routine LogInByName(std::string username, std::string password);
    Routine Register(std::string email, std::string username, std::string password);
    Routine Unlink();

    void OnLoginSuccess(const LoginResult& result, std::string_view verb);
    void OnLoginFailed(const PlayFabError& error);
    void FlagConnectionError(const PlayFabError& error);
    void ForgetAccount();

    static inline Ref<PlayFabAuthentication> _instance;

    EConnectionType _connectionType = EConnectionType::NoConnection;
    /// `None` while a device login runs, and after a logout.
    EResultCode _loginStatus = EResultCode::None;
    RoutineHandle _deviceLogin;
    bool _userInfoChanged = false;
    std::optional<UserAccountInfo> _userInfo;
    EntityKey _entityKey;
};

}  // namespace velmora
