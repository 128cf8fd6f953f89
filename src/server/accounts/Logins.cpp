#include "server/accounts/Logins.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

#include "server/Secrets.h"
#include "server/Unicode.h"
#include "server/accounts/Players.h"
#include "server/accounts/Sessions.h"
#include "server/api/Api.h"
#include "server/storage/Database.h"

namespace velmora::server {
namespace {

Json LogIn(const Call& call, const Player& player) {
    const Session session = call.services.sessions.Open(call.database, player);
    return {{"PlayFabId", player.id},
            {"SessionTicket", session.ticket},
            {"NewlyCreated", false},
            {"EntityToken", {{"EntityToken", session.entityToken}, {"Entity", EntityKey(player.entityId)}}}};
}

/// What failed attempts are counted against: the account, or the name that was tried where there is none.
std::string AttemptedAccount(std::string_view name, const std::optional<std::string>& playerId) {
    if (playerId) return "player " + *playerId;
    // Names are looked up regardless of the case of their letters.
    return "name " + FoldCase(name);
}

using FindOwner = std::optional<std::string> (*)(Database& database, const std::string& name);

/// Takes the database only to read the account and to open its session, not while the password is hashed.
Json LogInWithPassword(const Call& call, const std::string& name, FindOwner findOwner) {
    const std::string password = call.arguments.Text("Password");
    std::optional<std::string> playerId;
    std::string hash;
    {
        const Transaction transaction(call.database);
        playerId = findOwner(call.database, name);
        // Registration sets it once, and nothing changes it after.
        if (playerId) hash = call.database.Find("SELECT password_hash FROM players WHERE id = ?", {*playerId}).value();
    }
    // Begun before the password is looked at, so that a locked account tells nothing about it.
    LoginAttempts::Attempt attempt = call.services.attempts.Begin(AttemptedAccount(name, playerId), call.clientAddress);
    if (!playerId) {
        attempt.Fail();
        throw NoSuchPlayer();
    }
    if (!PasswordMatches(password, hash)) {
        attempt.Fail();
        throw ApiError(EErrorCode::InvalidUsernameOrPassword, "The password is wrong.");
    }
    Transaction transaction(call.database);
    Json reply = LogIn(call, PlayerWithId(call.database, *playerId));
    transaction.Commit();
    return reply;
}

std::string DeviceDigest(const Call& call) {
    return DigestOf(call.arguments.Text("CustomId"));
}

std::optional<std::string> OwnerOfDevice(const Call& call) {
    return call.database.Find("SELECT player FROM devices WHERE digest = ?", {DeviceDigest(call)});
}

void GiveDeviceTo(const Call& call, const Player& player) {
    call.database.Change("INSERT OR REPLACE INTO devices (digest, player) VALUES (?, ?)",
                         {DeviceDigest(call), player.id});
}

std::optional<std::string> OwnerOfEmail(Database& database, const std::string& email) {
    return database.Find("SELECT id FROM players WHERE email = ?", {email});
}

std::optional<std::string> OwnerOfUsername(Database& database, const std::string& username) {
    return database.Find("SELECT id FROM players WHERE username = ?", {username});
}

void CheckEmail(std::string_view email) {
    const std::size_t at = email.find('@');
    const std::string_view domain = at == std::string_view::npos ? "" : email.substr(at + 1);
    const bool valid = at > 0 && at == email.rfind('@') && domain.find('.') != std::string_view::npos &&
                       !domain.starts_with('.') && !domain.ends_with('.') &&
                       std::ranges::none_of(email, [](unsigned char c) { return c <= ' '; });
    if (!valid) throw ApiError(EErrorCode::InvalidEmailAddress, "That is not an e-mail address.");
}

void CheckUsername(std::string_view username) {
    const bool valid = username.size() >= 3 && username.size() <= 20 &&
                       std::ranges::all_of(username, [](unsigned char c) { return std::isalnum(c); });
    if (!valid) throw ApiError(EErrorCode::InvalidUsername, "A user name has 3 to 20 letters and digits.");
}

void CheckPassword(std::string_view password) {
    const std::size_t length = CharacterCount(password);
    if (length < 6 || length > 100) throw ApiError(EErrorCode::InvalidPassword, "A password has 6 to 100 characters.");
}

/// Throws unless the account has no name yet, and the name and the address belong to no other account.
void CheckRegistrationIsFree(Database& database, const Player& player, const std::string& email,
                             const std::string& username) {
    if (database.Find("SELECT 1 FROM players WHERE id = ? AND username IS NOT NULL", {player.id})) {
        throw ApiError(EErrorCode::AccountAlreadyLinked, "This account is already registered.");
    }
    if (OwnerOfEmail(database, email)) {
        throw ApiError(EErrorCode::EmailAddressNotAvailable, "Another account has this e-mail address.");
    }
    if (OwnerOfUsername(database, username)) {
        throw ApiError(EErrorCode::UsernameNotAvailable, "Another account has this user name.");
    }
}

}  // namespace

Json LoginWithCustomId(const Call& call) {
    if (const auto owner = OwnerOfDevice(call)) return LogIn(call, PlayerWithId(call.database, *owner));
    if (!call.arguments.Flag("CreateAccount")) throw NoSuchPlayer();

    const Player player = CreatePlayer(call.database);
    GiveDeviceTo(call, player);
    Json reply = LogIn(call, player);
    reply["NewlyCreated"] = true;
    return reply;
}

Json LoginWithEmailAddress(const Call& call) {
    return LogInWithPassword(call, call.arguments.Text("Email"), OwnerOfEmail);
}

Json LoginWithUsername(const Call& call) {
    return LogInWithPassword(call, call.arguments.Text("Username"), OwnerOfUsername);
}

Json SendAccountRecoveryEmail(const Call& call) {
    const std::string email = call.arguments.OptionalText("Email");
    CheckEmail(email);
    const auto owner = OwnerOfEmail(call.database, email);
    // Every request fails, since no mail is sent, and each tells whether an address has an account.
    const std::string account = AttemptedAccount(email, owner);
    call.services.attempts.Check(account, call.clientAddress);
    call.services.attempts.Fail(account, call.clientAddress);
    if (!owner) throw NoSuchPlayer();
    throw ApiError(EErrorCode::NotAuthorized, "This server sends no e-mail, so it cannot recover a password.");
}

Json LinkCustomId(const Call& call) {
    const auto owner = OwnerOfDevice(call);
    if (owner && *owner != call.caller.id && !call.arguments.Flag("ForceLink")) {
        throw ApiError(EErrorCode::LinkedIdentifierAlreadyClaimed, "The device is linked to another account.");
    }
    GiveDeviceTo(call, call.caller);
    return Json::object();
}

Json UnlinkCustomId(const Call& call) {
    call.database.Change("DELETE FROM devices WHERE digest = ? AND player = ?", {DeviceDigest(call), call.caller.id});
    return Json::object();
}

Json AddUsernamePassword(const Call& call) {
    const std::string email = call.arguments.Text("Email");
    const std::string username = call.arguments.Text("Username");
    const std::string password = call.arguments.Text("Password");
    CheckEmail(email);
    CheckUsername(username);
    CheckPassword(password);

    Database& database = call.database;
    // Also before the hashing, so that a registration that is sure to be refused costs no hash.
    {
        const Transaction transaction(database);
        CheckRegistrationIsFree(database, call.caller, email, username);
    }
    const std::string hash = HashPassword(password);
    // Again, since another registration may have taken the name or the address while this one was hashed.
    Transaction transaction(database);
    CheckRegistrationIsFree(database, call.caller, email, username);
    database.Change("UPDATE players SET email = ?, username = ?, password_hash = ? WHERE id = ?",
                    {email, username, hash, call.caller.id});
    transaction.Commit();
    return {{"Username", username}};
}

}  // namespace velmora::server
