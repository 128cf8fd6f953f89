/*
 * Plays the campaign as a player would, through its menus, introductions, maps and windows, and
 * compares what the screens show with the era records and the save data. Scripts run on a new
 * machine with the test maps; only the test that needs a second start keeps its Installation
 * between two runs. Finds pass from clicks on the map into the current EraData, from there into
 * the save data, and come back as counts, locks and awards in the menus. Whatever starts a load or
 * an animation must be waited out, by Press, SkipIntroduction or StepSeconds, before a check means
 * anything.
 */
#include "core/storage/SaveData.h"
#include "engine/audio/AudioSource.h"
#include "engine/gui/controls/Button.h"
#include "engine/gui/events/GuiSelection.h"
#include "engine/gui/graphics/Image.h"
#include "engine/render/Camera.h"
#include "input/InputManager.h"
#include "map/files/CurrentMapData.h"
#include "map/shifts/Shift.h"
#include "play/Campaign.h"
#include "play/campaign/CampaignDatabase.h"
#include "play/narration/Narrator.h"
#include "ui/windows/UIWindow.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

// The check for an empty picture is needed because all_of is true for an empty range. Only the red
// channel is read, so the helper relies on coloured parts having some red in them.
bool IsSecretASilhouette() {
    const auto parts = Scene::Find("Secret/Picture")->Child(0)->GetComponentsBelow<Graphic>();
    return !parts.empty() && std::ranges::all_of(parts, [](const Graphic* part) { return part->Tint().r == 0; });
}

TEST(Campaign, ExplainsItselfOnceAfterTheFirstIntroduction) {
    PlayCampaign([](Journey& game) {
        // Set before the level loads, because the window expected below opens once StartLevel has
        // skipped the introduction.
        SaveData::SetBool("CampaignVirgin", true);
        StartLevel(game, EEra::SciFi, 0);
        game.StepUntil(UIWindow::IsAnyOpen, 10);
        // The window has to follow the introduction, not lie on top of it.
        EXPECT_FALSE(Narrator::Instance()->IsIntroductionActive());
        game.StepSeconds(0.5f);
        game.Screenshot("window-first-play");
        Press(game, "Start Looking");

        // The same level again, in the same run: if showing the window had not used up the flag,
        // it would open within these three seconds.
        StartLevel(game, EEra::SciFi, 0);
        game.StepSeconds(3);
        EXPECT_FALSE(UIWindow::IsAnyOpen());
    });
}

TEST(Campaign, TheFirstLevelIsIntroducedPlayedAndRemembered) {
    // Declared outside both runs, so that the second one starts with what the first one saved.
    // PlayCampaign would boot a new machine, which is why the runs install the test maps
    // themselves.
    Installation machine;
    machine.Play([](Journey& game) {
        UseTestMaps();
        Press(game, "Ways In/Campaign");
        game.Screenshot("window-era-select");
        game.player.Click("SciFi/Continue");
        game.WaitUntilLoaded();
        game.StepSeconds(0.2f);
        EXPECT_FALSE(IsShown("Play Controls"));
        EXPECT_FALSE(IsShown("Cue Panel"));
        // The introduction moves the camera to the right, so two readings a second apart tell that
        // it is really running.
        const float start = Camera::Main()->Position().x;
        game.StepSeconds(1);
        EXPECT_GT(Camera::Main()->Position().x, start);
        EXPECT_EQ(TextOf("Cue"), Term("CAMPAIGN/SCIFI_BLURB").Translation());
        game.Screenshot("screen-narration");
        // A click straight on a thing must not count while the introduction runs.
        game.player.Click(ScreenPointOn(ObjectiveAt(0)));
        EXPECT_FALSE(ObjectiveAt(0)->Unlocked);

        Press(game, "Introduction/Skip");
        EXPECT_FALSE(IsShown("Cue Panel"));
        EXPECT_FALSE(Narrator::Instance()->GetComponent<AudioSource>()->IsPlaying());
        // The map has seven things but the list shows six: the secret, number 6, is left out,
        // though the tally further down counts it.
        EXPECT_THAT(Listed(), SizeIs(6));
        Find(game, {0, 1});
        // The entries of the two finds still hold their places at this moment, so child 2 belongs
        // to objective 2.
        game.player.MoveTo(Vec2(Scene::Find("Play UI/Strip/Content")->Child(2)->Position()));
        EXPECT_EQ(TextOf("Hint/Text"), "Hint for HINTS/TEST_2");
        // Two finds of the four that open the next map, so the button stays locked. The window at
        // the end shows the same threshold as "6 / 4".
        EXPECT_EQ(TextOf("Next Map/Count"), "2/4");
        EXPECT_FALSE(IsUsable("Ways Out/Next Map"));
        game.StepSeconds(0.4f);
        game.Screenshot("screen-play");

        // These finish the list, and that completes the map although the secret is still missing,
        // hence 6/7.
        Find(game, {2, 3, 4, 5});
        EXPECT_EQ(TextOf("Tally/Progress"), "6/7");
        EXPECT_TRUE(IsShown("Award"));
        // The window comes after a delay: it is still closed 1.3 seconds after the last find and
        // open at 2.1, which leaves the award time to be seen.
        game.StepSeconds(1.3f);
        EXPECT_FALSE(UIWindow::IsAnyOpen());
        game.StepSeconds(0.8f);
        EXPECT_THAT(UIWindow::Windows(), SizeIs(1));
        EXPECT_EQ(TextOf("Map Complete/Era Finds/Count"), "6 / 4");
        game.Screenshot("window-map-complete");
    });
    // Nothing is found in this run before the menus are read, so the achievement, the counts and
    // the percentage can only come from storage.
    machine.Play([](Journey& game) {
        UseTestMaps();
        EXPECT_TRUE(IsAchieved("UNLOCK_SCIFI_1"));
        Press(game, "Ways In/Campaign");
        EXPECT_EQ(TextOf("SciFi/Maps"), "1 of 4 maps");
        EXPECT_EQ(TextOf("SciFi/Progress"), "20% found");
        Press(game, "SciFi/Card");
        EXPECT_EQ(TextOf("Level 0/Found"), "6 / 7");
        game.Screenshot("window-level-select");

        // Going back to a played level still brings its introduction, but restores its six finds.
        game.player.Click("Level 0/Card");
        SkipIntroduction(game);
        EXPECT_EQ(TextOf("Tally/Progress"), "6/7");
        // Entries of earlier finds need a moment to leave the list, so it is counted only after
        // two seconds.
        game.StepSeconds(2);
        EXPECT_THAT(Listed(), SizeIs(0));
    });
}

TEST(Campaign, SecretsTakeTheirColoursAndUnlockTheSecretLevel) {
    PlayCampaign([](Journey& game) {
        Press(game, "Ways In/Campaign");
        game.player.Click("SciFi/Continue");
        SkipIntroduction(game);
        EXPECT_TRUE(IsSecretASilhouette());
        // Thing 6 is the secret. It has to be found by number, since FindAllListed clicks only
        // what the list shows.
        Find(game, {6});
        EXPECT_FALSE(IsSecretASilhouette());
        EXPECT_TRUE(IsShown("Secret/Found"));
        FindAllListed(game);
        game.StepSeconds(2);

        int introductions = 0;
        const Tracked listener;
        Narrator::Instance()->OnStartIntroduction.Subscribe(&listener, [&] { ++introductions; });
        // The reference turns false if the screen is destroyed, so the check below shows that the
        // next level reuses the same play screen. That is why the award, the tally, the secret's
        // mark and the window must each be reset when the level changes.
        const Ref<SceneObject> playScreen = Scene::Find("Play UI");
        game.player.Click("Map Complete/Next Map");
        SkipIntroduction(game);
        EXPECT_TRUE(playScreen);
        // Exactly one: the subscription made on the previous map still hears the narrator, and the
        // introduction does not start twice.
        EXPECT_EQ(introductions, 1);
        EXPECT_EQ(CurrentMapData::CampaignMapIndex(), 1);
        EXPECT_THAT(Listed(), SizeIs(7));
        EXPECT_EQ(TextOf("Tally/Progress"), "0/8");
        EXPECT_FALSE(IsShown("Award"));
        EXPECT_FALSE(UIWindow::IsAnyOpen());
        EXPECT_TRUE(IsShown("Secret"));
        EXPECT_FALSE(IsShown("Secret/Found"));
        // Unlike on the first map, the secret is not black here, even though it has not been found
        // yet.
        EXPECT_FALSE(IsSecretASilhouette());

        // The first map's secret is already found and was not enough. The second one opens the
        // level at the moment of the click, with the rest of this map still unfound.
        EXPECT_FALSE(CampaignDatabase::Level(3)->IsUnlocked());
        Find(game, {6});
        EXPECT_TRUE(CampaignDatabase::Level(3)->IsUnlocked());
        EXPECT_TRUE(IsAchieved("UNLOCK_SCIFI_3"));
        EXPECT_TRUE(IsAchieved("DOME_SECRETS"));

        ReturnToMenu(game);
        OpenLevelSelect(game, "SciFi");
        // Level 0 earns this frame because its six listed things and its secret were all found
        // above.
        EXPECT_EQ(Scene::Find("Level 0/Frame")->GetComponent<Image>()->CurrentSprite()->AssetName(), "frame-full");
    });
}

TEST(Campaign, FindsInOneEraUnlockAnotherAndSurviveAResetRun) {
    PlayCampaign([](Journey& game) {
        Press(game, "Ways In/Campaign");
        game.player.Click("Noir/Continue");
        SkipIntroduction(game);
        ASSERT_EQ(CurrentMapData::CampaignMapIndex(), 0);
        FindAllListed(game);
        game.StepSeconds(2);
        game.player.Click("Map Complete/Next Map");
        SkipIntroduction(game);
        FindAllListed(game);
        game.StepSeconds(2);
        // The two cleared lists make 14 finds and the third level asks for 20. Finds in other eras
        // count too, so the six listed things of the first SciFi map close the gap: 14 + 6 = 20.
        EXPECT_FALSE(IsUsable("Map Complete/Next Map"));
        EXPECT_EQ(TextOf("Map Complete/Next Map/Count"), "14/20");
        game.player.Click("Choose Map");
        game.WaitUntilLoaded();
        game.StepSeconds(0.5f);
        EXPECT_FALSE(IsUsable("Noir/Continue"));

        game.player.Click("SciFi/Continue");
        SkipIntroduction(game);
        FindAllListed(game);
        ReturnToMenu(game);
        Press(game, "Ways In/Campaign");
        game.player.Click("Noir/Continue");
        SkipIntroduction(game);
        // Continue now leads to level 2, which was locked when the player last left this era.
        EXPECT_EQ(CurrentMapData::CampaignMapIndex(), 2);
        EXPECT_FALSE(IsShown("Next Map"));
        FindAllListed(game);
        game.StepSeconds(2);
        EXPECT_THAT(UIWindow::Windows(), SizeIs(1));
        EXPECT_TRUE(IsShown("Era Complete"));
        game.Screenshot("window-era-complete");

        ReturnToMenu(game);
        Press(game, "Ways In/Campaign");
        EXPECT_EQ(TextOf("Noir/Continue/Label"), "Start over");
        EXPECT_TRUE(IsShown("Noir/All Unlocked/Achieved"));
        // Clearing the lists unlocked every level but left something unfound in the era, so just
        // one of the two marks is shown.
        EXPECT_FALSE(IsShown("Noir/All Found/Achieved"));
        Press(game, "Reset Run");
        game.Screenshot("window-reset-run");
        Press(game, "Confirm");
        EXPECT_EQ(TextOf("Noir/Progress"), "0% found");
        Press(game, "Noir/Card");
        game.player.Click("Level Select/Play");
        SkipIntroduction(game);
        // The reset emptied the tally but did not lock the level again, so it can be entered
        // directly from its card.
        EXPECT_EQ(CurrentMapData::CampaignMapIndex(), 2);
        EXPECT_EQ(TextOf("Tally/Progress"), "0/8");
        FindAllListed(game);
        // The total still holds the finds from before the reset and counts a thing found again
        // only once: 14 in the first two Noir maps, 6 in SciFi and 8 here make 28. Counting the
        // present run alone would give 14.
        EXPECT_EQ(EraData::TotalObjectivesFoundAcrossEras(), 28);
    });
}

TEST(Campaign, DoesNotFollowThePlayerIntoTheirOwnMaps) {
    PlayCampaign([](Journey& game) {
        Press(game, "Ways In/Campaign");
        game.player.Click("SciFi/Continue");
        SkipIntroduction(game);
        Find(game, {0, 1});
        Press(game, "Ways Out/Menu");
        Press(game, "Pause/Main Menu");
        AnswerPopUp(game, "Leave");
        game.StepSeconds(0.6f);
        game.WaitUntilLoaded();
        // Read only once the menu has loaded, so that anything written on leaving the map is
        // already part of the string.
        const std::string stored = SaveData::GetString(EEra::SciFi);

        Press(game, "Ways In/Editor");
        game.WaitUntilLoaded();
        MakeObjective(Place(game, "barrel", {-2, 0}), "Round");
        MakeObjective(Place(game, "crate", {2, 0}), "Square");
        // Two runs, because the second test play must begin at 0/2 again and not inherit the finds
        // of the first.
        for (int run = 0; run < 2; ++run) {
            SCOPED_TRACE(run);
            SwitchTo(game, EGameState::ArchitectPlaymode);
            EXPECT_THAT(Listed(), ElementsAre("Round", "Square"));
            EXPECT_EQ(TextOf("Tally/Progress"), "0/2");
            game.Screenshot("screen-test-play");
            FindAllListed(game);
            // Longer than the 2.1 seconds by which a campaign map has shown its completion window,
            // so a wrongly opened one would be caught.
            game.StepSeconds(3);
            EXPECT_FALSE(UIWindow::IsAnyOpen());
            Press(game, "Back To Editor");
        }
        EXPECT_EQ(SaveData::GetString(EEra::SciFi), stored);
    });
}

TEST(Campaign, StartingOverAndRestartingWipeTheEra) {
    for (const bool restart : {false, true}) {
        SCOPED_TRACE(restart);
        PlayCampaign([=](Journey& game) {
            const auto record = std::make_shared<EraData>();
            // Puts finds into two levels, so that both ways in have something to wipe: 0{0{-1 is
            // objective 0 of level 0, and 2{1{-1 is objective 1 of level 2.
            record->Deserialize("2|2|0|2|0{0{-1|2{1{-1|");
            ProgressData::Instance().SetEraData(record);
            Press(game, "Ways In/Campaign");
            if (restart) {
                Press(game, "Noir/Card");
                Press(game, "Level Select/Restart");
            }
            // Without the restart, Continue itself begins the era anew and asks nothing. With it,
            // the way leads through the level select and a confirmation.
            game.player.Click(restart ? "Confirm" : "Noir/Continue");
            SkipIntroduction(game);
            EXPECT_EQ(CurrentMapData::CampaignMapIndex(), 0);
            Find(game, {3});
            // One find is left, objective 3 of level 0, written as 0{3 on both sides of the first
            // @. The finds prepared on levels 0 and 2 are gone from both.
            EXPECT_EQ(SaveData::GetString(EEra::Noir), "2|1|0|0|0{3|@0{3|@");
        });
    }
}

TEST(LevelSelect, TurnsOneCardAtATimeAndKeepsTheSecretLevelOutOfReach) {
    PlayCampaign([](Journey& game) {
        OpenLevelSelect(game, "SciFi");
        const EraDataPtr record = ProgressData::Instance().GetEraData(EEra::SciFi);
        ASSERT_EQ(record->ActiveMapIndex(), 0);
        // Click does not wait, so the Press that follows falls into the turn of the card and is
        // ignored. The index therefore ends at 1 and not at 2.
        game.player.Click("Level Select/Next");
        Press(game, "Level Select/Next");
        EXPECT_EQ(record->ActiveMapIndex(), 1);
        // Nothing has been found yet, so all four finds that the level asks for are missing.
        EXPECT_EQ(TextOf("Level 1/Missing"), "4");
        EXPECT_FALSE(IsUsable("Level Select/Play"));
        Press(game, "Level 1/Card");
        EXPECT_TRUE(IsShown("Level Select"));

        Press(game, "Level 2/Card");
        // Neither the arrow nor the number may lead on to level 3, which is secret and still
        // locked. The index stays at 2.
        Press(game, "Level Select/Next");
        Press(game, "Number 3");
        EXPECT_EQ(record->ActiveMapIndex(), 2);
        EXPECT_THROW(game.player.Reach("Level 3/Card"), std::exception);
        EXPECT_FALSE(IsShown("Level 0"));
        game.Screenshot("window-level-select-locked");

        Press(game, "Number 0");
        EXPECT_TRUE(IsShown("Level 0/Selected"));
        Press(game, "Level Select/Back");
        // Going back deselects the era. CurrentEraData still returns a record then, one whose era
        // is None.
        EXPECT_EQ(EraData::CurrentEraData()->Era, EEra::None);
        EXPECT_TRUE(IsShown("Era Select"));
    });
}

TEST(Campaign, IsEnteredSkippedAndHintedWithAGamepad) {
    PlayCampaign([](Journey& game) {
        const auto press = [&](EGamepadButton button) {
            game.player.Press(button);
            game.StepSeconds(0.6f);
        };
        // From here the test goes on by buttons alone, and the pause after each press lets windows
        // and cards come to rest before the next.
        press(EGamepadButton::LeftShoulder);
        press(EGamepadButton::South);
        press(EGamepadButton::Right);
        press(EGamepadButton::Right);
        game.Screenshot("window-era-select-gamepad");
        press(EGamepadButton::South);
        EXPECT_EQ(EraData::CurrentEraData()->Era, EEra::Victorian);
        // Its first level is locked, and so is the button that would be selected.
        ASSERT_TRUE(GuiSelection::Current());
        // Leaves the locked era again and goes the same two steps back to the left, to an era
        // whose first level can be played.
        press(EGamepadButton::East);
        press(EGamepadButton::Left);
        press(EGamepadButton::Left);
        press(EGamepadButton::South);
        game.Screenshot("window-level-select-gamepad");
        press(EGamepadButton::South);
        game.WaitUntilLoaded();
        game.StepSeconds(1);
        ASSERT_TRUE(Narrator::Instance()->IsIntroductionActive());
        press(EGamepadButton::South);
        ASSERT_FALSE(Narrator::Instance()->IsIntroductionActive());

        EXPECT_EQ(TextOf("Hint/Text"), "Hint for HINTS/TEST_0");
        press(EGamepadButton::LeftShoulder);
        // The selection wraps round: one step back from the first entry reaches 5, the last listed
        // one, and one step forward returns to 0.
        EXPECT_EQ(TextOf("Hint/Text"), "Hint for HINTS/TEST_5");
        press(EGamepadButton::RightShoulder);
        EXPECT_EQ(TextOf("Hint/Text"), "Hint for HINTS/TEST_0");
        // Reports the find directly instead of clicking, so the mouse does not take over from the
        // gamepad.
        ObjectiveAt(0)->ObjectiveFound();
        // Once the found entry has been put away, the selection must move on by itself to the next
        // thing that is left.
        game.StepSeconds(2.2f);
        EXPECT_EQ(TextOf("Hint/Text"), "Hint for HINTS/TEST_1");
        game.Screenshot("screen-play-gamepad");

        // Stops before 6: the secret is not needed to complete the map, and South then presses the
        // window's way to the next one.
        for (int index = 1; index < 6; ++index) ObjectiveAt(index)->ObjectiveFound();
        game.StepSeconds(2.2f);
        press(EGamepadButton::South);
        EXPECT_EQ(CurrentMapData::CampaignMapIndex(), 1);
    });
}

TEST(Introduction, EndsWithItsVoiceAndLeavesAnotherPauseStanding) {
    PlayCampaign([](Journey& game) {
        Press(game, "Ways In/Campaign");
        game.player.Click("SciFi/Continue");
        game.WaitUntilLoaded();
        game.StepSeconds(4);
        EXPECT_EQ(TextOf("Cue"), "Yes");
        // A second pause on top of the one that the introduction holds.
        InputManager::Instance()->PauseInput();
        // Four seconds have passed, so this stops half a second before the voice ends, and the
        // next step goes half a second beyond. For a voice of 10 seconds that is 4 + 5.5 = 9.5,
        // then 10.5.
        game.StepSeconds(CampaignDatabase::CurrentLevel()->MapNarrator->VoiceOverFile->Seconds() - 4.5f);
        EXPECT_TRUE(Narrator::Instance()->IsIntroductionActive());
        game.StepSeconds(1);
        EXPECT_TRUE(IsShown("Play Controls"));
        // The introduction may lift only its own pause. Input stays paused until the test takes
        // its own back, and then a click finds things again.
        EXPECT_EQ(InputManager::Instance()->CurrentInputMode(), EInputMode::Paused);
        InputManager::Instance()->UnpauseInput();
        Find(game, {0});
    });
}

}  // namespace
}  // namespace velmora
