/*
 * Runs the game against a local port that accepts connections and gives no answer, and checks that
 * the player is soon released and can go on offline. The fixture starts listening first and then
 * hands the address to the installation, so a launch meets the silent server from its first
 * request. Waiting is done in game steps, but its length is measured on the steady clock.
 */
#include <chrono>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "core/flow/GameInit.h"
#include "core/storage/SaveData.h"
#include "harness/Screen.h"
#include "online/browser/ConnectionManager.h"
#include "ui/menu/OpenEULAOnStartup.h"
#include "ui/popups/ProgressBarPopUp.h"
#include "ui/popups/UIPopUp.h"
#include "ui/windows/UIWindow.h"

namespace velmora {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// A backend that takes connections and never says a word: the system accepts them, and nobody reads what comes.
class SilentBackend {
public:
    SilentBackend() : _socket(socket(AF_INET, SOCK_STREAM, 0)) {
        // Port 0 lets the system pick a free one, so runs side by side do not collide. getsockname
        // then writes the chosen port into address, from where ntohs turns it from network to host
        // byte order for the URL.
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof(address);
        if (bind(_socket, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(_socket, 16) != 0 ||
            getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
            throw std::runtime_error("No port to listen on");
        }
        _url = fmt::format("http://127.0.0.1:{}", ntohs(address.sin_port));
    }
    ~SilentBackend() { close(_socket); }
    // A copy would close the same descriptor a second time.
    SilentBackend(const SilentBackend&) = delete;
    SilentBackend& operator=(const SilentBackend&) = delete;

    const std::string& Url() const { return _url; }

private:
    int _socket;
    std::string _url;
};

constexpr const char* BACKEND_ERROR = "Caught a playfab error";
/// How long a player may be kept waiting with nothing to press. The network's time-outs run on the real clock.
constexpr auto LONGEST_WAIT = 10s;
// Far above LONGEST_WAIT, so that a slow release is reported by the check on the measured time and
// not by the stepping giving up first.
constexpr float PATIENT_SECONDS = 120;

void Press(Journey& game, std::string_view path) {
    game.player.Click(path);
    game.StepSeconds(0.6f);
}

bool IsProgressShown() {
    const Ref<ProgressBarPopUp> progress = ProgressBarPopUp::Instance();
    // The instance can be empty, and one that exists can be hidden, so both are asked.
    return progress && progress->Object().IsActive();
}

/// Presses the one button of the error pop-up, which comes once the backend has been given up on.
void AnswerUnknownError(Journey& game) {
    game.StepUntil([] { return !Scene::FindComponents<UIPopUp>().empty(); }, PATIENT_SECONDS);
    game.StepSeconds(0.6f);
    EXPECT_EQ(TextOf("Pop-up/Title/Label"), "Unknown error");
    AnswerPopUp(game, "OK");
    game.StepSeconds(0.6f);
}

class SilentBackendTest : public testing::Test {
protected:
    SilentBackendTest() { installation.Set("VELMORA_BACKEND_URL", backend.Url()); }

    // Declared before the installation, so it is destroyed after it and the port stays open as
    // long as the game may use it.
    SilentBackend backend;
    Installation installation;
};

TEST_F(SilentBackendTest, AFirstStartChecksThePassportBrieflyAndGoesOnOffline) {
    installation.Launch([](Journey& game) {
        game.ExpectError(BACKEND_ERROR);
        const auto isCheckingPassport = [] {
            return IsShown("Loading Screen") && TextOf("Loading Screen/Info") == "Checking your passport…";
        };
        game.StepUntil(isCheckingPassport);
        // The clock starts once the message is on screen, so the start of the game before it is
        // not counted.
        const Clock::time_point began = Clock::now();
        game.StepUntil([&] { return !isCheckingPassport(); }, PATIENT_SECONDS);
        const auto took = Clock::now() - began;
        EXPECT_LT(took, LONGEST_WAIT) << std::chrono::duration_cast<std::chrono::milliseconds>(took).count() << " ms";

        game.WaitUntilLoaded();
        EXPECT_FALSE(ConnectionManager::IsConnected());
        game.StepUntil([] { return IsShown("Agreement"); });
        game.StepSeconds(0.6f);
        Press(game, "Agree");
        EXPECT_FALSE(UIWindow::IsAnyOpen());
        EXPECT_EQ(SaveData::TryGetBool(OpenEULAOnStartup::FIRST_TIME_STARTUP), false);
        AnswerUnknownError(game);
        // Offline, the campaign is there as it is without a backend.
        Press(game, "Ways In/Campaign");
        EXPECT_TRUE(IsShown("Eras"));
    });
}

TEST_F(SilentBackendTest, LeavingTheAccountWindowDuringALoginTakesItsWaitAlong) {
    installation.Launch([](Journey& game) {
        game.ExpectError(BACKEND_ERROR);
        game.StepUntil(GameInit::Initialized, PATIENT_SECONDS);
        // Set after initialisation and before loading ends, so the agreement that the first test
        // accepts does not open here.
        SaveData::SetBool(OpenEULAOnStartup::FIRST_TIME_STARTUP, false);
        game.WaitUntilLoaded();
        AnswerUnknownError(game);
        Press(game, "Account/Profile");
        Fill(game, "Returning/Name", "Visitor");
        Fill(game, "Returning/Password", "open sesame");
        Press(game, "Log In");
        ASSERT_TRUE(IsProgressShown());
        EXPECT_EQ(TextOf("Progress Pop-up/Label"), "One moment…");

        // Escape closes the account window while the login is unanswered; the progress pop-up has
        // to go with it, or it would cover the campaign button pressed next.
        game.player.Press(EKey::Escape);
        game.StepSeconds(0.6f);
        EXPECT_FALSE(IsShown("Account Window"));
        EXPECT_FALSE(IsProgressShown());
        Press(game, "Ways In/Campaign");
        EXPECT_TRUE(IsShown("Eras"));
        game.player.Press(EKey::Escape);
        game.StepSeconds(0.6f);

        // The login that was left still ends, and soon, as the game's own.
        const Clock::time_point began = Clock::now();
        AnswerUnknownError(game);
        EXPECT_LT(Clock::now() - began, LONGEST_WAIT);
        EXPECT_FALSE(UIWindow::IsAnyOpen());
        EXPECT_FALSE(IsProgressShown());
    });
}

}  // namespace
}  // namespace velmora
