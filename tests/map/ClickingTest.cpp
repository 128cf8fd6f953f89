#include "editor/tools/selection/ArchitectSelector.h"
#include "engine/animation/Animator.h"
#include "engine/physics/PolygonCollider.h"
#include "map/MapTest.h"
#include "map/effects/LightSub.h"
#include "map/entities/ObjectiveSub.h"
#include "map/rendering/IRendererTouchpoint.h"
#include "play/objectives/Objectives.h"

namespace velmora {
namespace {

using testing::SizeIs;

TEST(LoadedThings, AnswerAClickInTestPlay) {
    Play([](Journey& game) {
        OpenEditor(game);
        Place(game, "gas-lamp", {-4, -1});
        Place(game, "duck", {-2, 0});
        Place(game, "barrel", {0, 0});
        Place(game, "parasol", {2, 0});
        LoadMapText(game, MapSerializer::MapText());
        SwitchTo(game, EGameState::ArchitectPlaymode);
        game.StepSeconds(1);
        const auto changesOnClick = [&](Vec2 position, const auto& look) {
            const Ref<Entity> entity = EntityAt(position);
            const auto before = look(*entity);
            game.player.Click(ScreenPointOn(entity));
            game.Step(3);
            return look(*entity) != before;
        };
        EXPECT_TRUE(
            changesOnClick({-4, -1}, [](Entity& lamp) { return lamp.GetComponent<LightSub>()->IsALightEnabled(); }));
        EXPECT_TRUE(changesOnClick({-2, 0}, [](Entity& duck) { return duck.GetComponent<Animator>()->StateName(); }));
        EXPECT_TRUE(changesOnClick(
            {0, 0}, [](Entity& barrel) { return barrel.GetComponent<IRendererTouchpoint>()->GetBounds(); }));
        EXPECT_TRUE(changesOnClick({2, 0}, [](Entity& parasol) { return RecordOf(&parasol); }));
    });
}

TEST(Objective, IsFoundOnceUntilItIsResetAndKeepsOnlyWhatARecordCanCarryOfItsHint) {
    Play([](Journey& game) {
        OpenEditor(game);
        MakeObjective(Place(game, "teddy-bear"), "a;b}c]\n");
        MakeObjective(Place(game, "ball", {3, 0}), "a ball");
        LoadMapText(game, MapSerializer::MapText());
        ASSERT_THAT(Objectives::ObjectiveList(), SizeIs(2));
        EXPECT_EQ(Objectives::ObjectiveList().front()->Description, "abc");
        EXPECT_EQ(CurrentMapData::ObjectiveCount(), 2);

        SwitchTo(game, EGameState::ArchitectPlaymode);
        const Tally found(Objectives::Instance().OnObjectiveFound);
        const Vec2 bear = ScreenPointOn(EntityAt({0, 0}));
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
        ASSERT_GT(std::abs(facingRight.Centre().x - axis), 0.01f);

        renderer.Flip();
        const Box facingLeft = shape();
        EXPECT_NEAR(facingLeft.min.x, 2 * axis - facingRight.max.x, 0.001f);
        LoadMapText(game, MapSerializer::MapText());
        EXPECT_EQ(shape(), facingLeft);
        Entities().at(0)->GetComponent<IRendererTouchpoint>()->Flip();
        EXPECT_EQ(shape(), facingRight);
    });
}

}  // namespace
}  // namespace velmora
