/*
 * Follows objectives from the editor, where things become objectives and are checked for
 * look-alikes, to the play screen, where clicks, the reveal and the find window lead to them. The
 * Objectives registry is what the tests share with the game: it validates, keeps the list and
 * raises the events for finds. Some tests use the test maps through PlayCampaign, others the
 * campaign's own maps or maps built on the spot, which reach play by SwitchTo or as map text.
 * Shifts, camera flights and the removal of objects take time, so the tests step the game before
 * they look at the result.
 */
#include "characters/animation/AnimationVFXSub.h"
#include "core/storage/SaveData.h"
#include "editor/tools/history/TrackedAction.h"
#include "editor/tools/selection/ArchitectSelector.h"
#include "engine/gui/graphics/Graphic.h"
#include "engine/platform/Display.h"
#include "engine/render/Camera.h"
#include "harness/Seeking.h"
#include "map/entities/ObjectiveSub.h"
#include "map/files/CurrentMapData.h"
#include "map/files/MapSerializer.h"
#include "map/rendering/IIndividuallyRecolourable.h"
#include "map/rendering/IRendererTouchpoint.h"
#include "map/shifts/EnabledByShiftSub.h"
#include "play/Campaign.h"
#include "play/camera/CameraController.h"
#include "play/completion/OnLevelComplete.h"
#include "play/finder/MoveToObjectiveButton.h"
#include "play/list/ObjectiveUIElement.h"
#include "ui/windows/UIWindow.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using EResult = Objectives::EValidationResult;

// The registry judges what a thing looks like and so takes its visual, not the entity itself.
IRendererTouchpoint* VisualOf(const Entity* entity) {
    return entity->RequireComponent<IRendererTouchpoint>();
}

/// A barrel that is there by day and by night, and a crate that is there only by night.
void BuildMapWithTwoShifts(Journey& game) {
    OpenEditor(game);
    MakeObjective(Place(game, "barrel", {-3, 0}), "Always");
    const Ref<Entity> crate = Place(game, "crate", {5, 2});
    MakeObjective(crate, "By night");
    Shift::AddShiftMode(EShiftMode::Secondary, EShiftType::Night);
    // Back to the first shift before the crate is switched off, since that acts on the shift that
    // is current. The wait matters for the same reason: the change is not done at once.
    Shift::ShiftTo(EShiftMode::Primary, 0, 0);
    game.StepUntil([] { return !Shift::IsShifting(); });
    crate->RequireComponent<EnabledByShiftSub>()->OnDisableInCurrentShift(EShiftMode::Primary);
    game.Step(2);
}

// Valid only while the panel is in the scene, because the result of the search is dereferenced
// unchecked. The index is the entry's place in the panel.
SceneObject& FindEntry(int index) {
    return *Scene::Find("Find Panel/Entries")->Child(index);
}

TEST(Objectives, OfABuiltInMapAreFoundByClicksOnThemAndByNoOthers) {
    PlayCampaign([](Journey& game) {
        StartLevel(game, EEra::Noir, 0);
        std::vector<std::string> heard;
        const Tracked listener;
        // Notes the era's total at the moment of the event, which shows whether listeners run
        // before or after the find is recorded. The inner lambda copies the pointer because it
        // outlives the call, and refers to the list, which lives as long as the script.
        const auto note = [&](const char* what) {
            return [&heard, what] {
                heard.push_back(fmt::format("{} after {}", what, EraData::CurrentEraData()->TotalObjectivesFound()));
            };
        };
        Objectives::Instance().OnObjectiveFound.Subscribe(&listener, note("found"));
        Objectives::Instance().OnFinalObjectiveFound.Subscribe(&listener, note("final"));

        // Just outside the upper corner of the thing's bounds, near enough to catch a click area
        // that is too generous.
        const Box first = ObjectiveAt(0)->RendererTouchpoint->GetBounds();
        game.player.Click(Camera::Main()->WorldToScreen(first.max + Vec2(0.6f)));
        EXPECT_THAT(heard, IsEmpty());

        // The second click on 4 hits something already found and must raise nothing: six clicks,
        // five events, none of them final.
        Find(game, {0, 1, 2, 3, 4, 4});
        EXPECT_THAT(std::exchange(heard, {}), SizeIs(5));
        Find(game, {5, 6});
        // Both events come before the record changes, so the sixth find still reads 5. It
        // completes the map, and the hidden one after it raises the final event a second time, so
        // listeners must expect more than one.
        EXPECT_THAT(heard, ElementsAre("found after 5", "final after 5", "found after 6", "final after 6"));
        // Both halves hold objectives 0 to 6 of level 0, closed by -1. A map with a single find is
        // stored without that mark.
        EXPECT_EQ(SaveData::GetString(EEra::Noir), "2|7|1|0|0{0{1{2{3{4{5{6{-1|@0{0{1{2{3{4{5{6{-1|@");
    });
}

TEST(Objectives, OfTheFirstCampaignMapAreFoundOnlyByClicksOnThemAndTheLastFindEndsIt) {
    // Play, not PlayCampaign, so this runs on the real first map and not on a test map.
    Play([](Journey& game) {
        Press(game, "Ways In/Campaign");
        game.player.Click("SciFi/Continue");
        SkipIntroduction(game);
        game.StepSeconds(1);
        int finds = 0;
        int finals = 0;
        const Tracked listener;
        Objectives::Instance().OnObjectiveFound.Subscribe(&listener, [&] { ++finds; });
        Objectives::Instance().OnFinalObjectiveFound.Subscribe(&listener, [&] { ++finals; });

        // A copy, so that the reordering below leaves the registry's own list and its numbers
        // alone.
        std::vector<ObjectivePtr> objectives = Objectives::ObjectiveList();
        ASSERT_THAT(objectives, Not(IsEmpty()));
        const Box first = objectives.front()->RendererTouchpoint->GetBounds();
        game.player.Click(Camera::Main()->WorldToScreen(first.max + Vec2(0.6f)));
        EXPECT_EQ(finds, 0);

        // The hidden ones first, since the last of the others ends the map.
        std::ranges::stable_partition(objectives, &Objective::IsHidden);
        for (std::size_t index = 0; index < objectives.size(); ++index) {
            SCOPED_TRACE(objectives[index]->Description);
            // Checked before each find: a final event that came early would mean that the map ends
            // with listed things still unfound.
            EXPECT_EQ(finals, 0);
            Seek(game, *objectives[index]);
            // Each search must add exactly one find. More would mean that a click also hit a
            // neighbour, fewer that the thing cannot be reached.
            EXPECT_EQ(finds, static_cast<int>(index) + 1);
        }
        EXPECT_GE(finals, 1);
    });
}

TEST(Objectives, MayNotHaveLookAlikes) {
    Play([](Journey& game) {
        OpenEditor(game);
        Objectives& registry = Objectives::Instance();
        const Ref<Entity> barrel = Place(game, "barrel", {-3, 0});
        const Ref<Entity> twin = Place(game, "barrel", {0, 0});
        const Ref<Entity> crate = Place(game, "crate", {3, 0});
        EXPECT_EQ(registry.ValidateObjective(nullptr, true), EResult::Invalid);
        EXPECT_EQ(registry.ValidateObjective(VisualOf(crate), true), EResult::CanBecomeObjective);
        // The flag decides whether things that are not objectives count as look-alikes. With true,
        // the unmarked twin is enough to refuse the barrel.
        EXPECT_EQ(registry.ValidateObjective(VisualOf(barrel), true), EResult::CannotBecomeObjective);

        MakeObjective(barrel, "One");
        // With false only other objectives matter, so the barrel is valid despite its twin. The
        // next line asks with true and gets the opposite answer.
        EXPECT_EQ(registry.ValidateObjective(VisualOf(barrel), false), EResult::IsValidObjective);
        EXPECT_EQ(registry.ValidateObjective(VisualOf(barrel), true), EResult::IsInvalidObjective);
        // Seen from the twin, the barrel is now an objective that looks the same, so the twin may
        // not become one.
        EXPECT_EQ(registry.ValidateObjective(VisualOf(twin), false), EResult::InfringesOnExisting);
        EXPECT_FALSE(registry.CanBecomeObjective(VisualOf(twin)));

        MakeObjective(twin, "Two");
        // Both are objectives now, so each spoils the other, even without looking at unmarked
        // things.
        EXPECT_EQ(registry.ValidateObjective(VisualOf(barrel), false), EResult::InfringesAndInvalid);
        // Removes the objective that looks like the barrel's, not the barrel's own: "One" stays
        // and "Two" goes. Undo puts it back in its old place, at index 1.
        const auto removal = registry.RemoveEquivalentObjectiveByTouchpoint(VisualOf(barrel));
        ASSERT_THAT(Objectives::ObjectiveList(), SizeIs(1));
        EXPECT_EQ(ObjectiveAt(0)->Description, "One");
        removal->Undo();
        EXPECT_EQ(ObjectiveAt(1)->Description, "Two");

        // The second argument lists visuals to be spared. With the twin on it nothing is removed;
        // without it the twin goes, and the barrel that was asked about stays.
        EXPECT_THAT(registry.KillAllEqualRenderers(VisualOf(barrel), std::array{VisualOf(twin)}), IsEmpty());
        EXPECT_THAT(registry.KillAllEqualRenderers(VisualOf(barrel)), SizeIs(1));
        // The twin is not gone at once. After these steps its reference turns false, and the
        // barrel passes even the strict check that it failed above.
        game.Step(2);
        EXPECT_FALSE(twin);
        EXPECT_EQ(registry.ValidateObjective(VisualOf(barrel), true), EResult::IsValidObjective);

        // The limit is reached when the count equals the maximum, not when it passes it, so the
        // crate that was acceptable at the start is now refused.
        CurrentMapData::SetObjectiveCount(MapData::MAX_OBJECTIVE_COUNT);
        EXPECT_EQ(registry.ValidateObjective(VisualOf(crate), true), EResult::MaxObjectiveCountExeeded);
    });
}

TEST(Reveal, FirstSparklesAndThenFindsEvenWhatTheShiftHides) {
    Play([](Journey& game) {
        BuildMapWithTwoShifts(game);
        // Taken as text in the editor and loaded again for online play, so the shift settings also
        // have to survive being saved.
        const std::string map = MapSerializer::MapText();
        ReturnToMenu(game);
        LoadMapText(game, map, EGameState::OnlinePlayMode);
        const SceneObject& nightly = *Scene::Find("Play UI/Strip/Content")->Child(1);
        EXPECT_FALSE(nightly.Find("Primary/Day")->IsActive());
        EXPECT_TRUE(nightly.Find("Secondary/Night")->IsActive());
        // Button 0 of the pop-up agrees and button 1 declines.
        const auto answer = [&](int button) {
            Press(game, "Aids/Reveal");
            game.player.Click(Vec2(Scene::Find("Pop-up/Buttons")->Child(button)->Position()));
            game.StepSeconds(0.5f);
        };

        answer(1);
        EXPECT_THAT(Scene::FindComponents<AnimationVFXSub>(), IsEmpty());
        answer(0);
        // One sparkle for each objective, including the crate, which is absent in the shift being
        // shown. The tally stays at 0/2, since the first reveal only points.
        EXPECT_THAT(Scene::FindComponents<AnimationVFXSub>(), SizeIs(2));
        EXPECT_EQ(TextOf("Tally/Progress"), "0/2");
        game.Screenshot("screen-play-online");
        // Asked a second time, the reveal finds both things, and neither needs a change of shift.
        answer(0);
        EXPECT_EQ(TextOf("Tally/Progress"), "2/2");
        game.StepSeconds(2);
        EXPECT_THAT(UIWindow::Windows(), SizeIs(1));
        // Some window does open at the end, but not the campaign's, as this map belongs to no era.
        EXPECT_FALSE(IsShown("Map Complete") || IsShown("Era Complete"));
    });
}

TEST(FindWindow, InTheEditorShiftsToAnObjectiveSelectsItAndFliesThere) {
    Play([](Journey& game) {
        BuildMapWithTwoShifts(game);
        Press(game, "Find Objective");
        game.Screenshot("window-find-objective-editor");
        // The crate exists only by night, so the camera can reach it only after a change of shift.
        // It was placed at 5, 2, where the flight must end.
        game.player.Click(Vec2(FindEntry(1).Position()));
        game.StepSeconds(1.5f);
        EXPECT_EQ(Shift::Mode(), EShiftMode::Secondary);
        EXPECT_THAT(ArchitectSelector::AllSelectedObjects(), SizeIs(1));
        EXPECT_LT(glm::distance(Vec2(Camera::Main()->Position()), Vec2(5, 2)), 0.5f);
    });
}

TEST(FindWindow, ClosedDuringAFlightHandsTheCameraBack) {
    PlayCampaign([](Journey& game) {
        StartLevel(game, EEra::Noir, 0);
        Press(game, "Aids/Find");
        // The panel also has an entry for the hidden objective, number 6, but without its frame.
        ASSERT_EQ(Scene::Find("Find Panel/Entries")->ChildCount(), 7);
        EXPECT_FALSE(FindEntry(6).Find("Frame")->IsActive());
        game.Screenshot("window-find-objective");
        game.player.Click(Vec2(FindEntry(1).Position()));
        // Six steps are enough for the flight to have begun and far too few for it to end, so the
        // window closes in the middle of it.
        game.Step(6);
        EXPECT_EQ(CameraController::Instance()->MoveState(), ECameraMoveState::Introduction);
        game.player.Click("Find Panel/Close");
        game.StepSeconds(0.3f);
        // If closing did not stop the flight, the camera would stay in the state of a scripted
        // move.
        EXPECT_EQ(CameraController::Instance()->MoveState(), ECameraMoveState::Inactive);
        // During play an entry only moves the camera; selecting the thing belongs to the editor.
        EXPECT_THAT(ArchitectSelector::AllSelectedObjects(), IsEmpty());
    });
}

// What was found before the window opened shows ticked, and can be flown to, until it is put away two seconds later;
// then the rest closes up, and each entry still takes the camera to its own objective.
TEST(FindWindow, ShowsWhatWasFoundForAMomentThenFliesOnlyToWhatIsLeft) {
    Play([](Journey& game) {
        StartLevel(game, EEra::Noir, 0);
        for (const int found : {0, 1, 2, 5}) ObjectiveAt(found)->ObjectiveFound();
        // Lets the finds settle first, so that the two seconds measured below are those of the
        // window alone.
        game.StepSeconds(3);
        using Shown = std::pair<int, bool>;
        // Reads the entries that the scene search still returns, in their order, each as its
        // objective's number and whether it was found. Entries that were put away must no longer
        // turn up here.
        const auto shownEntries = [] {
            std::vector<Shown> shown;
            for (const auto* entry : Scene::FindComponents<MoveToObjectiveButton>()) {
                const ObjectivePtr objective = entry->GetComponent<ObjectiveUIElement>()->LinkedObjective();
                shown.emplace_back(objective->Index, objective->Unlocked);
            }
            return shown;
        };
        const auto flyWithFirstEntry = [&] {
            const auto* first = Scene::FindComponents<MoveToObjectiveButton>().at(0);
            const ObjectivePtr objective = first->GetComponent<ObjectiveUIElement>()->LinkedObjective();
            // The place on the screen is worked out anew at each call, since it changes with the
            // resolution and when the remaining entries close up.
            game.player.Click(Rect::Of(first->Object()).ScreenBounds().Centre());
            game.StepSeconds(1.5f);
            const Vec2 target = objective->RendererTouchpoint->GetAttachedObject()->Position();
            EXPECT_LT(glm::distance(Vec2(Camera::Main()->Position()), target), 0.5f);
            return objective->Index;
        };
        // A narrow, a common and a very wide screen. Every round opens the window afresh, so the
        // found entries have to be back at the start of each.
        for (const Vec2i& size : {Vec2i(1024, 768), Vec2i(1280, 720), Vec2i(2560, 1080)}) {
            SCOPED_TRACE(size.x);
            Display::SetResolution(size, EWindowMode::Windowed);
            Press(game, "Aids/Find");
            game.Screenshot(fmt::format("window-find-objective-{}", size.x));
            EXPECT_THAT(shownEntries(), ElementsAre(Shown(0, true), Shown(1, true), Shown(2, true), Shown(3, false),
                                                    Shown(4, false), Shown(5, true), Shown(6, false)));
            EXPECT_EQ(flyWithFirstEntry(), 0);
            // The flight took 1.5 seconds, and this second brings it to 2.5, past the two after
            // which found entries are put away.
            game.StepSeconds(1);
            EXPECT_THAT(shownEntries(), ElementsAre(Shown(3, false), Shown(4, false), Shown(6, false)));
            game.Screenshot(fmt::format("window-find-objective-left-{}", size.x));
            // The first place now belongs to objective 3. An entry that moved up but kept its old
            // target would fly to 0.
            EXPECT_EQ(flyWithFirstEntry(), 3);
            game.player.Click("Find Panel/Close");
            game.StepSeconds(0.5f);
        }
    });
}

TEST(ObjectiveList, DrawsAThingAgainThatWasRecolouredSinceTheLastTestPlay) {
    Play([](Journey& game) {
        OpenEditor(game);
        const Ref<Entity> barrel = Place(game, "barrel", {0, 0});
        MakeObjective(barrel, "Round");
        const auto tints = [] {
            std::vector<Colour> tints;
            const SceneObject& picture = *Scene::Find("Play UI/Strip/Content")->Child(0)->Find("Picture");
            // Collects the parts drawn for the thing, inactive ones too, and leaves out the
            // graphic of the picture itself, which belongs to the frame of the list and not to the
            // barrel.
            for (const Graphic* part : picture.GetComponentsBelow<Graphic>(ESearch::IncludeInactive)) {
                if (&part->Object() != &picture) tints.push_back(part->Tint());
            }
            return tints;
        };
        SwitchTo(game, EGameState::ArchitectPlaymode);
        const std::vector<Colour> before = tints();
        // An empty list here would differ from any later one with parts, and the last check would
        // pass without a recolouring.
        ASSERT_FALSE(before.empty());

        SwitchTo(game, EGameState::Architect);
        auto* look = barrel->RequireComponent<IIndividuallyRecolourable>();
        // Changes one colour group, which is enough to make the tints differ if the picture is
        // drawn again and not kept from the first test play.
        look->SetColourFor(look->GetColourGroups().front(), Colour::BLACK);
        SwitchTo(game, EGameState::ArchitectPlaymode);
        EXPECT_NE(tints(), before);
    });
}

TEST(PlayScreen, OffersTheShiftButtonOnlyWhereThereAreTwo) {
    Play([](Journey& game) {
        LoadMapText(game, TestMapText(2), EGameState::OnlinePlayMode);
        EXPECT_FALSE(IsShown("Next Shift"));
        BuildMapWithTwoShifts(game);
        SwitchTo(game, EGameState::ArchitectPlaymode);
        Press(game, "Next Shift");
        EXPECT_EQ(Shift::Mode(), EShiftMode::Secondary);
        // The crate can be clicked only after the button has really brought the night.
        Find(game, {1});
    });
}

TEST(LevelComplete, IsCalledOffByALoadThatComesFirst) {
    PlayCampaign([](Journey& game) {
        StartLevel(game, EEra::Noir, 0);
        FindAllListed(game);
        // Leaves while the completion window is still on its way. The three seconds are longer
        // than its delay, so a window left pending would open over the new map.
        game.player.Click("Ways Out/Next Map");
        game.StepSeconds(3);
        EXPECT_EQ(CurrentMapData::CampaignMapIndex(), 1);
        EXPECT_FALSE(UIWindow::IsAnyOpen());
    });
}

}  // namespace
}  // namespace velmora
