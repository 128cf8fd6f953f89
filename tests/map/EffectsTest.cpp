/*
 * These tests place things in the map editor and check what their lights, particles and sounds do
 * when shifts change, maps are reloaded, things are clicked in play or things are removed. Most
 * follow one pattern: set up a scene through the Journey, change one thing, let some frames pass
 * and read the components again. Shift state is global, so the order of shift calls decides which
 * mode an edit belongs to. A load replaces the entities, so tests look them up by position again
 * afterwards instead of keeping earlier pointers.
 */
#include "core/audio/SoundManager.h"
#include "engine/animation/FigureRenderer.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/particles/ParticleSystem.h"
#include "harness/Maps.h"
#include "map/effects/LightSub.h"
#include "map/effects/PlayFxAtPosition.h"
#include "map/effects/VFXLayering.h"
#include "map/effects/VFXSub.h"
#include "map/entities/ObjectiveSub.h"
#include "map/files/MapSerializer.h"
#include "map/movement/MovableSub.h"
#include "map/shifts/DistributeShifts.h"
#include "play/camera/CameraController.h"

namespace velmora {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

constexpr auto MAP = ESerializationType::Map;

// Both lookups are dereferenced unchecked, so the entity must have a VFXSub whose particle object
// carries a ParticleSystem. The reference belongs to the scene and must be fetched anew after a
// load.
ParticleSystem& ParticlesOf(const Entity* entity) {
    return *entity->GetComponent<VFXSub>()->ParticleObject()->GetComponent<ParticleSystem>();
}

// The search includes inactive objects, so a light whose object is switched off is still found and
// reads as unlit instead of giving a null pointer.
bool IsLit(const Entity* entity) {
    return entity->GetComponentBelow<Light>(ESearch::IncludeInactive)->IsActiveAndEnabled();
}

// Leaves one mode being edited, so that the changes a test makes next belong to that mode alone.
// The second shift is made only when the first has left multi-edit on.
void EditOnly(EShiftMode mode) {
    Shift::ShiftTo(mode, 0, 0);
    if (Shift::IsMultiEdit()) Shift::ShiftTo(mode, 0, 0);
}

TEST(Effects, KeepTheirStatePerShiftThroughALoad) {
    Play([](Journey& game) {
        OpenEditor(game);
        Place(game, "campfire", {-3, 0});
        Place(game, "soap-bubbles", {3, 0});
        Shift::AddShiftMode(EShiftType::Night);
        // Both clicks below must reach the primary shift alone. If they also reached the night
        // shift, the check for the secondary mode further down would find everything off.
        EditOnly(EShiftMode::Primary);
        EntityAt({-3, 0})->GetComponent<LightSub>()->ExecuteClick();
        EntityAt({3, 0})->GetComponent<VFXSub>()->OnClick();

        const std::string saved = MapSerializer::MapText();
        LoadMapText(game, saved);
        EXPECT_EQ(MapSerializer::MapText(), saved);
        // Looks the entities up at each call, because the load above has replaced the ones that
        // were clicked.
        const auto expectAll = [](bool isOn) {
            EXPECT_EQ(IsLit(EntityAt({-3, 0})), isOn);
            EXPECT_EQ(ParticlesOf(EntityAt({-3, 0})).IsEmitting(), isOn);
            EXPECT_EQ(ParticlesOf(EntityAt({3, 0})).IsEmitting(), isOn);
        };
        expectAll(false);
        EditOnly(EShiftMode::Secondary);
        expectAll(true);
        EditOnly(EShiftMode::Primary);
        // The primary shift is current when the other one is removed, so its switched-off state
        // has to survive the removal.
        Shift::RemoveShiftMode(EShiftMode::Secondary);
        expectAll(false);
    });
}

TEST(Effects, AndLightsFollowTheirEntityAreSavedUnmirroredAndGoWithIt) {
    Play([](Journey& game) {
        OpenEditor(game);
        const Ref range = Place(game, "kitchen-range", {5, 0});
        Place(game, "barrel", {0, 3});
        // Taken before the flip and the move. Comparing with it later shows that neither of them
        // leaks into the saved effect; a saved mirrored offset would be mirrored once more on
        // loading.
        const std::string effect = range->GetComponent<VFXSub>()->Serialize(MAP);
        range->GetComponent<IRendererTouchpoint>()->Flip();
        range->GetComponent<MovableSub>()->SavedMove({4, 1});
        const auto expectMirrored = [&](const Entity* entity) {
            // The entity stands at x = 4, so its light must lie 0.34 and its particles 0.02 to the
            // right of it. The same numbers are expected before and after the reload.
            EXPECT_NEAR(entity->GetComponentBelow<Light>()->Position().x, 4.34f, 0.001f);
            EXPECT_NEAR(ParticlesOf(entity).Position().x, 4.02f, 0.001f);
            EXPECT_EQ(ParticlesOf(entity).Order(), 1);
            EXPECT_EQ(entity->GetComponent<VFXSub>()->Serialize(MAP), effect);
        };
        expectMirrored(range);
        SaveAndReload(game);
        expectMirrored(EntityAt({4, 1}));

        EntityAt({4, 1})->Object().Destroy();
        game.Step(2);
        // Inactive objects are searched too, so an effect that was merely hidden instead of
        // removed would fail here.
        EXPECT_THAT(Scene::FindComponents<VFXLayering>(ESearch::IncludeInactive), IsEmpty());
    });
}

TEST(Effects, AndLightsAreGoneInAShiftThatHidesTheirEntity) {
    Play([](Journey& game) {
        OpenEditor(game);
        Place(game, "campfire");
        Shift::AddShiftMode(EShiftType::Night);
        SaveAndReload(game);
        EntityAt({0, 0})->GetComponent<DistributeShifts>()->DistributeDisabledIn(EShiftMode::Primary);
        SaveAndReload(game);

        // Fetched after the last reload, since the entity that was given its disabled shift no
        // longer stands for the one in the scene.
        const Ref fire = EntityAt({0, 0});
        // The primary shift is visited twice: first as the state after loading, then again after
        // the fire has been shown, so that hiding it a second time is covered as well.
        for (const EShiftMode mode : {EShiftMode::Primary, EShiftMode::Secondary, EShiftMode::Primary}) {
            EditOnly(mode);
            game.Step(2);
            EXPECT_EQ(IsLit(fire), mode == EShiftMode::Secondary);
            EXPECT_EQ(ParticlesOf(fire).IsEmitting(), mode == EShiftMode::Secondary);
        }
    });
}

TEST(Effects, OfAnObjectiveSparkleOverItUntilItIsFound) {
    Play([](Journey& game) {
        OpenEditor(game);
        const Ref barrel = Place(game, "barrel");
        MakeObjective(barrel, "Round");
        SwitchTo(game, EGameState::ArchitectPlaymode);
        barrel->GetComponent<ObjectiveSub>()->SpawnSparkleVFX();
        game.StepSeconds(0.5f);
        const auto figures = Scene::FindComponents<FigureRenderer>();
        ASSERT_THAT(figures, SizeIs(1));
        // Non-empty bounds show that the figure has something to draw, not merely that its
        // component exists.
        EXPECT_FALSE(figures.front()->Bounds().IsEmpty());
        game.Screenshot("objective-sparkle");

        game.player.Click(ScreenPointOn(barrel));
        game.Step(2);
        // The sparkle has to be gone from the scene altogether; the search would also find one
        // that was only deactivated.
        EXPECT_THAT(Scene::FindComponents<FigureRenderer>(ESearch::IncludeInactive), IsEmpty());
    });
}

TEST(Lights, FollowTheirColourGroupAndSkipWhatCannotBeRead) {
    Play([](Journey& game) {
        OpenEditor(game);
        const Ref sign = Place(game, "jazz-sign");
        sign->GetComponent<IIndividuallyRecolourable>()->SetColourFor(EColourGroupType::Primary, {1, 0, 0.5f, 1});
        // The colour set above, {1, 0, 0.5, 1}, must appear in the light's own text as 1|0|0.5|1.
        EXPECT_THAT(sign->GetComponent<LightSub>()->Serialize(MAP), HasSubstr("2%3;1|0|0.5|1;"));

        // The error has to be announced before the text that causes it is read.
        game.ExpectError("light of unrecognized type");
        const Ref lights = game.Make(R"({"LightSub": {}})")->GetComponent<LightSub>();
        const std::string point = "3;1|0.9|0.7|1;0|0.5;1.2;1;0;0.5;0.2|1.5;30|60";
        // Two lights are given, the first with the type 9, which is not recognised. It is dropped
        // and the second is kept, and the leading 2 comes back as 0. The last field of the kept
        // light, 30|60, is what Angles returns.
        lights->Deserialize("2%9;1|1|1|1%" + point, MAP);
        EXPECT_EQ(lights->Serialize(MAP), "0%" + point);
        EXPECT_EQ(lights->GetComponentBelow<Light>()->Angles(), Vec2(30, 60));
    });
}

TEST(Lights, ThatFollowAColourTakeItInEachShiftAlsoAfterALoad) {
    Play([](Journey& game) {
        OpenEditor(game);
        const Ref sign = Place(game, "jazz-sign");
        Shift::AddShiftMode(EShiftType::Night);
        for (const auto& [mode, colour] : {std::pair(EShiftMode::Primary, Colour{1, 0, 0, 1}),
                                           std::pair(EShiftMode::Secondary, Colour{0, 0, 1, 1})}) {
            EditOnly(mode);
            sign->GetComponent<IIndividuallyRecolourable>()->SetColourFor(EColourGroupType::Primary, colour);
        }
        LoadMapText(game, MapSerializer::MapText());
        for (const EShiftMode mode : {EShiftMode::Secondary, EShiftMode::Primary}) {
            SCOPED_TRACE(static_cast<int>(mode));
            Shift::ShiftTo(mode, 0, 0);
            game.Step(2);
            const Entity* loaded = EntityAt({0, 0});
            // The light is compared with the colour the loaded sign reports for this shift, so the
            // check is that the two agree in each mode.
            EXPECT_EQ(loaded->GetComponentBelow<Light>(ESearch::IncludeInactive)->Tint(),
                      loaded->GetComponent<IIndividuallyRecolourable>()->GetColourFor(EColourGroupType::Primary));
        }
    });
}

TEST(Things, AnswerClicksInPlayAndEndUpWhereTheyStood) {
    Play([](Journey& game) {
        OpenEditor(game);
        const Ref fire = Place(game, "campfire", {-4, 0});
        // The position lies off whole numbers, so a tree that came to rest on a rounded position
        // would fail the last check.
        const Ref shaker = Place(game, "round-tree", {3.1f, 0.7f});
        SwitchTo(game, EGameState::ArchitectPlaymode);
        ASSERT_TRUE(fire->GetComponent<AudioSource>()->IsPlaying());

        game.player.Click(ScreenPointOn(fire));
        EXPECT_FALSE(IsLit(fire));
        EXPECT_FALSE(ParticlesOf(fire).IsEmitting());
        EXPECT_FALSE(fire->GetComponent<AudioSource>()->IsPlaying());

        game.player.Click(ScreenPointOn(shaker));
        game.Step(3);
        EXPECT_NE(Vec2(shaker->Position()), Vec2(3.1f, 0.7f));
        // This click comes while the tree is still displaced from the first one. If the current
        // position were taken as its home, it would come to rest beside the place where it stood.
        game.player.Click(ScreenPointOn(shaker));
        game.StepSeconds(1);
        EXPECT_EQ(Vec2(shaker->Position()), Vec2(3.1f, 0.7f));
    });
}

TEST(Loops, NearestTheMiddleOfTheScreenIsHeardAboveTheOthers) {
    Play([](Journey& game) {
        OpenEditor(game);
        const Ref first = Place(game, "campfire", {1, 0})->GetComponent<AudioSource>();
        const Ref second = Place(game, "campfire", {8, 0})->GetComponent<AudioSource>();
        EXPECT_EQ(first->Group(), SoundManager::AmbientMixerGroup());

        CameraController::Instance()->SetPosition({7, 0});
        // The event is raised by hand with the new position, so that its listeners hear of the
        // move. With the camera at x = 7 the first fire is 6 away and the second 1, so the second
        // takes over the ambient group.
        CameraController::Instance()->OnCameraMove.Raise({7, 0});
        EXPECT_EQ(first->Group(), SoundManager::BackgroundAmbientMixerGroup());
        EXPECT_EQ(second->Group(), SoundManager::AmbientMixerGroup());
    });
}

TEST(Loops, AreHeardOnlyInTheShiftsInWhichTheirThingIsSeen) {
    Play([](Journey& game) {
        OpenEditor(game);
        const Ref fire = Place(game, "campfire", {-4, 0});
        const AudioSource& sound = *fire->GetComponent<AudioSource>();
        Shift::AddShiftMode(EShiftType::Night);
        EditOnly(EShiftMode::Primary);
        fire->GetComponent<DistributeShifts>()->DistributeDisabledIn(EShiftMode::Secondary);
        // The hidden shift comes first, so the sound has to stop and then start again when the
        // fire is back in view.
        for (const EShiftMode mode : {EShiftMode::Secondary, EShiftMode::Primary}) {
            Shift::ShiftTo(mode, 0, 0);
            game.Step(2);
            EXPECT_EQ(sound.IsPlaying(), mode == EShiftMode::Primary);
        }
        SwitchTo(game, EGameState::ArchitectPlaymode);
        game.player.Click(ScreenPointOn(fire));
        EXPECT_FALSE(sound.IsPlaying());
    });
}

TEST(BriefEffects, OfTapsAndFindsAreUsedAgainOrRemoveThemselves) {
    Play([](Journey& game) {
        OpenEditor(game);
        SwitchTo(game, EGameState::ArchitectPlaymode);
        // Counts the effects that are active three frames after a tap. Inactive ones are left out
        // of the count, so an effect kept for another use does not add to it.
        const auto tap = [&](Vec2 point) {
            game.player.Click(Camera::Main()->WorldToScreen(point));
            game.Step(3);
            return Scene::FindComponents<VFXLayering>();
        };
        EXPECT_THAT(tap({-4, 0}), SizeIs(1));
        EXPECT_THAT(tap({-2, 0}), SizeIs(2));
        PlayFxAtPosition::PlayAnimAt(Vec3(4, 2, 0), 0, true);
        game.StepSeconds(0.3f);
        ASSERT_TRUE(Scene::Find("Objective Found"));
        // The object's position is in screen coordinates, so the world point (4, 2) is converted
        // before the distance is taken, with less than one unit allowed.
        EXPECT_LT(
            glm::distance(Vec2(Scene::Find("Objective Found")->Position()), Camera::Main()->WorldToScreen({4, 2})), 1);
        // Must be read before the three-second wait below, after which the object is gone and the
        // reference would dangle.
        const AudioSource& chime = *Scene::Find("Objective Found")->GetComponent<AudioSource>();
        EXPECT_TRUE(chime.IsPlaying());
        EXPECT_EQ(chime.Group(), SoundManager::EffectsMixerGroup());
        game.Screenshot("brief-effects");

        game.StepSeconds(3);
        EXPECT_FALSE(Scene::Find("Objective Found"));
        // A count of one shows that the two earlier taps have ended: the new tap is the sole
        // active effect.
        EXPECT_THAT(tap({0, 0}), SizeIs(1));
    });
}

}  // namespace
}  // namespace velmora
