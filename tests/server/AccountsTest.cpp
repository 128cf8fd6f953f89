/*
 * Tests the server's accounts through its own calls: devices, registration, passwords, public
 * data, friends, sessions and locks. ErrorOf gives the error code of a call, or 0 where it
 * succeeded, Data gives what a successful call returned, and Post the whole reply. Each fixture
 * logs its players in by device first, since the later calls need the secrets from that login. Two
 * of the fixtures start the server with a lifetime or a lock of two seconds, so that their tests
 * can wait for the end of it.
 */
#include <thread>

#include <fmt/format.h>
#include <sqlite3.h>

#include "server/ServerTest.h"

namespace velmora {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;

class Accounts : public ServerTest {
protected:
    int Register(const TestPlayer& player, const char* email, const char* name, const char* password) {
        return ErrorOf(player, "/Client/AddUsernamePassword",
                       {{"Email", email}, {"Username", name}, {"Password", password}});
    }

    // Gives the whole reply, because a function can fail in two ways: with an Error inside the
    // data, or with an errorCode for the call itself.
    json Script(const TestPlayer& player, const char* function, const json& parameter) {
        return Post(player, "/Client/ExecuteCloudScript",
                    {{"FunctionName", function}, {"FunctionParameter", parameter}});
    }

    // The server is up by now, since the base class is constructed before these members. Logging
    // in again with the same device name gives the same account.
    TestPlayer _ann = LogIn("device-of-ann");
    TestPlayer _bob = LogIn("device-of-bob");
};

TEST_F(Accounts, ADeviceGetsOneAccountAndMovesOnlyWhenForced) {
    const char* login = "/Client/LoginWithCustomID";
    // An unknown device gets no account unless the call asks for one, and that call must also name
    // the right title.
    EXPECT_EQ(ErrorOf({}, login, {{"CustomId", "new"}}), 1001);
    EXPECT_EQ(ErrorOf({}, login, {{"CustomId", "new"}, {"CreateAccount", true}, {"TitleId", "other"}}), 1004);
    EXPECT_EQ(Data({}, login, {{"CustomId", "new"}, {"CreateAccount", true}})["NewlyCreated"], true);
    EXPECT_EQ(Data({}, login, {{"CustomId", "new"}, {"CreateAccount", true}})["NewlyCreated"], false);

    const json device = {{"CustomId", "device-of-ann"}};
    // The device is Ann's, so Bob's call must leave it with her: linking it is still refused after
    // this, and it still logs her in.
    Data(_bob, "/Client/UnlinkCustomID", device);
    EXPECT_EQ(ErrorOf(_bob, "/Client/LinkCustomID", device), 1184);
    EXPECT_EQ(Data({}, login, device)["PlayFabId"], _ann.id);
    Data(_bob, "/Client/LinkCustomID", {{"CustomId", "device-of-ann"}, {"ForceLink", true}});
    EXPECT_EQ(Data({}, login, device)["PlayFabId"], _bob.id);
    // Now the device is Bob's, so the same call takes effect and the device is unknown again. His
    // first device still leads to him, as a link adds a device and does not replace one.
    Data(_bob, "/Client/UnlinkCustomID", device);
    EXPECT_EQ(ErrorOf({}, login, device), 1001);
    EXPECT_EQ(LogIn("device-of-bob").id, _bob.id);
}

TEST_F(Accounts, RegistrationNamesWhatIsWrong) {
    // Ann must hold her name and address before the cases below, two of which try to take them in
    // other letter cases.
    ASSERT_EQ(Register(_ann, "ann@example.org", "Ann", "sesame"), 0);
    EXPECT_EQ(Register(_ann, "other@example.org", "Other", "sesame"), 1011);
    // Each row has one thing wrong, so its code does not depend on the order of the checks. The
    // limits lie between "Bo" and a name of three letters, and between the five letters of "short"
    // and the six of "sesame". No row may succeed, or the next would get 1011 for an account that
    // is already registered.
    const std::tuple<const char*, const char*, const char*, int> cases[] = {
        {"", "Bob", "sesame", 1000},
        {"bob@example", "Bob", "sesame", 1005},
        {"b@b@example.org", "Bob", "sesame", 1005},
        {"ANN@example.org", "Bob", "sesame", 1006},
        {"bob@example.org", "Bo", "sesame", 1007},
        {"bob@example.org", "Bob'--", "sesame", 1007},
        {"bob@example.org", "Bob", "short", 1008},
        {"bob@example.org", "aNN", "sesame", 1009},
    };
    for (const auto& [email, name, password, code] : cases) {
        EXPECT_EQ(Register(_bob, email, name, password), code) << email << ' ' << name;
    }
    EXPECT_TRUE(Post(_bob, "/Client/AddUsernamePassword", json::object())["errorDetails"]["Email"][0].is_string());
}

TEST_F(Accounts, RegistrationsOfOneNameOrAddressAtOnceGiveItToOneAccount) {
    std::vector<TestPlayer> players = {_ann, _bob, LogIn("device-of-cay"), LogIn("device-of-dan")};
    // The winner of the first round leaves the list, since it would get 1011 in the second. Four
    // players therefore compete for the name and three for the address.
    for (const bool sameName : {true, false}) {
        SCOPED_TRACE(sameName ? "one name" : "one address");
        std::vector<TestCall> registrations;
        for (std::size_t index = 0; index < players.size(); ++index) {
            // What the round does not test differs for each player, so that nothing else can
            // clash.
            const json body = {{"Email", sameName ? fmt::format("{}@example.org", index) : "one@example.org"},
                               {"Username", sameName ? "One" : fmt::format("Other{}", index)},
                               {"Password", fmt::format("sesame {}", index)}};
            registrations.push_back({players[index], "/Client/AddUsernamePassword", body});
        }
        const std::vector<int> errors = ErrorsAtOnce(registrations);
        // Which call wins is left open, so the codes are compared without their order: one 0 and
        // three times 1009 in the first round, one 0 and twice 1006 in the second.
        std::vector<int> expected(players.size(), sameName ? 1009 : 1006);
        expected[0] = 0;
        EXPECT_THAT(errors, testing::UnorderedElementsAreArray(expected));

        const auto winner = std::ranges::find(errors, 0);
        ASSERT_NE(winner, errors.end());
        const TestCall& registration = registrations[static_cast<std::size_t>(winner - errors.begin())];
        const json login = {{"Email", registration.body["Email"]}, {"Password", registration.body["Password"]}};
        // Each player sent a password of their own, so this login also shows that no loser's
        // password was stored over the winner's.
        EXPECT_EQ(Data({}, "/Client/LoginWithEmailAddress", login)["PlayFabId"], registration.player.id);
        std::erase_if(players, [&](const TestPlayer& player) { return player.id == registration.player.id; });
    }
}

TEST_F(Accounts, APasswordLogsInByNameOrAddressAndNoSecretIsStoredInTheClear) {
    ASSERT_EQ(Register(_ann, "ann@example.org", "Ann", "open sesame"), 0);
    const char* byName = "/Client/LoginWithPlayFab";
    EXPECT_EQ(Data({}, byName, {{"Username", "ann"}, {"Password", "open sesame"}})["PlayFabId"], _ann.id);
    EXPECT_EQ(ErrorOf({}, "/Client/LoginWithEmailAddress", {{"Email", "ann@example.org"}, {"Password", "open sesame"}}),
              0);
    // The letter case of a name does not matter, but that of a password does.
    EXPECT_EQ(ErrorOf({}, byName, {{"Username", "Ann"}, {"Password", "Open sesame"}}), 1003);
    // The quotes are taken as part of a name, which nobody has.
    EXPECT_EQ(ErrorOf({}, byName, {{"Username", "' OR ''='"}, {"Password", "open sesame"}}), 1001);
    // Even a known address gets an error, but one that differs from those for a malformed and for
    // an unknown address.
    for (const auto& [email, code] : {std::pair{"ann", 1005}, {"bob@example.org", 1001}, {"ann@example.org", 1089}}) {
        EXPECT_EQ(ErrorOf({}, "/Client/SendAccountRecoveryEmail", {{"Email", email}}), code);
    }

    std::string stored;
    for (const std::string& file : _folder.Files()) stored += _folder.Read(file);
    // Shows that the files read do hold the registration. Without this, the search below would
    // also pass on an empty text.
    EXPECT_NE(stored.find("$argon2id$"), std::string::npos);
    // The start of the device names is enough to find either player's device.
    for (const std::string& secret :
         {std::string("open sesame"), std::string("device-of"), _ann.ticket, _ann.entityToken}) {
        EXPECT_EQ(stored.find(secret), std::string::npos) << secret;
    }
}

TEST_F(Accounts, EveryCallAfterTheLoginNeedsItsOwnKindOfSecret) {
    // Both secrets are genuine and belong to the same account, but each stands in the other's
    // place. A server that took any known secret for any call would let this player in.
    const TestPlayer swapped{.id = _ann.id, .ticket = _ann.entityToken, .entityToken = _ann.ticket};
    for (const char* path : {"/Client/LinkCustomID",
                             "/Client/UnlinkCustomID",
                             "/Client/AddUsernamePassword",
                             "/Client/GetAccountInfo",
                             "/Client/UpdateUserTitleDisplayName",
                             "/Client/UpdateUserData",
                             "/Client/GetUserData",
                             "/Client/GetPlayerProfile",
                             "/Client/AddFriend",
                             "/Client/RemoveFriend",
                             "/Client/SetFriendTags",
                             "/Client/GetFriendsList",
                             "/Client/ExecuteCloudScript",
                             "/Profile/GetProfile",
                             "/Catalog/CreateUploadUrls",
                             "/Catalog/CreateDraftItem",
                             "/Catalog/GetDraftItem",
                             "/Catalog/UpdateDraftItem",
                             "/Catalog/GetItem",
                             "/Catalog/SearchItems",
                             "/Catalog/ReviewItem",
                             "/Catalog/ReportItem"}) {
        EXPECT_EQ(ErrorOf({}, path), 1074) << path;
        EXPECT_EQ(Post(swapped, path, json::object())["code"], 401) << path;
    }
}

TEST_F(Accounts, OthersSeeNamesAndPublicDataButNoAddress) {
    const json ann = {{"PlayFabId", _ann.id}};
    // Names that were never set are left out of the reply altogether, keys included.
    EXPECT_THAT(Data(_ann, "/Client/GetAccountInfo").dump(), Not(testing::ContainsRegex("Username|DisplayName")));
    Register(_ann, "ann@example.org", "Ann", "sesame");
    Data(_ann, "/Client/UpdateUserTitleDisplayName", {{"DisplayName", "Annie"}});

    json info = Data(_bob, "/Client/GetAccountInfo", ann)["AccountInfo"];
    EXPECT_EQ(info["Username"], "Ann");
    EXPECT_EQ(info["TitleInfo"]["DisplayName"], "Annie");
    EXPECT_THAT(info.dump(), Not(HasSubstr("example.org")));
    // Follows the entity from the account info to the profile, which must lead back to the account
    // where it began.
    json profile = Data(_bob, "/Profile/GetProfile", {{"Entity", info["TitleInfo"]["TitlePlayerAccount"]}});
    EXPECT_EQ(profile["Profile"]["Lineage"]["MasterPlayerAccountId"], _ann.id);
    EXPECT_EQ(Data(_bob, "/Client/GetPlayerProfile", ann)["PlayerProfile"]["DisplayName"], "Annie");
    EXPECT_EQ(ErrorOf(_bob, "/Client/GetAccountInfo", {{"PlayFabId", "nobody"}}), 1001);

    const char* update = "/Client/UpdateUserData";
    Data(_ann, update, {{"Data", {{"ProfilePicture", "25"}}}, {"Permission", "Public"}});
    // Without a Permission the entry is private: Bob does not get it below, while Ann does.
    Data(_ann, update, {{"Data", {{"Diary", "dear"}}}});
    // One value that is no string refuses the whole update, so the valid picture beside it must
    // not be stored either. Bob still reads 25 below.
    EXPECT_EQ(ErrorOf(_ann, update, {{"Data", {{"ProfilePicture", "1"}, {"Z", 2}}}, {"Permission", "Public"}}), 1000);
    // The length is given because a string made from the bare literal would end at the zero byte,
    // as "Profile".
    EXPECT_EQ(ErrorOf(_ann, update, {{"Data", {{std::string("Profile\0Picture", 15), "1"}}}, {"Permission", "Public"}}),
              1000);
    EXPECT_EQ(Data(_bob, "/Client/GetUserData", ann)["Data"], R"({"ProfilePicture": {"Value": "25"}})"_json);
    // The owner sees the picture and the diary, and nothing of the two refused updates.
    EXPECT_EQ(Data(_ann, "/Client/GetUserData", ann)["Data"].size(), 2u);
}

TEST_F(Accounts, FriendListsAreOneSidedAndOthersWriteOnlyTheirOwnRecord) {
    const json bob = {{"FriendPlayFabId", _bob.id}};
    EXPECT_EQ(Data(_ann, "/Client/AddFriend", bob)["Created"], true);
    const json following = {{"FriendPlayFabId", _bob.id}, {"Tags", {"Following"}}};
    Data(_ann, "/Client/SetFriendTags", following);
    // Adding a friend again changes nothing: the list read below still has the tag that was set
    // before this call.
    EXPECT_EQ(Data(_ann, "/Client/AddFriend", bob)["Created"], false);
    EXPECT_EQ(ErrorOf(_ann, "/Client/AddFriend", {{"FriendPlayFabId", "nobody"}}), 1001);
    // Ann's entry for Bob puts none into his own list.
    EXPECT_EQ(Data(_bob, "/Client/GetFriendsList")["Friends"], json::array());
    EXPECT_EQ(
        Script(_bob, "getPlayerFriendsList", {{"playerId", _ann.id}})["data"]["FunctionResult"]["friends"]["Friends"],
        json::array({following}));

    // The entry for Ann in Bob's list. Ann may write this one although the list is his, since it
    // is about her.
    json record = {{"playerId", _bob.id}, {"friendPlayerId", _ann.id}, {"tags", {"Follower"}}};
    // Tags can't be set before the entry exists. The function reports this itself, so the error is
    // inside the data.
    EXPECT_TRUE(Script(_ann, "setFriendTagsOther", record)["data"].contains("Error"));
    Script(_ann, "addFriendOther", record);
    // Changed before the stranger's calls, so that a write that got through would show. The tag is
    // still Follower after them, which also proves that the entry was not removed.
    record["tags"] = {"Following"};
    for (const char* function : {"addFriendOther", "setFriendTagsOther", "removeFriendOther"}) {
        EXPECT_EQ(Script(LogIn("stranger"), function, record)["errorCode"], 1089) << function;
    }
    EXPECT_EQ(Data(_bob, "/Client/GetFriendsList")["Friends"][0]["Tags"], json{"Follower"});
    Script(_ann, "setFriendTagsOther", record);
    EXPECT_EQ(Data(_bob, "/Client/GetFriendsList")["Friends"][0]["Tags"], json{"Following"});

    // Each side is removed by a call of its own, just as each was added.
    Script(_ann, "removeFriendOther", record);
    Data(_ann, "/Client/RemoveFriend", bob);
    for (const auto& player : {_ann, _bob}) EXPECT_EQ(Data(player, "/Client/GetFriendsList")["Friends"], json::array());
}

// Sessions end after two seconds here, so the sleeps below decide which of them are still alive.
class ShortSessions : public ServerTest {
protected:
    ShortSessions() : ServerTest({{"VELMORA_SESSION_SECONDS", "2"}}) {}

    /// 0 if both of the player's secrets are taken, else the code of the refusal.
    int RefusalOf(const TestPlayer& player) {
        const int byTicket = ErrorOf(player, "/Client/GetAccountInfo");
        const json byToken = Post(player, "/Catalog/SearchItems", json::object());
        // A successful reply has no errorCode, which counts as 0. Ticket and token must live and
        // end together.
        EXPECT_EQ(byTicket, byToken.value("errorCode", 0));
        if (byTicket != 0) EXPECT_EQ(byToken["code"], 401);
        return byTicket;
    }
};

// The first session starts at 0 seconds and the second at 1.2. At 2.4 the first is past its two
// seconds, while the second is 1.2 old and has 0.8 left for the calls. So a new login neither
// renews nor ends an earlier one.
TEST_F(ShortSessions, EachLoginLivesItsOwnLifetimeBesideTheOthersOfItsAccount) {
    const TestPlayer first = LogIn("device");
    std::this_thread::sleep_for(1200ms);
    const TestPlayer second = LogIn("device");
    ASSERT_EQ(second.id, first.id);
    EXPECT_EQ(RefusalOf(first), 0);
    EXPECT_EQ(RefusalOf(second), 0);

    std::this_thread::sleep_for(1200ms);
    EXPECT_EQ(RefusalOf(first), 1074);
    EXPECT_EQ(RefusalOf(second), 0);
    EXPECT_EQ(RefusalOf(LogIn("device")), 0);
}

TEST_F(ShortSessions, ThoseOfAnOlderServerLiveAWholeLifetimeFromItsUpgrade) {
    const TestPlayer player = LogIn("device");
    // Stopped first, so that the server does not have the database open while its tables are
    // changed.
    _server.Stop();
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open((_folder.Path() / "velmora.db").c_str(), &database), SQLITE_OK);
    // Takes the database back to version 1, in which sessions have no opening time. The index goes
    // before the column, since SQLite does not drop a column that an index still uses.
    const char* downgrade =
        "DROP TABLE file_pieces; ALTER TABLE files DROP COLUMN size; DROP INDEX sessions_by_age; "
        "ALTER TABLE sessions DROP COLUMN opened_ms; PRAGMA user_version = 1";
    EXPECT_EQ(sqlite3_exec(database, downgrade, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(database);
    // Longer than a lifetime, so a session counted from its login would be over when the server
    // returns. That it still works shows that its time starts with the upgrade, and the second
    // wait shows that it does end.
    std::this_thread::sleep_for(2100ms);

    _server.Restart();
    EXPECT_EQ(RefusalOf(player), 0);
    std::this_thread::sleep_for(2100ms);
    EXPECT_EQ(RefusalOf(player), 1074);
}

class GuessedPasswords : public ServerTest {
protected:
    // The players are declared further down, but members are initialised before this body runs, so
    // both are logged in when they register.
    GuessedPasswords() : ServerTest({{"VELMORA_LOCK_SECONDS", "2"}}) {
        for (const auto& [player, name] : {std::pair{&_ann, "Ann"}, {&_bob, "Bob"}}) {
            Data(*player, "/Client/AddUsernamePassword",
                 {{"Email", std::string(name) + "@example.org"}, {"Username", name}, {"Password", "open sesame"}});
        }
    }

    int ByName(const std::string& name, const std::string& password) {
        return ErrorOf({}, "/Client/LoginWithPlayFab", {{"Username", name}, {"Password", password}});
    }

    int ByEmail(const std::string& email, const std::string& password) {
        return ErrorOf({}, "/Client/LoginWithEmailAddress", {{"Email", email}, {"Password", password}});
    }

    int Recover(const std::string& email) {
        return ErrorOf({}, "/Client/SendAccountRecoveryEmail", {{"Email", email}});
    }

    TestPlayer _ann = LogIn("device-of-ann");
    TestPlayer _bob = LogIn("device-of-bob");
};

TEST_F(GuessedPasswords, AFewFailuresLockTheAccountForAWhileWhateverTheWayIn) {
    // Five failures in all, by name and by address and in different letter cases, must add up on
    // one account. The sixth try is refused even with the right password.
    EXPECT_EQ(ByName("ann", "sesame 1"), 1003);
    EXPECT_EQ(ByEmail("ANN@example.org", "sesame 2"), 1003);
    for (const char* guess : {"sesame 3", "sesame 4", "sesame 5"}) EXPECT_EQ(ByName("Ann", guess), 1003);
    // Taken after the fifth failure, so the lock began no later than this, and 2.1 seconds from
    // here are enough to outlast it.
    const auto locked = std::chrono::steady_clock::now();
    EXPECT_EQ(ByName("Ann", "open sesame"), 1199);
    EXPECT_EQ(ByEmail("ann@example.org", "open sesame"), 1199);
    EXPECT_EQ(Post({}, "/Client/LoginWithPlayFab", {{"Username", "Ann"}, {"Password", "x"}})["code"], 400);
    // The lock is Ann's alone, and it stops her passwords but not her device.
    EXPECT_EQ(ByName("Bob", "open sesame"), 0);
    EXPECT_EQ(Data({}, "/Client/LoginWithCustomID", {{"CustomId", "device-of-ann"}})["PlayFabId"], _ann.id);

    std::this_thread::sleep_until(locked + 2100ms);
    EXPECT_EQ(ByName("Ann", "open sesame"), 0);
    // After the lock and a good login, a wrong password is again just that and does not lock at
    // once.
    EXPECT_EQ(ByName("Ann", "sesame 6"), 1003);
}

TEST_F(GuessedPasswords, UnknownNamesAndRecoveriesCountToo) {
    // A name without an account is locked after five tries like any other.
    for (int guess = 0; guess < 5; ++guess) EXPECT_EQ(ByName("Nobody", "x"), 1001);
    EXPECT_EQ(ByName("Nobody", "x"), 1199);
    for (int guess = 0; guess < 5; ++guess) EXPECT_EQ(Recover("ann@example.org"), 1089);
    EXPECT_EQ(Recover("ann@example.org"), 1199);
    // Bob's address has a count of its own. Ten failures have come from this client by now, which
    // is still too few to lock the client itself.
    EXPECT_EQ(Recover("bob@example.org"), 1089);
}

TEST_F(GuessedPasswords, GuessesSentAtOnceAllCountAndNoMoreAreTried) {
    std::vector<TestCall> guesses;
    for (int guess = 0; guess < 6; ++guess) {
        guesses.push_back(
            {{}, "/Client/LoginWithPlayFab", {{"Username", "Ann"}, {"Password", fmt::format("{}", guess)}}});
    }
    // Sent together, the guesses must not all pass the check before the first failure is counted:
    // five are tried and the sixth is refused.
    EXPECT_THAT(ErrorsAtOnce(guesses), testing::UnorderedElementsAre(1003, 1003, 1003, 1003, 1003, 1199));
    EXPECT_EQ(ByName("Ann", "open sesame"), 1199);

    guesses.clear();
    // Each name is tried once, so no name can reach five failures and a refusal must come from the
    // count for the client's address.
    for (int name = 0; name < 16; ++name) {
        guesses.push_back(
            {{}, "/Client/LoginWithPlayFab", {{"Username", fmt::format("Player{}", name)}, {"Password", "x"}}});
    }
    const std::vector<int> errors = ErrorsAtOnce(guesses);
    // The address had five failures already, so fifteen more lock it.
    EXPECT_EQ(std::ranges::count(errors, 1001), 15);
    // Refused tries are not counted as failures. If the two above were, just thirteen of these
    // would have been tried.
    EXPECT_EQ(std::ranges::count(errors, 1199), 1);
    EXPECT_EQ(ByName("Bob", "open sesame"), 1199);
}

TEST_F(GuessedPasswords, AnAddressThatTriesManyNamesIsLockedOut) {
    int refused = 0;
    for (int name = 0; name < 25 && refused == 0; ++name) {
        // Logins and recoveries take turns, each with a new name, so both must add to the same
        // count for the client.
        const int code =
            name % 2 ? ByName(fmt::format("Player{}", name), "x") : Recover(fmt::format("p{}@x.org", name));
        EXPECT_THAT(code, testing::AnyOf(1001, 1199));
        if (code == 1199) refused = name;
    }
    // The names 0 to 19 make twenty failures, and the next try is the first to be refused. Then
    // even Bob's right password is not taken from here.
    EXPECT_EQ(refused, 20);
    EXPECT_EQ(ByName("Bob", "open sesame"), 1199);
}

}  // namespace
}  // namespace velmora
