/*
 * Checks what the engine asks of the system: preferences on disk, links, the clipboard, local time
 * and random bytes. The link and clipboard tests run on the engine's fixture, the others without
 * it. The calendar test changes the time zone of the whole process, so it unsets TZ again before
 * its last checks.
 */
#include <cstdlib>
#include <ctime>

#include <SDL.h>

#include "engine/platform/Calendar.h"
#include "engine/platform/Links.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/SecureRandom.h"
#include "engine/platform/SystemClipboard.h"
#include "support/EngineTest.h"

namespace velmora {
namespace {

using namespace std::chrono_literals;
using SystemServices = EngineTest;

TEST(Preferences, AreOnDiskAsSoonAsTheyChangeAndSurviveADamagedFile) {
    const TemporaryFolder folder;
    folder.Write("first.json", "{\"Count\": ");
    {
        // The accessors are static and answer for the object that is alive, so this one's scope
        // ends before the second is built.
        const Preferences preferences(folder.Path() / "first.json");
        EXPECT_EQ(Preferences::Integer("Count"), 0);
        Preferences::SetInteger("Count", -3);
        Preferences::SetText("Date", "é\n");
        // Copied while the object still lives, so the values must come from the setters and not
        // from its destructor.
        folder.Write("copy.json", folder.Read("first.json"));
    }
    const Preferences preferences(folder.Path() / "copy.json");
    EXPECT_EQ(Preferences::Integer("Count"), -3);
    EXPECT_EQ(Preferences::Text("Date"), "é\n");
    EXPECT_EQ(Preferences::Text("Count"), "");
}

TEST_F(SystemServices, OnlyWebAndStoreLinksReachTheOpener) {
    for (const char* link : {"file:///bin/sh", "/bin/sh", "--help", "", "https://example.org/a b"}) {
        EXPECT_FALSE(Links::Open(link)) << link;
    }
    // The $(b) has to arrive as it is, with no shell expanding it on the way.
    EXPECT_TRUE(Links::Open("https://example.org/?a=$(b)"));
    EXPECT_TRUE(Links::Open("market://details?id=a"));
    EXPECT_THAT(OpenedLinks(), testing::ElementsAre("https://example.org/?a=$(b)", "market://details?id=a"));
}

TEST_F(SystemServices, TheClipboardGivesBackWhatWasCopied) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0);
    SetSystemClipboardText("Café");
    EXPECT_EQ(SystemClipboardText(), "Café");
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST(Calendar, DatesAndTextsFollowTheTimeZone) {
    const DateTime moment = std::chrono::sys_days(2024y / 8 / 16) + 1h + 5s;
    // POSIX counts offsets west of UTC as positive: 01:00:05 on the 16th less 3:30 is 21:30:05 on
    // the 15th, a day that starts at 03:30 UTC.
    setenv("TZ", "WEST+03:30", 1);
    tzset();
    const std::string text = ToLocalText(moment);
    EXPECT_EQ(text, "2024-08-15 21:30:05");
    EXPECT_TRUE(FromLocalText(text) == moment);
    EXPECT_TRUE(LocalDateOf(moment) == 2024y / 8 / 15);
    EXPECT_EQ(ToIsoText(StartOfLocalDay(moment)), "2024-08-15T03:30:00Z");

    unsetenv("TZ");
    tzset();
    for (const char* bad : {"", "yesterday", "2024-13-15 21:30:05", "2024-08-15 21:30:05x"}) {
        EXPECT_FALSE(FromLocalText(bad)) << bad;
    }
}

TEST(SecureRandom, DiffersEveryTime) {
    EXPECT_EQ(SecureRandomBytes(16).size(), 16u);
    EXPECT_NE(SecureRandomBytes(16), SecureRandomBytes(16));
}

}  // namespace
}  // namespace velmora
