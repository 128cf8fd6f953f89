/*
 * Keeps the friend records of players in the database and serves them through direct calls and
 * through named script functions. Both ways build a FriendList for one owner and work through it:
 * the direct calls use the caller's own list, while the script functions use the list of the
 * player named in their parameter. Errors pass straight out of the direct calls, but
 * ExecuteCloudScript turns a missing player or record into part of a normal reply.
 */
#include "server/accounts/Friends.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "server/accounts/Players.h"
#include "server/storage/Database.h"

namespace velmora::server {
namespace {

/// One player's list. Naming a player who does not exist throws `AccountNotFound`.
class FriendList {
public:
    FriendList(Database& database, const std::string& owner)
        : _database(database), _owner(PlayerWithId(database, owner).id) {}

    /// False if the record was already there.
    bool Add(const std::string& player) {
        if (player == _owner) throw ApiError(EErrorCode::InvalidParams, "Players cannot be their own friends.");
        // The lookup runs before the insert, so an unknown player throws and leaves no record. A
        // record that already exists keeps its tags.
        return _database.Change("INSERT OR IGNORE INTO friends (owner, friend, tags) VALUES (?, ?, '[]')",
                                {_owner, PlayerWithId(_database, player).id});
    }

    // Removing a player who is not in the list does nothing and raises no error.
    void Remove(const std::string& player) {
        _database.Change("DELETE FROM friends WHERE owner = ? AND friend = ?", {_owner, player});
    }

    // Replaces the whole set of tags rather than adding to it.
    void SetTags(const std::string& player, const std::vector<std::string>& tags) {
        if (!_database.Change("UPDATE friends SET tags = ? WHERE owner = ? AND friend = ?",
                              {Json(tags).dump(), _owner, player})) {
            throw ApiError(EErrorCode::AccountNotFound, "That player is not in the friend list.");
        }
    }

    Json Describe() const {
        Statement row = _database.Query("SELECT friend, tags FROM friends WHERE owner = ? ORDER BY rowid", {_owner});
        Json friends = Json::array();
        while (row.Next()) friends.push_back({{"FriendPlayFabId", row.Text(0)}, {"Tags", Json::parse(row.Text(1))}});
        return {{"Friends", friends}};
    }

private:
    Database& _database;
    std::string _owner;
};

FriendList OwnList(const Call& call) {
    return {call.database, call.caller.id};
}

// Opens the list of `playerId`, but only if `friendPlayerId` is the caller. When A follows B, A
// sends B as `playerId` and itself as `friendPlayerId`, and so writes the record of A in B's list.
FriendList OtherListToWrite(const Call& call, const Arguments& parameter) {
    if (parameter.Text("friendPlayerId") != call.caller.id) {
        throw ApiError(EErrorCode::NotAuthorized, "Players can change only their own record in another's list.");
    }
    return {call.database, parameter.Text("playerId")};
}

Json GetPlayerFriendsList(const Call& call, const Arguments& parameter) {
    return {{"friends", FriendList(call.database, parameter.Text("playerId")).Describe()}};
}

Json AddFriendOther(const Call& call, const Arguments& parameter) {
    FriendList list = OtherListToWrite(call, parameter);
    // The result is ignored because an existing record is fine here: SetTags then finds a record
    // either way and overwrites its tags.
    list.Add(call.caller.id);
    list.SetTags(call.caller.id, parameter.Texts("tags"));
    return Json::object();
}

Json SetFriendTagsOther(const Call& call, const Arguments& parameter) {
    OtherListToWrite(call, parameter).SetTags(call.caller.id, parameter.Texts("tags"));
    return Json::object();
}

Json RemoveFriendOther(const Call& call, const Arguments& parameter) {
    OtherListToWrite(call, parameter).Remove(call.caller.id);
    return Json::object();
}

struct Function {
    std::string_view name;
    Json (*run)(const Call&, const Arguments&);
};

constexpr Function FUNCTIONS[] = {
    {"getPlayerFriendsList", GetPlayerFriendsList},
    {"addFriendOther", AddFriendOther},
    {"setFriendTagsOther", SetFriendTagsOther},
    {"removeFriendOther", RemoveFriendOther},
};

}  // namespace

Json AddFriend(const Call& call) {
    return {{"Created", OwnList(call).Add(call.arguments.Text("FriendPlayFabId"))}};
}

Json RemoveFriend(const Call& call) {
    OwnList(call).Remove(call.arguments.Text("FriendPlayFabId"));
    return Json::object();
}

Json SetFriendTags(const Call& call) {
    OwnList(call).SetTags(call.arguments.Text("FriendPlayFabId"), call.arguments.Texts("Tags"));
    return Json::object();
}

Json GetFriendsList(const Call& call) {
    return OwnList(call).Describe();
}

Json ExecuteCloudScript(const Call& call) {
    const std::string name = call.arguments.Text("FunctionName");
    const auto* function = std::ranges::find(FUNCTIONS, name, &Function::name);
    // Thrown outside the try block, so an unknown function name fails the call itself.
    if (function == std::end(FUNCTIONS)) throw ApiError::InField("FunctionName", "names no function");

    try {
        return {{"FunctionResult", function->run(call, call.arguments.Object("FunctionParameter"))}};
    } catch (const ApiError& error) {
        // On the hosted service a script that misses its player or record fails inside a successful call.
        if (error.Code() != EErrorCode::AccountNotFound) throw;
        // This reply has no `FunctionResult`. For example, setFriendTagsOther ends here when the
        // caller has no record in the other list, whereas a NotAuthorized error is rethrown above.
        return {{"Error", {{"Error", error.Name()}, {"Message", error.what()}}}};
    }
}

}  // namespace velmora::server
