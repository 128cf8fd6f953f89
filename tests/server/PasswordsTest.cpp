#include <fmt/format.h>

#include "server/ServerTest.h"

namespace velmora {
namespace {

using Clock = std::chrono::steady_clock;

/// Enough hashes to keep one core busy for about three seconds.
constexpr int PLAYERS = 30;

class ManyPasswords : public ServerTest {
protected:
    ManyPasswords() {
        for (int index = 0; index < PLAYERS; ++index) {
            const std::string name = fmt::format("Player{}", index);
            const std::string password = "open sesame " + name;
            const TestPlayer player = LogIn("device of " + name);
            _ids.push_back(player.id);
            _registrations.push_back({player,
                                      "/Client/AddUsernamePassword",
                                      {{"Email", name + "@example.org"}, {"Username", name}, {"Password", password}}});
            _logins.push_back({{}, "/Client/LoginWithPlayFab", {{"Username", name}, {"Password", password}}});
        }
    }

    std::vector<std::string> _ids;
    std::vector<TestCall> _registrations;
    std::vector<TestCall> _logins;
};

TEST_F(ManyPasswords, SentAtOnceKeepNoOtherCallWaitingAndAreAllTaken) {
    for (const auto& [what, calls] : {std::pair{"registrations", &_registrations}, {"logins", &_logins}}) {
        SCOPED_TRACE(what);
        const std::vector<int> connections = SendAtOnce(*calls);
        const auto began = Clock::now();
        LogIn("a device that comes meanwhile");
        const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - began);
        const std::vector<json> envelopes = EnvelopesOn(connections);

        EXPECT_LT(waited.count(), 1000);
        for (std::size_t index = 0; index < envelopes.size(); ++index) {
            ASSERT_EQ(envelopes[index]["code"], 200) << envelopes[index].dump();
            if (calls == &_logins) EXPECT_EQ(envelopes[index]["data"]["PlayFabId"], _ids[index]);
        }
    }
}

}  // namespace
}  // namespace velmora
