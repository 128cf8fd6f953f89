/*
 * Plays the campaign's levels in three eras through the menus: picks a level, checks its
 * objectives, finds them and returns to the main menu. A pass must end where the next begins, at
 * the campaign button. Totals and achievements are checked once after the last level, since they
 * build up over the run.
 */
#include "harness/Maps.h"
#include "harness/Screen.h"
#include "harness/Seeking.h"
#include "map/effects/TransitionEffect.h"
#include "map/files/CurrentMapData.h"
#include "play/campaign/CampaignDatabase.h"
#include "play/campaign/ProgressData.h"
#include "play/objectives/Objectives.h"
#include "ui/windows/UIWindow.h"

namespace velmora {
namespace {

void Press(Journey& game, std::string_view path) {
    game.player.Click(path);
    game.StepSeconds(0.6f);
}

void ChooseLevel(Journey& game, EEra era, int level) {
    Press(game, "Ways In/Campaign");
    Press(game, fmt::format("Eras/{}/Card", EnumName(era)));
    Press(game, fmt::format("Number {}", level));
    // Clicked without Press, because a scene load follows and WaitUntilLoaded does the waiting.
    game.player.Click("Level Select/Play");
    game.WaitUntilLoaded();
    game.StepSeconds(0.2f);
    EXPECT_TRUE(Scene::FindComponents<TransitionEffect>().empty());
    if (IsShown("Introduction/Skip")) Press(game, "Introduction/Skip");
    game.StepSeconds(1);
    ASSERT_EQ(CurrentMapData::CampaignMapIndex(), level);
}

void ExpectSoundObjectives(const CampaignLevelData& level) {
    const std::vector<ObjectivePtr>& objectives = Objectives::ObjectiveList();
    // The list in play, the hints in the map file and the stored count must agree, so an objective
    // lost in loading shows up here.
    EXPECT_EQ(objectives.size(), level.MapFile->ObjectiveHints.size());
    EXPECT_EQ(std::ssize(objectives), CurrentMapData::ObjectiveCount());
    for (const ObjectivePtr& objective : objectives) {
        EXPECT_EQ(Objectives::Instance().ValidateObjective(objective->RendererTouchpoint, false),
                  Objectives::EValidationResult::IsValidObjective)
            << objective->Description;
    }
}

/// The hidden ones first, since the last of the others ends the level.
void FindEverything(Journey& game) {
    std::vector<ObjectivePtr> objectives = Objectives::ObjectiveList();
    // Stable, so the order within both groups is kept: a, H1, b, H2 with two hidden ones becomes
    // H1, H2, a, b. The sorting is done on this function's own vector.
    std::ranges::stable_partition(objectives, &Objective::IsHidden);
    for (const ObjectivePtr& objective : objectives) Seek(game, *objective);
}

TEST(WholeCampaign, CanBeFinishedByAPlayer) {
    Play([](Journey& game) {
        for (const EEra era : {EEra::SciFi, EEra::Noir, EEra::Victorian}) {
            for (const auto& [index, level] : CampaignDatabase::Instance()->GetObjectByID(era)->Objects) {
                const std::string name = fmt::format("{}-{}", EnumName(era), index);
                SCOPED_TRACE(name);
                // Ends the test if the level did not open; an ASSERT inside ChooseLevel alone
                // would leave only that function and let the finds run on the wrong screen.
                ASSERT_NO_FATAL_FAILURE(ChooseLevel(game, era, index));
                game.Screenshot("map-" + name);
                ExpectSoundObjectives(*level);
                FindEverything(game);
                game.StepUntil(UIWindow::IsAnyOpen);
                game.StepSeconds(1);
                Press(game, "Choose Map");
                if (IsShown("Promotion")) Press(game, "Promotion/Close");
                game.WaitUntilLoaded();
                game.StepSeconds(0.6f);
                Press(game, "Back");
            }
        }
        // Both sums depend on the level data, so another level or objective changes them.
        EXPECT_EQ(EraData::TotalObjectivesFoundAcrossEras(), 75);
        EXPECT_EQ(EraData::TotalMapsCompletedAcrossEras(), 10);
        for (const char* id : {"DOME_SWEPT", "EVERYTHING_FOUND", "TEN_FINDS", "DOME_SECRETS", "UNLOCK_SCIFI_1",
                               "UNLOCK_NOIR_2", "UNLOCK_SCIFI_3"}) {
            EXPECT_TRUE(ProgressData::Instance().IsAchievementAchieved(id)) << id;
        }
    });
}

}  // namespace
}  // namespace velmora
