/*
 * Breaks the network connections of an upload and of a download, one at a time and in five ways,
 * and checks what is left behind. BreakEachConnection tells the FaultyLine which connection is to
 * fail, starts the transfer, steps the game until the fault has struck, and hands over to the
 * test's own check once the game has settled. The line must exist before a transfer starts, and
 * each check has to leave the game ready for the next round.
 */
#include "engine/net/Http.h"
#include "map/files/MapSerializer.h"
#include "online/OnlineTest.h"
#include "online/accounts/AccountManager.h"
#include "online/maps/PlayFabUGC.h"
#include "online/maps/StoredMaps.h"
#include "robustness/Chance.h"
#include "robustness/FaultyLine.h"
#include "robustness/Furnishing.h"

namespace velmora {
namespace {

using testing::IsEmpty;

/// Far more than a frame takes under the sanitizers, and far less than any wait for the network.
constexpr std::chrono::milliseconds LONGEST_FRAME(1000);
// Bounds the wait for a fault. If a transfer makes fewer connections than the test claims, the
// fault does not come, and this ends the wait.
constexpr int FRAMES_TO_FAIL = 3000;

class BadNetwork : public OnlineTest {
protected:
    /// Starts the transfer once for each way in which each of its connections can fail, and sees that no frame waits
    /// for the line meanwhile. Every round cuts elsewhere.
    static void BreakEachConnection(Journey& game, FaultyLine& line, int connections,
                                    const std::function<void()>& start, const std::function<void()>& check) {
        using enum ELineFault;
        TolerateErrors({BACKEND_ERROR, "An error occurred while downloading the map"});
        std::chrono::steady_clock::duration slowest{};
        ForEachSeed([&](int seed) {
            Chance chance(seed);
            for (const ELineFault fault : {Refuse, Stall, CutRequest, CutReply, Die}) {
                // The number of connections that go well before the fault. An upload with 5
                // connections gives 5 faults times 5 places, or 25 rounds for each seed.
                for (int sound = 0; sound < connections; ++sound) {
                    // The first seed cuts in the middle, and the others at a random share of the
                    // way.
                    const float cut = seed == 1 ? 0.5f : chance.Between(0, 1);
                    SCOPED_TRACE(
                        fmt::format("Fault {} after {} connections, cut at {}", static_cast<int>(fault), sound, cut));
                    line.FailAfter(sound, fault, cut);
                    std::chrono::steady_clock::duration longest{};
                    // Times the game's step alone, so that waits in the test itself do not count.
                    const auto step = [&] {
                        const auto began = std::chrono::steady_clock::now();
                        game.Step();
                        longest = std::max(longest, std::chrono::steady_clock::now() - began);
                    };
                    start();
                    for (int frame = 0; !line.HasFailed(); ++frame) {
                        ASSERT_LT(frame, FRAMES_TO_FAIL) << "The transfer ended before the fault";
                        step();
                    }
                    // A stalled line gives no error, so the request must still be pending ten
                    // frames later. The refusal set afterwards replaces the stall, or settling
                    // would have to wait on a silent line.
                    if (fault == Stall) {
                        for (int frame = 0; frame < 10; ++frame) step();
                        EXPECT_TRUE(Http::HasPending()) << "A frame waited for the reply";
                        line.FailAfter(0, Refuse);
                    }
                    // The frames after the fault are timed as well, since handling the failure
                    // must not hold up the game either.
                    for (int frame = 0; frame < 30; ++frame) step();
                    EXPECT_LT(longest, LONGEST_FRAME);
                    slowest = std::max(slowest, longest);
                    // The check looks at the final outcome, so whatever the failure set going has
                    // to finish first.
                    Settle(game);
                    check();
                    game.WaitUntilLoaded();
                    while (IsShown("Pop-up Button")) Press(game, "Pop-up Button");
                }
            }
            fmt::print(stderr, "Faults of seed {} were got over\n", seed);
        });
        fmt::print(stderr, "The longest frame took {} ms\n",
                   std::chrono::duration_cast<std::chrono::milliseconds>(slowest).count());
        // The line works again from here on, which the upload at the end of the first test depends
        // on.
        line.Mend();
    }
};

TEST_F(BadNetwork, MarksNoMapAsPublishedAndTellsTheAuthor) {
    maker.Play([&](Journey& game) {
        SignUp(game, "MapMaker");
        BuildMap(game, "Harbour");
        MapSerializer::Instance()->SerializeMap(false, false);
        const std::string saved = maker.Read("SavedCreations/Harbour.arctct");
        FaultyLine line;
        // Stays empty until the callback has run. The exchange below empties it again each round,
        // so a callback that did not come differs from one that reported failure.
        std::optional<bool> outcome;
        const auto upload = [&] { PlayFabUGC::UploadMap("Harbour", false, false, [&](bool sent) { outcome = sent; }); };
        BreakEachConnection(game, line, 5, upload, [&] {
            EXPECT_EQ(std::exchange(outcome, std::nullopt), false);
            EXPECT_TRUE(IsShown("Pop-up Button"));
            EXPECT_THAT(AccountManager::GetPublishedMapIdsUnsafe(), IsEmpty());
            // Neither the map that is open nor its file may have been changed by the failed
            // upload.
            EXPECT_EQ(MapSerializer::MapText(), saved);
            EXPECT_EQ(maker.Read("SavedCreations/Harbour.arctct"), saved);
        });
        // After all the failures the same map can still be published over a working line.
        EXPECT_TRUE(Upload(game));
    });
}

TEST_F(BadNetwork, StoresAMapWhollyOrNotAtAll) {
    PublishMaps(1);
    const std::string id = PublishedIds().at(0);
    visitor.Play([&](Journey& game) {
        Settle(game);
        FaultyLine line;
        // The map's full text is fetched before any fault is set, as the measure for what the
        // broken downloads leave behind.
        const std::string whole =
            Finish(game, PlayFabUGC::Instance()->DownloadMapFromURL(FetchItem(game, id).Contents.at(0).Url)).value();
        const auto download = [&] { ASSERT_TRUE(PlayFabUGC::DownloadMap(id, false)); };
        BreakEachConnection(game, line, 4, download, [&] {
            // Two outcomes are allowed: the map is not listed and nothing of it is on the disk, or
            // it is listed and complete.
            if (!PlayFabUGC::Instance()->PartOfMapDownloads(id)) {
                EXPECT_FALSE(std::filesystem::exists(StoredMaps::GetDownloadedMapForId(id)));
                return;
            }
            EXPECT_EQ(visitor.Read(StoredMaps::GetDownloadedMapFilePathForId(id)), whole);
            EXPECT_EQ(StoredMaps::ReadInfo(id).value().title, "Map 1");
            // Removes the map so that the next round has to download it again.
            PlayFabUGC::Instance()->DeleteStoredMap(id);
        });
    });
}

}  // namespace
}  // namespace velmora
