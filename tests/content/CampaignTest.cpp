/*
 * Walks each era's maps in order and checks that what a map asks for can already have been found
 * elsewhere. A running Reach holds what the era's earlier maps offer, and each kind of unlock
 * requirement is held against a different count of it.
 */
#include "harness/Journey.h"
#include "play/campaign/CampaignDatabase.h"
#include "play/objectives/Objective.h"

namespace velmora {
namespace {

struct Reach {
    /// What a player finds by completing the maps, hidden secrets left alone.
    int needed = 0;
    int secrets = 0;
    /// Everything, hidden secrets too.
    int all = 0;

    // One hint can raise several counts: a secret that is not hidden adds to all three, while a
    // hidden one is left out of needed.
    void Add(const CampaignLevelData& level) {
        for (const Term& hint : level.MapFile->ObjectiveHints) {
            ++all;
            if (InternalObjective::IsSecretHint(hint)) ++secrets;
            if (!InternalObjective::IsHiddenHint(hint)) ++needed;
        }
    }
};

// An era's first map may open the era. Every later map asks for finds, and no more than the maps before it hold.
TEST(Campaign, AsksForFindsBeforeEveryLaterMapThatTheMapsBeforeItHold) {
    Play([](Journey&) {
        const auto reachOf = [](const CampaignEraData& era) {
            Reach reach;
            for (const auto& [index, level] : era.Objects) reach.Add(*level);
            return reach.all;
        };
        int everything = 0;
        for (const auto& [era, data] : CampaignDatabase::Instance()->Objects) everything += reachOf(*data);
        for (const auto& [era, data] : CampaignDatabase::Instance()->Objects) {
            // Maps that ask for a total may draw on other eras in full. With 30 objectives in all,
            // 10 of them in this era and 4 before this map, it may ask for up to 24.
            const int elsewhere = everything - reachOf(*data);
            Reach before;
            for (const auto& [index, level] : data->Objects) {
                SCOPED_TRACE(fmt::format("{}-{}", EnumName(era), index));
                const int asked = level->ObjectivesNeededToUnlock;
                using enum EUnlockRequirement;
                switch (level->UnlockRequirement) {
                    case AlwaysUnlocked: EXPECT_EQ(index, 0) << "is given away"; break;
                    case EraObjectives:
                        EXPECT_GT(index, 0);
                        EXPECT_GT(asked, 0);
                        EXPECT_LE(asked, before.needed);
                        break;
                    case SecretObjective:
                        EXPECT_GT(asked, 0);
                        EXPECT_LE(asked, before.secrets);
                        break;
                    case TotalObjectives:
                        EXPECT_GT(asked, 0);
                        EXPECT_LE(asked, elsewhere + before.all);
                        break;
                    default: ADD_FAILURE() << "can never be played";
                }
                // Added only after the checks, so a map cannot count its own objectives towards
                // unlocking itself.
                before.Add(*level);
            }
        }
    });
}

}  // namespace
}  // namespace velmora
