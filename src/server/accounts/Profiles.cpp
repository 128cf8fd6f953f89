/*
 * Reads and changes what players show of themselves: names, ids and small key-value data. The
 * reading calls take a player named in the request, and most fall back to the caller, while the
 * updates write only to the caller's own rows. Data written by UpdateUserData carries a public
 * flag, which GetUserData uses to decide what other players see.
 */
#include "server/accounts/Profiles.h"

#include <nlohmann/json.hpp>

#include "server/accounts/Players.h"
#include "server/storage/Database.h"

namespace velmora::server {
namespace {

constexpr std::size_t MAX_DISPLAY_NAME_LENGTH = 25;
constexpr std::size_t MAX_DATA_VALUE_LENGTH = 1000;
constexpr std::int64_t MAX_DATA_KEYS = 100;

// An empty `PlayFabId` means the caller, and an unknown one throws AccountNotFound.
Player NamedPlayerOrCaller(const Call& call) {
    const std::string id = call.arguments.OptionalText("PlayFabId");
    return id.empty() ? call.caller : PlayerWithId(call.database, id);
}

std::optional<std::string> UsernameOf(Database& database, const Player& player) {
    // The NULL test makes a player without a name look like a missing row, so callers have a
    // single case to handle.
    return database.Find("SELECT username FROM players WHERE id = ? AND username IS NOT NULL", {player.id});
}

std::optional<std::string> DisplayNameOf(Database& database, const Player& player) {
    return database.Find("SELECT display_name FROM players WHERE id = ? AND display_name IS NOT NULL", {player.id});
}

// No permission counts as private, so data becomes public only on request. A value other than the
// two known ones is left to Expect.
bool AsksForPublic(const Arguments& arguments) {
    const std::string permission = arguments.OptionalText("Permission");
    if (permission.empty() || permission == "Private") return false;
    arguments.Expect("Permission", "Public");
    return true;
}

}  // namespace

Json GetAccountInfo(const Call& call) {
    const Player player = NamedPlayerOrCaller(call);
    Json info = {{"PlayFabId", player.id}, {"TitleInfo", {{"TitlePlayerAccount", EntityKey(player.entityId)}}}};
    // The name fields are left out of the reply, not sent empty, when the player has none.
    if (const auto name = UsernameOf(call.database, player)) info["Username"] = *name;
    if (const auto name = DisplayNameOf(call.database, player)) info["TitleInfo"]["DisplayName"] = *name;
    return {{"AccountInfo", info}};
}

Json GetPlayerProfile(const Call& call) {
    const Player player = NamedPlayerOrCaller(call);
    Json profile = {{"PlayerId", player.id}};
    if (const auto name = DisplayNameOf(call.database, player)) profile["DisplayName"] = *name;
    return {{"PlayerProfile", profile}};
}

Json GetEntityProfile(const Call& call) {
    const Arguments entity = call.arguments.Object("Entity");
    entity.Expect("Type", PLAYER_ENTITY_TYPE);
    const Player player = PlayerWithEntityId(call.database, entity.Text("Id"));
    return {{"Profile", {{"Lineage", {{"MasterPlayerAccountId", player.id}}}}}};
}

Json UpdateDisplayName(const Call& call) {
    const std::string name = call.arguments.Text("DisplayName", MAX_DISPLAY_NAME_LENGTH);
    // The game stores a creator's name as one line of a text file.
    if (name.find_first_of("\r\n") != std::string::npos) throw ApiError::InField("DisplayName", "must be one line");
    call.database.Change("UPDATE players SET display_name = ? WHERE id = ?", {name, call.caller.id});
    return {{"DisplayName", name}};
}

// Writes the keys named in the request and leaves the player's other keys alone. The permission
// applies to all keys of one request, so rewriting a key without asking for public makes it
// private again.
Json UpdateUserData(const Call& call) {
    const Arguments data = call.arguments.Object("Data");
    const std::int64_t isPublic = AsksForPublic(call.arguments);
    for (const auto& [key, value] : data.Raw().items()) {
        // SQLite compares texts only up to a zero byte, so such a key would stand for another.
        const bool usable = !key.empty() && key.size() <= Arguments::SHORT_TEXT && key.find('\0') == std::string::npos;
        if (!usable) throw ApiError::InField("Data", "has an unusable key");
        call.database.Change("INSERT OR REPLACE INTO player_data (player, key, value, is_public) VALUES (?, ?, ?, ?)",
                             {call.caller.id, key, data.OptionalText(key, MAX_DATA_VALUE_LENGTH), isPublic});
    }
    // Skips 100 rows and looks for one more: 100 keys pass and 101 throw. Checking after the
    // writes means that a replaced key is not counted twice. Keys with an empty value count as
    // well, although GetUserData hides them.
    if (call.database.Find("SELECT 1 FROM player_data WHERE player = ? LIMIT 1 OFFSET ?",
                           {call.caller.id, MAX_DATA_KEYS})) {
        throw ApiError::InField("Data", "would give the player too many keys");
    }
    return Json::object();
}

Json GetUserData(const Call& call) {
    // Callers see all their own keys that have a value, but only the public ones of another
    // player.
    Statement row = call.database.Query(
        "SELECT key, value FROM player_data WHERE player = ? AND (is_public OR player = ?) AND value != ''",
        {NamedPlayerOrCaller(call).id, call.caller.id});
    // Starts as an object so that a player without data gets `{}` and not null.
    Json data = Json::object();
    while (row.Next()) data[row.Text(0)] = {{"Value", row.Text(1)}};
    return {{"Data", data}};
}

}  // namespace velmora::server
