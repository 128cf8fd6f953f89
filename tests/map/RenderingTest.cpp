/*
 * Checks what the map shows: the draw order of things, the recording of a frame on several
 * threads, the palette, layered and swapping sprites, and the painted ground. The tests change
 * components or painter directly, or through the mouse, step the game so that the change takes
 * effect, and then read sorting orders, sprite names, tile counts or saved text. Several depend on
 * the shift that is shown and on whether edits go to both shifts, so they set these before they
 * change anything.
 */
#include <functional>

#include <nlohmann/json.hpp>

#include "editor/tools/history/ActionTracker.h"
#include "engine/assets/Assets.h"
#include "engine/base/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/Routines.h"
#include "harness/Maps.h"
#include "map/background/BackgroundPainter.h"
#include "map/background/BackgroundVFX.h"
#include "map/catalogue/EntityDataCollection.h"
#include "map/effects/VFXLayering.h"
#include "map/files/MapSerializer.h"
#include "map/movement/MovableSub.h"
#include "map/movement/TargetingSlots.h"
#include "map/rendering/LayeredSpriteSub.h"
#include "map/rendering/Layering.h"
#include "map/rendering/SpriteSwapSub.h"
#include "map/shifts/Shift.h"
#include "play/camera/CameraController.h"
#include "support/RecordedFrame.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr auto MAP = ESerializationType::Map;

int OrderOf(const Entity* entity) {
    return entity->GetComponent<IRendererTouchpoint>()->GetSortingOrder(false);
}

/// Adds a layer in the next frame, before the routines started after it have run.
Routine AddLayerNextFrame(Ref<LayeredSpriteSub> sprite) {
    // The Ref is taken by value, so the coroutine keeps its own copy across the wait.
    co_await NextFrame();
    sprite->Deserialize("0;art/particles@disc", MAP);
}

std::string InkOf(const Entity* entity) {
    // The entity needs at least one renderer, and the first one must already have its sprite.
    return entity->GetComponent<LayeredSpriteSub>()->SpriteRenderers().front()->CurrentSprite()->AssetName();
}

Colour Named(std::string_view name) {
    return *Assets::NamedColour(name);
}

std::size_t TilesOn(std::string_view layer) {
    return Scene::Find(layer)->GetComponent<Tilemap>()->TileCount();
}

TEST(DrawOrder, PutsTheLowerPivotInFrontThroughMovesArrivalsAndLoads) {
    Play([](Journey& game) {
        OpenEditor(game);
        const Ref front = Place(game, "barrel", {0, -1});
        const Ref middle = Place(game, "crate", {0, 0});
        const Ref back = Place(game, "sack", {0, 1});
        const auto orders = [&] { return std::array{OrderOf(front), OrderOf(middle), OrderOf(back)}; };
        // The things arrive from front to back, so the last one placed has to get the lowest
        // order.
        EXPECT_THAT(orders(), ElementsAre(2, 1, 0)) << "a newcomer does not stay in front";

        back->GetComponent<MovableSub>()->SavedMove({0, -2});
        game.Step();
        // At a height of -2 the sack is now below the barrel at -1, so it moves from order 0 to 2.
        EXPECT_THAT(orders(), ElementsAre(1, 0, 2));

        back->GetComponent<MovableSub>()->SavedMove({0, 1});
        // The crate stays at height 0, but its pivot drops to -1.5. That is below the barrel at
        // -1, so the crate goes in front.
        middle->GetComponent<TargetingSlots>()->DecreasePivotOffsetPlayerOverride(1.5f);
        game.Step();
        EXPECT_THAT(orders(), ElementsAre(1, 2, 0));

        Place(game, "rug-round", {0.1f, 0.9f});
        SaveAndReload(game);
        // The reload made new entities, so they are looked up by position. The rug at 0.9 is lower
        // than the sack at 1 and still lies under it, so height alone does not decide. The crate
        // keeps its lowered pivot through the save and stays in front of the barrel.
        EXPECT_THAT((std::array{OrderOf(EntityAt({0.1f, 0.9f})), OrderOf(EntityAt({0, 1})), OrderOf(EntityAt({0, -1})),
                                OrderOf(EntityAt({0, 0}))}),
                    ElementsAre(0, 1, 2, 3));

        // What is deleted leaves the lists before the next sort meets it.
        const Ref rug = EntityAt({0.1f, 0.9f});
        const Ref raised = EntityAt({0, 0});
        const Ref mover = EntityAt({0, 1});
        EntityAt({0, -1})->Object().Destroy();
        game.Step();
        // At -4 the mover passes the crate's pivot of -1.5. The orders then run from 0 to 2, with
        // no gap where the deleted barrel was.
        mover->GetComponent<MovableSub>()->SavedMove({0, -4});
        game.Step();
        EXPECT_THAT((std::array{OrderOf(rug), OrderOf(raised), OrderOf(mover)}), ElementsAre(0, 1, 2));
    });
}

TEST(DrawOrder, SortsByThePivotAsItIsNowAfterChangesThatRaiseNothing) {
    Play([](Journey& game) {
        OpenEditor(game);
        // Each lowers the pivot of the thing behind below that of the thing in front, and nothing tells the draw order.
        const std::pair<std::string_view, std::function<void(Entity&)>> changes[] = {
            {"an override set quietly", [](Entity& back) { back.GetComponent<TargetingSlots>()->SetOverride(-3); }},
            {"a pivot read from a record",
             [](Entity& back) { back.GetComponent<TargetingSlots>()->Deserialize("0;0|-3;0|0", MAP); }},
            {"a move that raises nothing",
             [](Entity& back) { back.GetComponent<MovableSub>()->EventlessSavedMove({back.Position().x, -3}); }},
            {"the other shift shown",
             [](Entity& back) {
                 Shift::AddShiftMode(EShiftType::Night);
                 // The pairs give mode 1 an offset of 0 and mode 2 an offset of -3, so the crate
                 // comes to the front in the second shift only. The sort that follows settles the
                 // order for the first shift, which leaves the change of shift as the one thing
                 // the later sort can react to. This case has to stay last, since it leaves a
                 // second shift behind.
                 back.GetComponent<TargetingSlots>()->Deserialize("1@0@2@-3@;0|0;0|0", MAP);
                 Layering::Instance()->FullSort();
                 // The shift's own events come later; the mode is the new one from now on.
                 Shift::ShiftTo(EShiftMode::Secondary, 5, 5);
             }},
        };
        float x = 0;
        for (const auto& [what, change] : changes) {
            const Ref front = Place(game, "barrel", {x, 0});
            const Ref back = Place(game, "crate", {x, 1});
            game.Step();
            // The pairs of earlier cases stay on the map, so the two orders are compared with each
            // other and not with fixed numbers.
            ASSERT_LT(OrderOf(back), OrderOf(front)) << what;
            change(*back);
            Layering::Instance()->FullSort();
            EXPECT_GT(OrderOf(back), OrderOf(front)) << what;
            x += 3;
        }
    });
}

TEST(Recording, InPiecesGivesTheFrameOfOneThreadForACrowdedMapByDayAndByNight) {
    Play([](Journey& game) {
        OpenEditor(game);
        // The fixed seed gives the same crowd on each run.
        Random::Seed(2);
        const auto& entries = EntityDataCollection::Instance()->EntityData;
        for (std::size_t index = 0; index < 3 * entries.size(); ++index) {
            const AssetRef<Template>& kind = entries[index % entries.size()]->LinkedTemplate;
            // The position is drawn even for an entry without a template, so such an entry does
            // not shift the random numbers of those after it.
            const Vec2 position{Random::Float(-30, 30), Random::Float(-17, 17)};
            if (kind) StartPlacing(std::string_view(kind->Key()).substr(std::strlen("templates/")), position);
        }
        CameraController::Instance()->SetZoomOffset(17);
        game.StepSeconds(1);
        const auto expectTheSameInPieces = [] {
            // The frame recorded on one thread is the measure for the others. It needs more than
            // one batch, or there would be nothing to put together in the wrong order.
            const RecordedFrame whole = RecordedFrame::On(1);
            ASSERT_GT(whole.batches.size(), 1u);
            EXPECT_TRUE(RecordedFrame::On(RenderQueue::MOST_THREADS) == whole);
            EXPECT_TRUE(RecordedFrame::On(4, 0) == whole);
            EXPECT_TRUE(RecordedFrame::On(3, 0) == whole);
        };
        expectTheSameInPieces();
        Shift::AddShiftMode(EShiftType::Night);
        game.StepSeconds(1);
        expectTheSameInPieces();
    });
}

TEST(Palette, KeepsTheIdsOfItsColoursAndHasAnEffectForEachOfThePainters) {
    Play([](Journey& game) {
        OpenEditor(game);
        const auto& colours = PredefinedColourDatabase::Instance();
        // The ids follow the order of the file, which ordered_json keeps; the plain json type
        // would sort the names.
        const auto palette = nlohmann::ordered_json::parse(ReadContentFile(Assets::Folder() / "palette.json"));
        int id = 0;
        for (const auto& [name, value] : palette.items())
            EXPECT_TRUE(colours->GetObjectByID(id++)->IsColour(Named(name))) << name;

        const Ref painter = BackgroundPainter::Instance();
        // No ground has the index -1, so the brush is over none of them while the effects are
        // made.
        painter->SetCurrentlyVisitedTilemap(-1);
        for (const auto& colour : painter->GetPredefinedColours()) {
            painter->SetCurrentlySelectedColour(colour);
            BackgroundVFX::TrySpawnVFXAt({0, 0});
        }
        game.Step(2);
        // The scene has no other VFXLayering, so a colour without an effect would make the count
        // too small.
        EXPECT_EQ(Scene::FindComponents<VFXLayering>().size(), painter->GetPredefinedColours().size());
    });
}

TEST(LayeredSprite, ReadsEveryFormAndCanBeWrittenWhileItLoads) {
    Play([](Journey& game) {
        OpenEditor(game);
        // The short form art/particles@disc is written out in full, with the offset 0|0|0 and the
        // colour 1|1|1|1. A sprite that cannot be found keeps its text, so saving the map does not
        // lose it.
        const struct {
            const char* read;
            const char* written;
            bool hasSprite;
        } cases[] = {
            {"1;0@0.1|0.25|0@1%1|0.5|0.5|1%2%0.2|0.2|0.2|1%@1", "1;0@0.1|0.25|0@1%1|0.5|0.5|1%2%0.2|0.2|0.2|1%@1",
             true},
            {"0;art/particles@disc", "0;art/particles@0|0|0@1|1|1|1@disc", true},
            {"0;0@0|0|0@1|1|1|1@renamed", "0;0@0|0|0@1|1|1|1@renamed", false},
            {"0;../../etc@0|0|0@1|1|1|1@passwd", "0;../../etc@0|0|0@1|1|1|1@passwd", false},
        };
        for (const auto& [read, written, hasSprite] : cases) {
            SCOPED_TRACE(read);
            // Deserialize adds a layer to those already there, so each case starts with a new
            // object.
            const Ref sprite = game.Make(R"({"LayeredSpriteSub": {}})")->GetComponent<LayeredSpriteSub>();
            sprite->Deserialize(read, MAP);
            EXPECT_FALSE(sprite->IsDoneLoading());
            // The text has to be complete before the sprite arrives, since a map can be saved in
            // that very frame.
            EXPECT_EQ(sprite->Serialize(MAP), written);
            game.Step(2);
            EXPECT_TRUE(sprite->IsDoneLoading());
            EXPECT_EQ(static_cast<bool>(sprite->SpriteRenderers().front()->CurrentSprite()), hasSprite);
        }
    });
}

TEST(LayeredSprite, GivesEachLayerItsSpriteOneFrameAfterItWasAdded) {
    Play([](Journey& game) {
        OpenEditor(game);
        const Ref sprite = game.Make(R"({"LayeredSpriteSub": {}})")->GetComponent<LayeredSpriteSub>();
        const auto loaded = [&] {
            std::string each;
            for (const auto& renderer : sprite->SpriteRenderers()) each += renderer->CurrentSprite() ? '+' : '-';
            return each;
        };
        // This has to start before the sprite's own loading. In the next frame it adds the third
        // layer first, then the two older layers get their sprites, which gives ++-. The third
        // waits a frame of its own.
        Routines::Start(AddLayerNextFrame(sprite));
        sprite->Deserialize("1;0@0.1|0.25|0@1%1|0.5|0.5|1%2%0.2|0.2|0.2|1%@1", MAP);
        sprite->Deserialize("0;art/particles@disc", MAP);
        EXPECT_EQ(loaded(), "--");
        game.Step(1);
        EXPECT_EQ(loaded(), "++-");
        EXPECT_FALSE(sprite->IsDoneLoading());
        game.Step(1);
        EXPECT_EQ(loaded(), "+++");
        EXPECT_TRUE(sprite->IsDoneLoading());
    });
}

TEST(LayeredSprite, KeepsItsTintThroughBlackAndItsColoursPerShift) {
    Play([](Journey& game) {
        OpenEditor(game);
        const Ref sprite = Place(game, "barrel")->GetComponent<LayeredSpriteSub>();
        const Ref twin = Place(game, "barrel", {2, 0})->GetComponent<LayeredSpriteSub>();
        EXPECT_TRUE(sprite->IsEqualTo(*twin));

        const Colour tint{0.5f, 0.5f, 1, 1};
        sprite->SetRendererColour(tint);
        // Black times the tint is black, so the tint cannot be worked out again from the colour
        // shown. Red comes back as red times tint only if the tint is kept apart.
        sprite->SetColourFor(EColourGroupType::Primary, Colour::BLACK);
        sprite->SetColourFor(EColourGroupType::Primary, Named("red"));
        EXPECT_EQ(sprite->SpriteRenderers()[1]->Tint(), Named("red") * tint);
        EXPECT_FALSE(sprite->IsEqualTo(*twin));

        Shift::AddShiftMode(EShiftType::Night);
        Shift::ShiftTo(EShiftMode::Secondary, 0, 0);
        // A second call for the shift already shown switches the editing of both shifts at once.
        // It is turned off here so that blue goes to the second shift alone and the first keeps
        // its red.
        if (Shift::IsMultiEdit()) Shift::ShiftTo(EShiftMode::Secondary, 0, 0);
        sprite->SetColourFor(EColourGroupType::Primary, Named("blue"));
        Shift::ShiftTo(EShiftMode::Primary, 0, 0);
        EXPECT_EQ(sprite->SpriteRenderers()[1]->Tint(), Named("red") * tint);
        EXPECT_EQ(sprite->Colours()[1][EShiftMode::Secondary], Named("blue"));
    });
}

TEST(SpriteSwap, StepsOnClicksIsSavedAndGoesBackUnlessItLoops) {
    Play([](Journey& game) {
        OpenEditor(game);
        Place(game, "surprise-box", {-2, 0});
        Place(game, "parasol", {2, 0});
        SwitchTo(game, EGameState::ArchitectPlaymode);
        const auto click = [&](Vec2 at, int times) {
            while (times-- > 0) game.player.Click(ScreenPointOn(EntityAt(at)));
            return InkOf(EntityAt(at));
        };
        // The box has reached its last look and stays open on further clicks. The parasol loops:
        // two clicks bring it back to closed and a third opens it.
        EXPECT_EQ(click({-2, 0}, 2), "surprise-box.open.ink");
        EXPECT_EQ(click({2, 0}, 2), "parasol.closed.ink");
        EXPECT_EQ(click({2, 0}, 1), "parasol.open.ink");

        // The play over, each shows the look its author chose, and what the author chooses is saved.
        SwitchTo(game, EGameState::Architect);
        EXPECT_EQ(InkOf(EntityAt({-2, 0})), "surprise-box.closed.ink");
        EXPECT_EQ(InkOf(EntityAt({2, 0})), "parasol.closed.ink");
        // In the editor the middle button steps the look, and this choice is part of the saved
        // map.
        game.player.Click(ScreenPointOn(EntityAt({2, 0})), EMouseButton::Middle);
        std::string saved = MapSerializer::MapText();
        LoadMapText(game, saved);
        EXPECT_EQ(InkOf(EntityAt({-2, 0})), "surprise-box.closed.ink");
        EXPECT_EQ(InkOf(EntityAt({2, 0})), "parasol.open.ink");

        // The eight characters are the start of the parasol's block with its saved look 1. If they
        // are not in the text, find gives npos and replace throws.
        LoadMapText(game, saved.replace(saved.find("{15>1%1;"), 8, "{15>1%-7;;x%;"));
        SwitchTo(game, EGameState::ArchitectPlaymode);
        // The unreadable look falls back to the first one, closed, so one click opens the parasol.
        // Had it still been open, the click would have closed it.
        EXPECT_EQ(click({2, 0}, 1), "parasol.open.ink");
    });
}

TEST(BackgroundPainter, PreviewsItsBrushAndMakesAStrokeOneUndoStep) {
    Play([](Journey& game) {
        OpenEditor(game);
        const Ref painter = BackgroundPainter::Instance();
        const std::string blank = painter->Serialize();
        const auto onScreen = [](Vec2 point) { return Camera::Main()->WorldToScreen(point); };
        game.player.MoveTo(onScreen({0, 0.2f}));
        painter->SetCurrentlySelectedColour(2);
        painter->SetCurrentlyVisitedTilemap(0);
        // The size goes from 8 to 0 and then to 3, so the 64 tiles of the large preview have to be
        // taken back before 9 new ones appear.
        for (const int size : {1, 8, 0, 3}) {
            painter->SetBrushSize(size);
            game.Step();
            EXPECT_EQ(TilesOn("Ground 0"), size * size);
        }
        painter->SetCurrentlyVisitedTilemap(1);
        game.Step();
        EXPECT_EQ(TilesOn("Ground 0"), 0);
        // The preview now lies on the other ground, and none of it may reach the saved text.
        EXPECT_EQ(painter->Serialize(), blank);

        game.player.Drag(onScreen({-4, 0.2f}), onScreen({4, 0.2f}), EMouseButton::Left, 1.5f);
        // Takes the preview away, so that the text and the tiles counted below are those of the
        // stroke.
        painter->Deactivate();
        const std::string painted = painter->Serialize();
        // One touch of a brush of size 3 gives 9 tiles, so more than 25 shows that the drag
        // painted along its way.
        EXPECT_GT(TilesOn("Ground 1"), 25);
        EXPECT_EQ(painter->GetColourIndexAt({2, 0.2f}), 2);
        EXPECT_EQ(painter->GetColourIndexAt({2, 5}), 0);

        ActionTracker::Undo();
        // A single undo takes back the whole drag, however many frames it lasted.
        EXPECT_EQ(painter->Serialize(), blank);
        EXPECT_EQ(TilesOn("Ground 1"), 0);
        ActionTracker::Redo();
        // Only the lengths are compared, so the cells may come back in another order.
        EXPECT_EQ(painter->Serialize().size(), painted.size());
    });
}

TEST(BackgroundPainter, KeepsEachShiftsGroundThroughALoadAndDropsWhatIsUnreadable) {
    Play([](Journey& game) {
        OpenEditor(game);
        Shift::AddShiftMode(EShiftType::Night);
        // The text starts with the background for each shift, white in the first and blue in the
        // second. Then come three grounds: one grey cell for both shifts, an empty ground, and a
        // cell that is red in the first shift and fully transparent in the second.
        const std::string ground = "1@1|1|1|1@2@0|0|1|1@{3|-2>0.5|0.5|0.5|1%}}0|0>1@1|0|0|1@2@0|0|0|0@%";
        ASSERT_TRUE(BackgroundPainter::Instance()->Deserialize(ground));
        SaveAndReload(game);
        EXPECT_THAT(MapSerializer::MapText(), HasSubstr(ground));
        EXPECT_EQ(TilesOn("Ground 2"), 1);

        Shift::ShiftTo(EShiftMode::Secondary, 0, 0);
        EXPECT_EQ(TilesOn("Ground 0"), 1);
        // A colour with an alpha of 0 sets no tile, so this ground is empty in the second shift.
        EXPECT_EQ(TilesOn("Ground 2"), 0);
        EXPECT_EQ(Camera::Main()->Background(), (Colour{0, 0, 1, 1}));

        // The second cell has no colour, so the whole text is refused. Even the readable first
        // cell is dropped, and the background becomes grass instead of keeping its last colour.
        EXPECT_FALSE(BackgroundPainter::Instance()->Deserialize("1|1|1|1{0|0>1|1|1|1%1|1%"));
        EXPECT_EQ(TilesOn("Ground 0"), 0);
        EXPECT_EQ(Camera::Main()->Background(), Named("grass"));
    });
}

TEST(BackgroundPainter, UndoesAStrokeInTheShiftAndModeOfEditingThatItWasPaintedIn) {
    for (const bool isPaintedInBothShifts : {false, true}) {
        SCOPED_TRACE(isPaintedInBothShifts);
        Play([&](Journey& game) {
            OpenEditor(game);
            const Ref painter = BackgroundPainter::Instance();
            Shift::AddShiftMode(EShiftType::Night);
            // Shifting to the shift already shown flips between editing one shift and both, which
            // sets the mode this round needs.
            if (Shift::IsMultiEdit() != isPaintedInBothShifts) Shift::ShiftTo(EShiftMode::Primary, 0, 0);
            const std::string blank = painter->Serialize();
            game.player.MoveTo(Camera::Main()->WorldToScreen({0, 0.2f}));
            painter->SetCurrentlySelectedColour(2);
            painter->SetCurrentlyVisitedTilemap(0);
            game.Step();
            painter->ConfirmPreview(true, true);
            painter->Deactivate();
            const std::string painted = painter->Serialize();

            Shift::ShiftTo(EShiftMode::Secondary, 0, 0);
            // The undo is to run in the other shift and in the opposite mode, so the mode is
            // flipped if it is still the one of the stroke.
            if (Shift::IsMultiEdit() == isPaintedInBothShifts) Shift::ShiftTo(EShiftMode::Secondary, 0, 0);
            ActionTracker::Undo();
            game.Step(5);
            // The text holds the ground of both shifts, so an undo applied to the wrong one would
            // leave a difference.
            EXPECT_EQ(painter->Serialize(), blank);
            ActionTracker::Redo();
            game.Step(5);
            EXPECT_EQ(painter->Serialize(), painted);
        });
    }
}

}  // namespace
}  // namespace velmora
