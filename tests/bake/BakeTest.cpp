/*
 * Bakes plain files and drives the bake and its cache directly, to check what a further run
 * rewrites, keeps, reports or removes. Several tests bake once, disturb sources, outputs or file
 * times, and bake again. Contents and time stamps then reveal whether something was made anew.
 */
#include <atomic>
#include <future>
#include <thread>

#include "bake/BakeFixture.h"

namespace velmora::bake {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using namespace testing;

using Baking = BakeFixture;

TEST_F(Baking, CopiesPlainFilesAndFontsAndPrefixesTheKeysOfAFurtherFolder) {
    Put("text/a b.txt", "game");
    WriteFile(_folders.sources.back() / "scenes/a.json", "{}");
    BakeCleanly();
    EXPECT_EQ(ReadFile(OutputPath("text/a b.txt")), "game");
    EXPECT_EQ(ReadFile(OutputPath("tests/scenes/a.json")), "{}");
    EXPECT_TRUE(fs::exists(OutputPath("fonts/Quicksand-Bold.ttf")));
}

TEST_F(Baking, TouchesOnlyWhatChangedOrWentMissingAndRemovesOnlyItsOwnStaleFiles) {
    for (const auto* key : {"left alone.txt", "edited.txt", "lost.txt", "gone.txt"}) Put(key, "old");
    BakeCleanly();
    // An hour back, so that a rewrite with the same text would still show as a newer time.
    const auto longAgo = fs::last_write_time(OutputPath("left alone.txt")) - 1h;
    fs::last_write_time(OutputPath("left alone.txt"), longAgo);
    Put("edited.txt", "new");
    fs::remove(OutputPath("lost.txt"));
    fs::remove(SourcePath("gone.txt"));
    WriteFile(OutputPath("foreign.txt"), "");

    BakeCleanly();
    EXPECT_EQ(fs::last_write_time(OutputPath("left alone.txt")), longAgo);
    EXPECT_EQ(ReadFile(OutputPath("edited.txt")), "new");
    EXPECT_EQ(ReadFile(OutputPath("lost.txt")), "old");
    EXPECT_FALSE(fs::exists(OutputPath("gone.txt")));
    EXPECT_TRUE(fs::exists(OutputPath("foreign.txt")));
}

TEST_F(Baking, ReportsEveryFaultWithItsFileAndKeepsTheLastGoodOutput) {
    Put("a.json", "[]");
    BakeCleanly();
    Put("a.json", "[\n1,\n]");
    Put("fonts/Quicksand-Bold.ttf", "");
    EXPECT_THAT(BakeEverything(_folders),
                ElementsAre(AllOf(StartsWith(SourcePath("a.json")), HasSubstr("line 3")),
                            AllOf(StartsWith(SourcePath("fonts")), HasSubstr("another source"))));
    EXPECT_EQ(ReadFile(OutputPath("a.json")), "[]");
}

TEST_F(Baking, ThatWasInterruptedIsNotMistakenForTheOneBefore) {
    Put("a.txt", "old");
    BakeCleanly();
    // Emits without calling Finish, as an interrupted bake would: the output already holds the new
    // text although the source has not changed.
    Bake(_folders).Emit("a.txt", "new");
    BakeCleanly();
    EXPECT_EQ(ReadFile(OutputPath("a.txt")), "old");
}

TEST_F(Baking, MakesAResultOnceForBakesThatWantItTogether) {
    std::atomic<int> made = 0;
    const auto bakeInto = [&](const char* output) {
        // The two bakes differ in their output folders but share the cache. The sleep keeps one at
        // work long enough for the other to ask for the same digest.
        Bake({_folders.sources, _root / output, _folders.cache}).Emit("slow", Digest{"slow 1"}, [&] {
            std::this_thread::sleep_for(50ms);
            return std::to_string(++made);
        });
        return ReadFile(_root / output / "slow");
    };
    auto other = std::async(std::launch::async, bakeInto, "debug");
    EXPECT_EQ(bakeInto("release"), "1");
    EXPECT_EQ(other.get(), "1");
}

TEST_F(Baking, ForgetsOnlyResultsThatNobodyHasWantedForLong) {
    const Cache cache(_folders.cache);
    const auto get = [&](const char* input, const char* fresh) { return cache.Get({input}, [=] { return fresh; }); };
    get("wanted", "old");
    get("unwanted", "old");
    WriteFile(_folders.cache / "foreign.txt", "");
    // Everything becomes 40 days older, the foreign file too. The request after this loop makes
    // one entry recent again, so pruning spares it and it still answers with the stored text.
    for (const auto& entry : fs::recursive_directory_iterator(_folders.cache)) {
        fs::last_write_time(entry, entry.last_write_time() - std::chrono::days(40));
    }
    get("wanted", "new");

    cache.Prune();
    EXPECT_EQ(get("wanted", "new"), "old");
    EXPECT_EQ(get("unwanted", "new"), "new");
    EXPECT_TRUE(fs::exists(_folders.cache / "foreign.txt"));
}

}  // namespace
}  // namespace velmora::bake
