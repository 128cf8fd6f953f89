/*
 * Checks when the promotion interrupts play and how often it may come. The first test wins the
 * same level five times in a campaign and follows the move to the next map, and the second drives
 * an InterstitialCreator directly with made-up dates of its last showing.
 */
#include "engine/platform/Calendar.h"
#include "engine/platform/Preferences.h"
#include "map/files/CurrentMapData.h"
#include "play/Campaign.h"
#include "play/promotion/InterstitialCreator.h"

namespace velmora {
namespace {

TEST(Promotion, InterruptsOnlyTheFifthMoveToTheNextMap) {
    PlayCampaign([](Journey& game) {
        for (int win = 1; win <= 5; ++win) {
            SCOPED_TRACE(win);
            // Without clearing the run, the objectives found in the previous round would still
            // count as found.
            ProgressData::Instance().GetOrMakeEraData(EEra::Noir)->ClearGamePlayData();
            StartLevel(game, EEra::Noir, 0);
            FindAllListed(game);
            game.StepSeconds(2);
            Press(game, "Map Complete/Next Map");
            EXPECT_EQ(IsShown("Promotion"), win == 5);
            // On the fifth win the move is held back, so the index stays at 0 until the promotion
            // is closed below.
            EXPECT_EQ(CurrentMapData::CampaignMapIndex(), win == 5 ? 0 : 1);
        }
        game.Screenshot("window-promotion");
        game.player.Click("Game Two/Store");
        EXPECT_THAT(game.OpenedLinks(), testing::ElementsAre("market://details?id=org.example.moonmeadow"));
        Press(game, "Promotion/Close");
        game.WaitUntilLoaded();
        EXPECT_EQ(CurrentMapData::CampaignMapIndex(), 1);
        // A find in the new map shows that it can be played after the interruption.
        Find(game, {7});
    });
}

TEST(Promotion, ComesOnceADayAndThreeTimesInAll) {
    Play([](Journey& game) {
        // Without a screen to show, it closes again by itself.
        auto* creator = game.Make(R"({"InterstitialCreator": {"_waitTimeToShowInterstitial": 0}})")
                            ->GetComponent<InterstitialCreator>();
        // Overwrites the date before each attempt, so that the count of showings is all that
        // carries over. The answer is taken at once, because the creator soon closes again, and
        // the wait lets the next attempt start closed.
        const auto opensAfter = [&](std::string lastDate) {
            Preferences::SetText(std::string(InterstitialCreator::INTERSTITIAL_LAST_DATE), std::move(lastDate));
            creator->OpenInterstitial();
            const bool opened = creator->Open;
            game.StepUntil([&] { return !creator->Open; });
            return opened;
        };
        const auto hoursAgo = [](int hours) { return ToLocalText(CurrentDateTime() - std::chrono::hours(hours)); };
        // No date, 26 hours and an unreadable date each let it open, while 22 hours are too few.
        // Those are three showings, so even 100 hours do not bring a fourth.
        EXPECT_TRUE(opensAfter(""));
        EXPECT_FALSE(opensAfter(hoursAgo(22)));
        EXPECT_TRUE(opensAfter(hoursAgo(26)));
        EXPECT_TRUE(opensAfter("last Tuesday"));
        EXPECT_FALSE(opensAfter(hoursAgo(100)));
    });
}

}  // namespace
}  // namespace velmora
