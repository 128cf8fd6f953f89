/*
 * Places things in the editor, often saves and reloads them, and clicks them in test play to see
 * what changes. Reloading makes the tests cover what a record restores and not only what was just
 * placed, which is why entities are looked up again by position afterwards. Other tests follow
 * objectives through finding, resetting, deleting and undoing, and a click shape through
 * mirroring.
 */
#include "editor/tools/selection/ArchitectSelector.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/PolygonCollider.h"
#include "map/MapTest.h"
#include "map/effects/LightSub.h"
#include "map/entities/ObjectiveSub.h"
#include "map/movement/MovementController.h"
#include "map/rendering/IRendererTouchpoint.h"
#include "play/objectives/Objectives.h"

namespace velmora {
namespace {

using testing::SizeIs;

/// Whether clicking the thing that stands at the position changes what the look reads of it.
bool ChangesOnClick(Journey& game, Vec2 position, const auto& look) {
    const Ref<Entity> entity = EntityAt(position);
    // The look may return anything that compares with !=, so one helper serves a flag, a state
    // name, bounds or a whole record. The result is kept by value, so that the second look is
    // compared with the state before the click.
    const auto before = look(*entity);
    game.player.Click(ScreenPointOn(entity));
    game.Step(3);
    return look(*entity) != before;
}

TEST(LoadedThings, AnswerAClickInTestPlay) {
    Play([](Journey& game) {
        OpenEditor(game);
        Place(game, "gas-lamp", {-4, -1});
        Place(game, "duck", {-2, 0});
        Place(game, "barrel", {0, 0});
        Place(game, "parasol", {2, 0});
        SaveAndReload(game);
        SwitchTo(game, EGameState::ArchitectPlaymode);
        game.StepSeconds(1);
        const auto changesOnClick = [&](Vec2 position, const auto& look) {
            return ChangesOnClick(game, position, look);
        };
        EXPECT_TRUE(
            changesOnClick({-4, -1}, [](Entity& lamp) { return lamp.GetComponent<LightSub>()->IsALightEnabled(); }));
        EXPECT_TRUE(changesOnClick({-2, 0}, [](Entity& duck) { return duck.GetComponent<Animator>()->StateName(); }));
        EXPECT_TRUE(changesOnClick(
            {0, 0}, [](Entity& barrel) { return barrel.GetComponent<IRendererTouchpoint>()->GetBounds(); }));
        EXPECT_TRUE(changesOnClick({2, 0}, [](Entity& parasol) { return RecordOf(&parasol); }));
    });
}

TEST(LoadedThings, AnswerClicksWhileACharacterWalksWhoIsBackOnItsFirstPointInTheEditor) {
    Play([](Journey& game) {
        OpenEditor(game);
        Place(game, "detective");
        Place(game, "gas-lamp", {-5, -2});
        Place(game, "campfire", {-2, -3});
        Place(game, "parasol", {3, -3});
        Place(game, "round-tree", {5.5f, -1});
        MakeObjective(Place(game, "teddy-bear", {-4, 2}), "a;b}c");
        std::string text = MapSerializer::MapText();
        // Steps over the four characters of the tag to its value, which the next line replaces up
        // to the closing brace: {11>old} keeps its frame and only old is exchanged. It is the
        // first such field in the text.
        const std::size_t path = text.find("{11>") + 4;
        text.replace(path, text.find('}', path) - path, "0;1%0|0;0;-1%2|0;0;-1");
        LoadMapText(game, text);
        const Ref<Entity> walker = EntityAt({0, 0});

        SwitchTo(game, EGameState::ArchitectPlaymode);
        game.StepUntil([&] { return walker->Position().x > 0.5f; });
        const auto changesOnClick = [&](Vec2 position, const auto& look) {
            return ChangesOnClick(game, position, look);
        };
        EXPECT_TRUE(
            changesOnClick({-5, -2}, [](Entity& lamp) { return lamp.GetComponent<LightSub>()->IsALightEnabled(); }));
        EXPECT_TRUE(
            changesOnClick({-2, -3}, [](Entity& fire) { return fire.GetComponent<AudioSource>()->IsPlaying(); }));
        EXPECT_TRUE(changesOnClick({3, -3}, [](Entity& parasol) { return RecordOf(&parasol); }));
        EXPECT_TRUE(changesOnClick({5.5f, -1}, [](Entity& tree) { return Vec2(tree.Position()); }));
        game.player.Click(ScreenPointOn(EntityAt({-4, 2})));
        game.StepSeconds(1);
        EXPECT_TRUE(Objectives::ObjectiveList().at(0)->Unlocked);
        EXPECT_TRUE(walker->GetComponent<MovementController>()->IsMoving());

        SwitchTo(game, EGameState::Architect);
        // Compared exactly: leaving test play puts the character back on its point, and the reload
        // shows that the walk did not get into the saved map.
        EXPECT_EQ(Vec2(walker->Position()), Vec2(0, 0));
        SaveAndReload(game);
        EXPECT_EQ(Vec2(EntityAt({0, 0})->Position()), Vec2(0, 0));
        EXPECT_EQ(Objectives::ObjectiveList().at(0)->Description, "abc");
    });
}

TEST(Objective, IsFoundOnceUntilItIsResetAndKeepsOnlyWhatARecordCanCarryOfItsHint) {
    Play([](Journey& game) {
        OpenEditor(game);
        // Semicolons, braces, brackets and line ends have a meaning in a record, so they are
        // dropped from the hint and abc is left.
        MakeObjective(Place(game, "teddy-bear"), "a;b}c]\n");
        MakeObjective(Place(game, "ball", {3, 0}), "a ball");
        SaveAndReload(game);
        ASSERT_THAT(Objectives::ObjectiveList(), SizeIs(2));
        EXPECT_EQ(Objectives::ObjectiveList().front()->Description, "abc");
        EXPECT_EQ(CurrentMapData::ObjectiveCount(), 2);

        SwitchTo(game, EGameState::ArchitectPlaymode);
        const Tally found(Objectives::Instance().OnObjectiveFound);
        const Vec2 bear = ScreenPointOn(EntityAt({0, 0}));
        // The first point misses by 200, the second finds the bear and the third meets one already
        // found, which makes a count of 1. After the reset the same point counts again.
        for (const Vec2& point : {bear + Vec2(-200, 0), bear, bear}) {
            game.player.Click(point);
            game.StepSeconds(1);
        }
        EXPECT_EQ(found.count, 1);
        Objectives::Instance().ResetObjectives();
        game.player.Click(bear);
        EXPECT_EQ(found.count, 2);
    });
}

TEST(ObjectiveCount, FollowsADeletionAndItsUndoButNoCopy) {
    Play([](Journey& game) {
        OpenEditor(game);
        const Ref<Entity> key = Place(game, "key");
        MakeObjective(key, "a key");
        // The field is empty in a copy's record, so the hint stays with the original and a copy
        // does not become an objective.
        EXPECT_THAT(RecordOf(key, ESerializationType::Copy), testing::HasSubstr("{1>}"));
        ArchitectSelector::SelectObject(&key->Object());
        game.player.Press(EKey::Delete);
        game.StepSeconds(0.5f);
        EXPECT_EQ(CurrentMapData::ObjectiveCount(), 0);
        game.player.Press(EKey::LeftCtrl, EKey::Z);
        game.StepSeconds(0.5f);
        EXPECT_EQ(CurrentMapData::ObjectiveCount(), 1);
        EXPECT_THAT(Objectives::ObjectiveList(), SizeIs(1));
    });
}

TEST(ClickShape, IsMirroredWithItsEntityAlsoWhenLoadedFlipped) {
    Play([](Journey& game) {
        OpenEditor(game);
        const auto shape = [] { return Entities().at(0)->GetComponent<Collider>()->Bounds(); };
        IRendererTouchpoint& renderer = *Place(game, "wheelbarrow")->GetComponent<IRendererTouchpoint>();
        const Box facingRight = shape();
        const float axis = renderer.GetMirrorReferencePoint().x;
        // A shape centred on the axis would look the same mirrored, and the checks below would
        // pass without a flip.
        ASSERT_GT(std::abs(facingRight.Centre().x - axis), 0.01f);

        renderer.Flip();
        const Box facingLeft = shape();
        // Mirroring swaps the edges: with the axis at 1 and a right edge at 3, the new left edge
        // is 2 * 1 - 3 = -1.
        EXPECT_NEAR(facingLeft.min.x, 2 * axis - facingRight.max.x, 0.001f);
        SaveAndReload(game);
        EXPECT_EQ(shape(), facingLeft);
        Entities().at(0)->GetComponent<IRendererTouchpoint>()->Flip();
        EXPECT_EQ(shape(), facingRight);
    });
}

}  // namespace
}  // namespace velmora
