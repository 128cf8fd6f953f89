/*
 * Plays through accounts, log-in, passports, error pop-ups and following, first without any
 * backend and then against a server shared by the installations of the fixture. The maker and the
 * visitor stand for two devices: every Play is a launch of its own, so what a later launch still
 * knows must have been stored on the device or at the backend. An Interceptor refuses, slows,
 * replaces or records single calls where the outcome depends on them. Expected errors are
 * announced before the action that causes them, and pop-ups are answered by their titles.
 */
#include <thread>

#include "core/flow/LoadAssistant.h"
#include "core/storage/SaveData.h"
#include "engine/gui/graphics/Image.h"
#include "engine/platform/Display.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "online/Interceptor.h"
#include "online/OnlineTest.h"
#include "online/accounts/AccountManager.h"
#include "online/accounts/PlayFabAuthentication.h"
#include "online/backend/PlayFabAPICalls.h"
#include "online/backend/PlayFabClient.h"
#include "online/browser/ConnectionManager.h"
#include "online/profile/PictureChooser.h"
#include "ui/popups/ProgressBarPopUp.h"
#include "ui/popups/UIPopUp.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

using Accounts = OnlineTest;

// Returns a reference to the live data of the running game, so a value needed in a later launch
// has to be written down, as the test of the wrong password does.
const AccountData& Local() {
    return AccountManager::Instance()->Local;
}

// Runs the game until the request has its answer, so it can be compared like a plain value.
int StoredPicture(Journey& game) {
    return Finish(game, PlayFabAuthentication::Instance()->GetProfilePictureId());
}

TEST(NoBackend, TheGameComesUpOfflineWithoutComplaint) {
    Play([](Journey& game) {
        OpenBrowser(game);
        EXPECT_FALSE(UIPopUp::IsAnyPlainOpen());
        EXPECT_EQ(TextOf("Online Maps Window/Title/Label"), "Offline: stored maps");
        EXPECT_TRUE(IsShown("No Stored Maps"));
        // With no account loaded the question must simply be answered with no.
        EXPECT_FALSE(AccountManager::IsMapCompleted("any"));
        EXPECT_THAT(Finish(game, AccountManager::GetCompletedMaps({})).Maps, IsEmpty());
    });
}

// The box may never have been made, or may exist but be switched off. Both count as not waiting.
bool IsWaiting() {
    const auto progress = ProgressBarPopUp::Instance();
    return progress && progress->Object().IsActive();
}

// Without a backend the refusal comes in the very frame in which the waiting box is made.
TEST(NoBackend, ARefusedRegistrationLeavesNothingWaitingHoweverTheWindowsClose) {
    Play([](Journey& game) {
        game.ExpectError(BACKEND_ERROR);
        // The window can be closed by its button or by Escape, and neither way may leave the
        // waiting box behind.
        for (const bool byKey : {false, true}) {
            SignUp(game, "Newcomer");
            Answer(game, "Unknown error");
            // Answering the pop-up must return the player to the window, which is then closed as a
            // separate step.
            EXPECT_TRUE(IsShown("Account Window"));
            if (byKey) {
                game.player.Press(EKey::Escape);
            } else {
                game.player.Click("Account Window/Close");
            }
            game.StepSeconds(1);
            EXPECT_FALSE(IsWaiting()) << (byKey ? "after Escape" : "after the close button");
            EXPECT_FALSE(IsShown("Account Window"));
        }
        // The windows are shown at a narrow, a common and a very wide shape. The width is part of
        // each picture's name, so the shots do not replace one another.
        for (const Vec2i& size : {Vec2i(1024, 768), Vec2i(1280, 720), Vec2i(2560, 1080)}) {
            Display::SetResolution(size, EWindowMode::Windowed);
            LogIn(game, "Newcomer", "anything");
            game.Screenshot(fmt::format("window-account-refused-{}", size.x));
            Answer(game, "Unknown error");
            game.player.Press(EKey::Escape);
            game.StepSeconds(1);
            EXPECT_FALSE(IsWaiting()) << size.x;
            game.Screenshot(fmt::format("menu-after-refusal-{}", size.x));
        }
        // A last press on the menu shows that nothing left over from the refusals lies on top of
        // it and swallows input.
        Press(game, "Credits");
        EXPECT_TRUE(IsShown("Credits Window"));
    });
}

TEST_F(Accounts, AWrongPasswordCostsNeitherTheDevicesAccountNorTheConnection) {
    // Registers the name first, so that the visitor's log-in fails on its password and not on an
    // unknown account.
    maker.Play([](Journey& game) { SignUp(game, "MapMaker"); });
    visitor.Play([&](Journey& game) {
        // Kept in a file of the visitor's installation, because the account data of this launch is
        // gone in the next one.
        visitor.Write("first-id", Local().BasicInfo.PlayFabId);
        // This is the picture of an account that has not chosen one. The same number comes back
        // after logging out in the test of the passport.
        EXPECT_EQ(StoredPicture(game), 25);
        EXPECT_EQ(AccountManager::GetName(), "");
        game.Screenshot("menu-logged-out");

        game.ExpectError(BACKEND_ERROR);
        LogIn(game, "MapMaker", "guessed wrong");
        Answer(game, "Could not log in");
        EXPECT_THAT(TextOf("Account Window/Error"), HasSubstr("Invalid email/username or password"));
        game.Screenshot("window-account");
        Press(game, "Account Window/Close");
        // The browser still opens online, so the refused log-in has not dropped the connection the
        // device had.
        OpenBrowser(game);
        EXPECT_EQ(TextOf("Online Maps Window/Title/Label"), "Online maps");
        EXPECT_TRUE(IsShown("No Maps"));
    });

    // Compares the complete set of permissions, so a single extra right for the group or for
    // others fails the test.
    EXPECT_EQ(std::filesystem::status(visitor.Path("device-id")).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    visitor.Play([&](Journey&) {
        // The next launch must get the same account as before the failed log-in. The check against
        // an empty text is needed because two missing ids would also match.
        EXPECT_THAT(Local().BasicInfo.PlayFabId, testing::AllOf(testing::Ne(""), visitor.Read("first-id")));
    });
}

TEST_F(Accounts, APassportIsMadeChangedCarriedToAnotherDeviceAndGivenUp) {
    maker.Play([](Journey& game) {
        // The refused name is repeated on the last line of the message, and the same device can
        // register right afterwards under another name.
        SignUp(game, "shit99");
        EXPECT_THAT(TextOf("Pop-up/Message"), testing::EndsWith("\nshit99"));
        Answer(game, "Mind your language");
        SignUp(game, "MapMaker");
        EXPECT_FALSE(IsShown("Account Window"));
        EXPECT_EQ(TextOf("Account Name"), "MapMaker");
        game.Screenshot("menu-logged-in");

        AccountManager::AddLikedMap(ItemWithId("some-map"));
        Press(game, "Account Info");
        EXPECT_EQ(TextOf("Published/Caption"), "Maps published: 0");
        EXPECT_EQ(TextOf("Playtime/Caption"), "Played for: 0.0 hours");
        EXPECT_EQ(Scene::Find("Sticker")->GetComponent<Image>()->CurrentSprite()->AssetName(), "sticker-bronze");
        game.Screenshot("window-passport");

        Press(game, "Change Picture");
        game.Screenshot("window-profile-pictures");
        Press(game, "Animals");
        Press(game, "Pictures/Picture");
        // The portrait in the passport must change as soon as a picture is pressed. Comparing the
        // beginning of the name leaves open which animal comes first.
        const auto shown = Scene::Find("Holder/Portrait")->GetComponent<Image>()->CurrentSprite();
        EXPECT_THAT(shown->AssetName(), testing::StartsWith("animal"));
        EXPECT_TRUE(IsShown("Passport Window"));
    });

    // One launch does nothing but log in. The following one must come up with the account already
    // there, without asking again.
    visitor.Play([](Journey& game) { LogIn(game, "MapMaker@example.org"); });
    visitor.Play([](Journey& game) {
        // On the second device the name reads in lower case, although it was shown as "MapMaker"
        // after signing up.
        EXPECT_EQ(TextOf("Account Name"), "mapmaker");
        EXPECT_THAT(AccountManager::GetProfilePicture()->AssetName(), testing::StartsWith("animal"));
        Press(game, "Account/Profile");
        Press(game, "Log Out");
        EXPECT_FALSE(IsShown("Passport Window"));
        EXPECT_TRUE(IsShown("Account/Join"));

        game.ExpectError(BACKEND_ERROR);
        OpenBrowser(game);
        Answer(game, "Account not found");
        // Logging out does not leave the device offline: it goes on with an account that has no
        // name and the unchosen picture.
        EXPECT_TRUE(ConnectionManager::IsConnected());
        EXPECT_EQ(AccountManager::GetName(), "");
        EXPECT_EQ(StoredPicture(game), 25);
    });
}

TEST_F(Accounts, TheDiceStoresAPictureOfTheChooserAndClosesIt) {
    visitor.Play([](Journey& game) {
        SignUp(game, "Visitor");
        Press(game, "Account Info");
        Press(game, "Change Picture");
        // Counted while the chooser is open, because the dice closes it. With 30 options on show
        // the bound would be 31, so the ids 0 to 30 pass.
        const int pictures = static_cast<int>(Scene::FindComponents<ProfileImageOption>().size()) + 1;

        // Made after signing up, so the calls it records start with the press of the dice.
        Interceptor backend;
        Press(game, "Random");
        // A single element means exactly one write, and it must carry the key of the picture.
        EXPECT_THAT(backend.Calls("/Client/UpdateUserData"),
                    ElementsAre(HasSubstr(PlayFabAuthentication::PROFILE_IMAGE_KEY)));
        EXPECT_FALSE(IsShown("Picture Window"));
        EXPECT_TRUE(IsShown("Passport Window"));
        const int stored = StoredPicture(game);
        EXPECT_GE(stored, 0);
        EXPECT_LT(stored, pictures);
    });
}

TEST_F(Accounts, RegistrationAndRecoveryTellWhyTheyWereRefused) {
    maker.Play([](Journey& game) { SignUp(game, "MapMaker"); });
    visitor.Play([](Journey& game) {
        game.ExpectError(BACKEND_ERROR);
        SignUp(game, "MapMaker");
        // The maker has taken this name, and the refusal speaks of the address that goes with it.
        Answer(game, "Address in use");
        Fill(game, "Recovery Email", "nobody@example.org");
        Press(game, "Recover");
        Answer(game, "Account not found");
        // Neither refusal may cost the connection, since the registration that follows still needs
        // it.
        EXPECT_TRUE(ConnectionManager::IsConnected());
        SignUp(game, "Visitor");
        EXPECT_EQ(TextOf("Account Name"), "Visitor");
    });
}

TEST_F(Accounts, ABackendThatRefusesEveryLoginIsAskedOnlyAFewTimes) {
    // An ordinary first launch, so the refusals below meet a device that has already been in
    // contact with the server.
    visitor.Play([](Journey&) {});
    // The interceptor has to be in place before the game logs in during start-up, so this test
    // waits for the loading itself.
    visitor.Launch([](Journey& game) {
        Interceptor backend;
        backend.Refuse("/Client/LoginWithCustomID", 1002);
        game.ExpectError(BACKEND_ERROR);
        game.WaitUntilLoaded();
        // Lets further attempts run out before counting. A game that kept asking would go beyond
        // the four.
        Settle(game);
        EXPECT_THAT(backend.Calls("/Client/LoginWithCustomID"), SizeIs(4));
        EXPECT_FALSE(ConnectionManager::IsConnected());
    });
}

TEST_F(Accounts, ABackendThatTricklesItsRepliesHoldsTheStartUpOnlyAsLongAsTheGameWaitsForEach) {
    // Shortens the wait for a reply and must be set before the launch, because the log-in is part
    // of the start-up.
    visitor.Set("VELMORA_WAIT_SECONDS", "1");
    visitor.Launch([](Journey& game) {
        Interceptor backend;
        backend.Trickle("/Client/LoginWithCustomID");
        game.ExpectError(BACKEND_ERROR);
        // A steady clock cannot be set back or forward while the game starts, so the measured span
        // holds.
        const auto began = std::chrono::steady_clock::now();
        game.WaitUntilLoaded();
        const auto took = std::chrono::steady_clock::now() - began;
        // Two logins of a second each, and the boot, which takes some seconds under the sanitizers. The trickle would
        // keep each login going for half a minute.
        EXPECT_LT(took, std::chrono::seconds(15))
            << std::chrono::duration_cast<std::chrono::milliseconds>(took).count() << " ms";
        // A log-in that gets no complete reply is tried twice here, against four times for one
        // refused outright.
        EXPECT_THAT(backend.Calls("/Client/LoginWithCustomID"), SizeIs(2));
        EXPECT_FALSE(ConnectionManager::IsConnected());
    });
}

TEST_F(Accounts, TheBrowserReconnectsWithoutReadingTheListsAgain) {
    visitor.Play([](Journey& game) {
        Interceptor backend;
        // Answers with a web page and an error status, as a gateway in front of the backend might,
        // so the reply cannot be read as the expected data.
        backend.Script("/Catalog/SearchItems", "<html>Bad gateway</html>", 502);
        game.ExpectError("error ConnectionError");
        OpenBrowser(game);
        Answer(game, "Unknown error");
        // The window still opens after the error, but with the maps stored on the device.
        EXPECT_EQ(TextOf("Online Maps Window/Title/Label"), "Offline: stored maps");
        Press(game, "Online Maps Window/Close");

        backend.Restore("/Catalog/SearchItems");
        // The favourite is added in memory under an id made up for the test. If reconnecting read
        // the lists anew, the entry would be overwritten and the last check would fail.
        AccountManager::AddFavouriteMap(ItemWithId("unsaved"));
        OpenBrowser(game);
        EXPECT_EQ(TextOf("Online Maps Window/Title/Label"), "Online maps");
        EXPECT_TRUE(IsShown("No Maps"));
        EXPECT_TRUE(AccountManager::IsFavouriteMap("unsaved"));
    });
}

// Covers how an error turns into a text for the player, and that a pile of errors does not become
// a pile of pop-ups.
TEST(BackendErrors, BecomeATextEachAndOnePopUpAtATime) {
    Play([](Journey& game) {
        using Code = PlayFabErrorCode;
        const PlayFabError::Details details = {{"Email", {"Too short."}}, {"Name", {"Too long."}}};
        // The message is put directly before the text for its code: "Gone." and "Account was not
        // found" make the first case. Details take the place of the message, one line each, as in
        // the second. A code without a text of its own ends in "Unknown error", and in the fourth
        // case the message is left out.
        const std::vector<std::pair<std::optional<PlayFabError>, std::string>> cases = {
            {PlayFabError{401, Code::AccountNotFound, "", "Gone."}, "Gone.Account was not found"},
            {PlayFabError{400, Code::InvalidParams, "", "Bad.", details}, "Too short.\nToo long.\nInvalid params"},
            {PlayFabError{400, Code::AccountBanned, "", "Banned."}, "Banned.Unknown error"},
            {PlayFabError{500, Code::InvalidPassword, "", "Oops."}, "Password not valid"},
            {std::nullopt, ""}};
        Tracked listener;
        std::string shown;
        PlayFabAPICalls::OnError.Subscribe(&listener, [&](const std::string& text) { shown = text; });
        game.ExpectError(BACKEND_ERROR);
        for (const auto& [error, text] : cases) {
            // The last case has no error and must still report an empty text, since otherwise the
            // text of the case before would remain in place.
            PlayFabAPICalls::CatchError(error);
            EXPECT_EQ(shown, text);
        }
        Settle(game);
        // Several errors were raised without an answer in between, and the pop-up on show is that
        // of the first.
        Answer(game, "Account not found");

        // One that goes with its scene, unanswered, must not keep the next away.
        PlayFabAPICalls::CatchError(cases[2].first);
        Settle(game);
        // Loading the menu anew destroys the open pop-up without an answer. The error raised
        // afterwards must get a pop-up of its own.
        LoadAssistant::LoadSceneByType(ESceneType::MainMenu, true);
        game.WaitUntilLoaded();
        PlayFabAPICalls::CatchError(cases[3].first);
        Settle(game);
        Answer(game, "Check the password");
    });
}

/// Lets two running games wait for each other.
class Meeting {
public:
    // The news is the name of an empty file, and its existence is the message. It stays there, so
    // a game that starts to wait late finds it at once.
    void Announce(const std::string& news) const { _folder.Write(news, ""); }

    // Looks every 10 milliseconds and throws after two minutes, so if one game fails before its
    // announcement the other ends with an error that names the missing news.
    void Await(const std::string& news) const {
        const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(2);
        while (!std::filesystem::exists(_folder.Path() / news)) {
            if (std::chrono::steady_clock::now() > end) throw std::runtime_error("Never heard " + news);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

private:
    // Belongs to the meeting and has to outlive both games, which is why the test creates the
    // meeting before it starts them.
    TemporaryFolder _folder;
};

void OpenCreatorOf(Journey& game, std::string_view title) {
    OpenBrowser(game);
    PressOnTile(game, title, "Creator");
}

// Two games run side by side and take turns through the meeting, so the order of the follows is
// fixed although their speed is not. At the end the maker follows the visitor and the visitor
// follows nobody.
TEST_F(Accounts, TwoRunningPlayersFollowEachOtherAndOneStops) {
    PublishMaps(2);
    visitor.Play([](Journey& game) {
        SignUp(game, "Visitor");
        BuildMap(game, "Guest map");
        Upload(game);
    });

    const Meeting meeting;
    const auto makersGame = [&](Journey& game) {
        // Announced before the profile is opened, so the visitor's follow reaches a maker who is
        // already playing.
        meeting.Announce("maker is in");
        OpenCreatorOf(game, "Guest map");
        meeting.Await("visitor follows");
        Press(game, "Follow");
        meeting.Announce("maker follows");
    };
    const auto visitorsGame = [&](Journey& game) {
        OpenCreatorOf(game, "Map 1");
        // Waiting for the maker must come before following. Each wait is answered by an
        // announcement that the other side makes without needing this side's next step, so the two
        // cannot block each other.
        meeting.Await("maker is in");
        Press(game, "Follow");
        EXPECT_EQ(TextOf("Follow/Label"), "Unfollow");
        EXPECT_EQ(TextOf("Followers/Value"), "1");
        game.Screenshot("window-profile");
        meeting.Announce("visitor follows");
        // The visitor stops following only after the maker has followed, so the removal is tested
        // while the opposite follow exists and must leave that one alone.
        meeting.Await("maker follows");
        Press(game, "Follow");
        EXPECT_EQ(TextOf("Follow/Label"), "Follow");
    };
    maker.PlayBeside(makersGame, visitor, visitorsGame);

    // A fresh launch shows what was stored: the visitor keeps one follower, while the maker's
    // profile counts none, one followed player and two maps.
    visitor.Play([](Journey& game) {
        EXPECT_THAT(Local().Followers, SizeIs(1));
        EXPECT_THAT(Local().FollowingPlayFabId, IsEmpty());
        OpenCreatorOf(game, "Map 1");
        EXPECT_EQ(TextOf("Followers/Value"), "0");
        EXPECT_EQ(TextOf("Following/Value"), "1");
        EXPECT_EQ(TextOf("Published/Value"), "2");
    });
    // A third installation on the same server holds nothing of the maker's, so all it shows after
    // logging in comes from the backend.
    Installation newDevice;
    newDevice.Use(server);
    newDevice.Play([](Journey& game) {
        LogIn(game, "mapmaker");
        EXPECT_THAT(Local().Followers, IsEmpty());
        OpenBrowser(game);
        Pick(game, "Display", "Following");
        EXPECT_THAT(TextsOf("Map Name"), ElementsAre("Guest map"));
        Pick(game, "Display", "My maps");
        // The maker's own maps are listed with Map 2 ahead of Map 1.
        EXPECT_THAT(TextsOf("Map Name"), ElementsAre("Map 2", "Map 1"));
        PressOnTile(game, "Map 1", "Creator");
        // The creator here is the player, and nobody can follow themselves, so the button is
        // missing.
        EXPECT_FALSE(IsShown("Follow"));
    });
}

TEST_F(Accounts, AFollowShowsOnlyOnceItIsWrittenAndNeedsNoRegistration) {
    PublishMaps(1);
    visitor.Play([](Journey& game) {
        Interceptor backend;
        OpenCreatorOf(game, "Map 1");
        game.ExpectError(BACKEND_ERROR);
        // Following needs all three calls. Each is refused in turn and restored before the next,
        // so one missing step at a time must be enough to keep the label at "Follow".
        for (const char* call : {"/Client/GetFriendsList", "/Client/AddFriend", "/Client/SetFriendTags"}) {
            SCOPED_TRACE(call);
            backend.Refuse(call, 1089);
            Press(game, "Follow");
            Answer(game, "Unknown error");
            EXPECT_EQ(TextOf("Follow/Label"), "Follow");
            backend.Restore(call);
        }
        // With nothing refused the same press must succeed, whatever the three broken attempts
        // have left at the backend.
        Press(game, "Follow");
        EXPECT_EQ(TextOf("Follow/Label"), "Unfollow");
        // The record is there now, so asking for it again makes none.
        ASSERT_THAT(Local().FollowingPlayFabId, SizeIs(1));
        // Answers false because no new record was made, which is not the same as a failure.
        EXPECT_FALSE(Finish(game, PlayFabAuthentication::FollowPlayer(Local().FollowingPlayFabId.front())));
    });
    // The maker learns of the follower on the next launch, although the visitor never signed up.
    maker.Play([](Journey&) { EXPECT_THAT(Local().Followers, SizeIs(1)); });

    // The button now starts at "Unfollow", so the same press removes the follow. The friends list
    // is then asked of the backend itself, since a changed label alone would not prove the
    // removal.
    visitor.Play([](Journey& game) {
        OpenCreatorOf(game, "Map 1");
        Press(game, "Follow");
        EXPECT_THAT(Finish(game, PlayFabClient::GetFriendsList()).value.value(), IsEmpty());
    });
    maker.Play([](Journey&) { EXPECT_THAT(Local().Followers, IsEmpty()); });
}

}  // namespace
}  // namespace velmora
