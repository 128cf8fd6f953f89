/*
 * Checks how progress is stored as text, counted, and turned into unlocked levels and
 * achievements. A record's text holds the era, the total of finds, the secret finds and the active
 * map, parted by bars, then two lists closed by @: what was ever found, and what was found in the
 * current run. In a list each map's number is followed by its finds, with -1 for a completed map.
 * Tests that need stored progress write it in one run of an Installation and look at it in the
 * next.
 */
#include "core/storage/SaveData.h"
#include "map/files/CurrentMapData.h"
#include "map/files/MapSerializer.h"
#include "online/accounts/AccountManager.h"
#include "play/Campaign.h"
#include "play/achievements/AchievementDatabase.h"
#include "play/campaign/CampaignDatabase.h"

namespace velmora {
namespace {

using testing::ElementsAre;

// A text that cannot be read fails the calling test but does not stop it, and the record is
// returned all the same.
EraData Read(std::string_view text) {
    EraData record;
    EXPECT_TRUE(record.Deserialize(text));
    return record;
}

AchievementItem& Achievement(int id) {
    return *AchievementDatabase::Instance()->GetObjectByID(id);
}

TEST(EraText, IsReadAndWrittenAgain) {
    // The later cases are repaired on reading. Text after the last @ is dropped, a missing second
    // list is filled from the first, an unreadable number becomes -1, and two entries for map 0
    // are merged, so that finds 1, 2 and 2, 3 become 1, 2, 3.
    const std::pair<const char*, const char*> cases[] = {
        {"3|0|0|0|@@", "3|0|0|0|@@"},
        {"2|4|1|1|0{0{2{1{-1|1{3|@0{0{2{1{-1|1{3|@", "2|4|1|1|0{0{2{1{-1|1{3|@0{0{2{1{-1|1{3|@"},
        {"2|2|0|1|1{3{-1|0{2|@1{3|@rest", "2|2|0|1|1{3{-1|0{2|@1{3|@"},
        {"2|1|0|0|0{4{-1|", "2|1|0|0|0{4{-1|@0{4{-1|@"},
        {"1|x|0|0|5{x|@@", "1|-1|0|0|5{-1|@@"},
        {"1|3|0|0|0{1{2|0{2{3|@@", "1|3|0|0|0{1{2{3|@@"}};
    for (const auto& [stored, written] : cases) EXPECT_EQ(Read(stored).Serialize(), written);
    // Too few fields, or an era that is no number or out of range (300 and 4 here), make the whole
    // record unreadable instead of repaired.
    for (const char* damaged : {"", "@", "1|2|3", "x|0|0|0|@@", "300|0|0|0|@@", "4|0|0|0|@@"}) {
        EXPECT_FALSE(EraData().Deserialize(damaged)) << damaged;
    }
}

TEST(EraText, ThatRepeatsAFindOrACompletionCountsItOnce) {
    // Find 4 and the completion mark -1 are each stored twice for map 0. Both count once, and the
    // record is written back without the repeats.
    const EraData record = Read("2|1|0|0|0{4{4{-1{-1|@0{4{4{-1|@");
    EXPECT_EQ(record.GetTotalAmountOfObjectivesFound(0), 1);
    EXPECT_EQ(record.TotalObjectivesFoundCurrently(), 1);
    EXPECT_EQ(record.CompletedMapCountProgress(), 1);
    EXPECT_EQ(record.Serialize(), "2|1|0|0|0{4{-1|@0{4{-1|@");
}

TEST(EraData, CountsAFindOnceAndAnnouncesItBeforehand) {
    EraData record = Read("2|0|0|2|@@");
    std::vector<int> totalsHeard;
    const Tracked listener;
    record.OnTotalAmountOfObjectivesFoundChanged.Subscribe(&listener, [&](int difference) {
        // The listener reads the total while it is being told of the change, and sees 0, so the
        // event comes before the total is raised.
        EXPECT_EQ(difference, 1);
        totalsHeard.push_back(record.TotalObjectivesFound());
    });
    record.AddFoundObjectiveToActiveMap(4, true);
    record.AddFoundObjectiveToActiveMap(4, true);
    record.MarkActiveMapAsComplete();
    // Clearing empties the current run but keeps the list of all finds. Finding 4 again therefore
    // enters it in the second list, without an event and without raising the total or the secret
    // finds.
    record.ClearGamePlayData();
    record.AddFoundObjectiveToActiveMap(4, true);
    EXPECT_THAT(totalsHeard, ElementsAre(0));
    EXPECT_EQ(record.Serialize(), "2|1|1|2|2{4{-1|@2{4|@");
}

TEST(EraData, WithoutAnActiveMapCountsOnlyOutsideTheCampaign) {
    // A new record has -1 as its active map. Outside the campaign a find still raises the total to
    // 1, while for Noir it is ignored, and neither record gains a list entry.
    for (const auto& [era, text] : {std::pair{EEra::None, "0|1|0|-1|@@"}, {EEra::Noir, "2|0|0|-1|@@"}}) {
        EraData record(era);
        record.AddFoundObjectiveToActiveMap(0, false);
        EXPECT_EQ(record.Serialize(), text);
    }
}

TEST(Progress, ThatIsDamagedLeavesTheOtherErasAndTheAchievements) {
    Installation machine;
    machine.Play([](Journey&) {
        SaveData::SetString(EEra::None, "x|1|1|1|@@");
        // This text lies under the key of SciFi but names era 2, which is Noir, so two records
        // claim Noir in the next run.
        SaveData::SetString(EEra::SciFi, "2|21|0|1|@@");
        SaveData::SetString(EEra::Noir, "2|5|0|0|@@");
    });
    machine.Play([](Journey&) {
        EXPECT_FALSE(ProgressData::Instance().GetEraData(EEra::SciFi));
        // The era inside the text decides where a record belongs. Of the two for Noir, the one
        // with 21 finds is in use, not the one with 5.
        EXPECT_EQ(ProgressData::Instance().GetEraData(EEra::Noir)->TotalObjectivesFound(), 21);
        EXPECT_TRUE(IsAchieved("TEN_FINDS"));
        EXPECT_TRUE(IsAchieved("UNLOCK_NOIR_2"));
        EXPECT_EQ(Achievement(9).ValueReached(), 2);
    });
}

TEST(Unlocking, LooksAtTheCountThatTheRuleNames) {
    Play([](Journey&) {
        for (const char* text : {"0|50|50|0|@@", "1|9|2|0|@@", "2|6|0|0|@@"}) {
            ProgressData::Instance().SetEraData(std::make_shared<EraData>(Read(text)));
        }
        using enum EUnlockRequirement;
        // SciFi has 9 finds of its own and 2 secret ones. The total is 9 + 6 = 15, since the 50
        // finds outside the campaign do not count towards it.
        for (const auto& [rule, count] : {std::pair{EraObjectives, 9}, {TotalObjectives, 15}, {SecretObjective, 2}}) {
            CampaignLevelData level;
            level.UnlockRequirement = rule;
            // One more than the count is asked for, and the last argument is added to the count: 9
            // + 0 misses 10, while 9 + 1 meets it.
            level.ObjectivesNeededToUnlock = count + 1;
            EXPECT_FALSE(level.IsLevelUnlocked(EEra::SciFi, 0));
            EXPECT_TRUE(level.IsLevelUnlocked(EEra::SciFi, 1));
            // Victorian has no record here, so even 100 extra finds unlock nothing under the two
            // rules that look at one era.
            EXPECT_EQ(level.IsLevelUnlocked(EEra::Victorian, 100), rule == TotalObjectives);
        }
        CampaignLevelData invalid;
        invalid.UnlockRequirement = Invalid;
        EXPECT_FALSE(invalid.IsLevelUnlocked(EEra::SciFi, 100));
    });
}

TEST(Achievements, CountOnlyFirstFindsInTheirOwnEras) {
    PlayCampaign([](Journey& game) {
        const auto values = [] {
            return std::vector{Achievement(0).ValueReached(), Achievement(1).ValueReached(),
                               Achievement(2).ValueReached(), Achievement(3).ValueReached()};
        };
        EXPECT_EQ(Achievement(0).ValueToReach(), 26);
        EXPECT_EQ(Achievement(1).ValueToReach(), 75);
        StartLevel(game, EEra::SciFi, 0);
        Find(game, {0, 6});
        EXPECT_THAT(values(), ElementsAre(1, 2, 2, 1));

        // Ends the run so that the same objectives can be found again. They stay in the list of
        // all finds, and no achievement moves.
        EraData::CurrentEraData()->ClearGamePlayData();
        StartLevel(game, EEra::SciFi, 0);
        Find(game, {0, 6});
        EXPECT_THAT(values(), ElementsAre(1, 2, 2, 1));

        StartLevel(game, EEra::Noir, 0);
        Find(game, {1, 6});
        EXPECT_THAT(values(), ElementsAre(1, 4, 4, 1));

        // A find in an online map raises achievement 2 from 4 to 5 and leaves the others as they
        // are, so that one also counts outside the campaign.
        LoadMapText(game, TestMapText(2), EGameState::OnlinePlayMode);
        Find(game, {0});
        EXPECT_THAT(values(), ElementsAre(1, 4, 5, 1));
    });
}

TEST(Achievements, RewardASaveInTheEditorThreeLikesAndAllTheOthers) {
    Installation machine;
    machine.Play([](Journey& game) {
        OpenEditor(game);
        CurrentMapData::SetMapName("Mine");
        SwitchTo(game, EGameState::ArchitectPlaymode);
        // Saving from test play earns nothing. The same call after the switch back to the editor
        // does.
        MapSerializer::Instance()->SerializeMap(false, false);
        EXPECT_FALSE(IsAchieved("FIRST_SAVE"));
        SwitchTo(game, EGameState::Architect);
        MapSerializer::Instance()->SerializeMap(false, false);
        EXPECT_TRUE(IsAchieved("FIRST_SAVE"));
        // The first character of each text, its era, also serves as its key. The totals make 29 +
        // 23 + 23 = 75, the value that achievement 1 asks for.
        for (const char* text : {"1|29|3|0|@@", "2|23|2|0|@@", "3|23|2|0|@@"})
            SaveData::SetString(std::string(1, text[0]), text);
    });
    machine.Play([](Journey&) {
        // The check runs before each like, so with 0, 1 and 2 likes the last achievement is still
        // missing, and the third like brings it.
        for (int likes = 0; likes < 3; ++likes) {
            EXPECT_FALSE(IsAchieved("ALL_ACHIEVEMENTS"));
            AccountManager::OnMapLiked.Raise();
        }
        EXPECT_TRUE(IsAchieved("ALL_ACHIEVEMENTS"));
    });
}

}  // namespace
}  // namespace velmora
