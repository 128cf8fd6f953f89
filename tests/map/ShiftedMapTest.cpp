/*
 * Builds one map whose objects differ between day and night, then takes it through saving, test
 * play, removal of a shift and commands on single objects. BuildDayAndNight does the shared work
 * and leaves the first shift on show, so each test finds objects by their daytime cells through
 * EntityAt. What is seen on screen is judged by the enabled state of renderers and by colours, and
 * what is stored by the text of an object's record. ShiftTo switches without a fade, except where
 * the fade itself is the subject.
 */
#include "core/flow/LoadAssistant.h"
#include "core/util/MainLight.h"
#include "editor/tools/selection/Selectable.h"
#include "engine/render/light/Light.h"
#include "input/InputManager.h"
#include "map/MapTest.h"
#include "map/background/BackgroundPainter.h"
#include "map/effects/LightSub.h"
#include "map/effects/VFXSub.h"
#include "map/movement/MovableSub.h"
#include "map/movement/TargetingSlots.h"
#include "map/rendering/IIndividuallyRecolourable.h"
#include "map/shifts/AddShift.h"
#include "map/shifts/DistributeShifts.h"
#include "ui/UIAssistant.h"

namespace velmora {
namespace {

using enum EShiftMode;
using testing::SizeIs;

const Colour RED{0.8f, 0.2f, 0.2f, 1};

// Zero durations make the change immediate; the three frames let the objects follow it before a
// test looks at them.
void ShiftTo(Journey& game, EShiftMode mode) {
    Shift::ShiftTo(mode, 0, 0);
    game.Step(3);
}

bool IsDrawn(const Entity* entity) {
    return entity->GetComponent<IRendererTouchpoint>()->GetEnabled();
}

Colour ColourOf(const Entity* entity) {
    return entity->GetComponent<IIndividuallyRecolourable>()->GetColourFor(EColourGroupType::Primary);
}

/// By night the barrel has moved, the bench is red, the cat has gone, the owl has come, the lamp is switched, the
/// fountain rests and a cell of the ground is red. It is left showing the day.
void BuildDayAndNight(Journey& game) {
    OpenEditor(game);
    const Ref<Entity> barrel = Place(game, "barrel", {-4, 0}), bench = Place(game, "bench", {-1, -2});
    const Ref<Entity> cat = Place(game, "cat", {1, 0}), lamp = Place(game, "gas-lamp", {3, -1});
    const Ref<Entity> fountain = Place(game, "fountain", {6, 0});
    // Objects placed up to here belong to both shifts. Adding the shift has to come before the
    // switch below, because a map of one shift does not shift at all.
    game.Make(R"({"AddShift": {"_type": "Day", "_uniqueType": true}})")->GetComponent<AddShift>()->Execute();
    // With the second shift on show, the edits that follow apply to the night and leave the day as
    // it was built.
    ShiftTo(game, Secondary);
    barrel->GetComponent<MovableSub>()->SavedMove({-4, 2});
    barrel->GetComponent<TargetingSlots>()->IncreasePivotOffsetPlayerOverride(0.5f);
    bench->GetComponent<IIndividuallyRecolourable>()->SetColourFor(EColourGroupType::Primary, RED);
    cat->GetComponent<DistributeShifts>()->DistributeDisabledIn(Secondary);
    // Placed while the night is shown, so it belongs to the night alone and stays hidden by day.
    Place(game, "owl", {0, 2});
    lamp->GetComponent<LightSub>()->ExecuteClick();
    fountain->GetComponent<VFXSub>()->ToggleVfx();
    // Painting is told its shift by argument, where most edits above go by the one on show.
    BackgroundPainter::Instance()->OverrideTile(0, {2, 2}, RED, Secondary);
    ShiftTo(game, Primary);
}

TEST(TwoShiftMap, KeepsEveryDifferenceThroughSavingAndLoading) {
    Installation machine;
    machine.Play([&](Journey& game) {
        BuildDayAndNight(game);
        CurrentMapData::SetMapName("Square");
        // Waits for the loading, then for any shift it started, then a second more, so the next
        // save does not catch the map half built. The text returned is the one written before
        // loading.
        const auto saveAndLoad = [&] {
            EXPECT_TRUE(MapSerializer::Instance()->SerializeMap(false, false));
            LoadAssistant::LoadMap(machine.Path("SavedCreations/Square.arctct"), false, EGameState::Architect);
            game.WaitUntilLoaded();
            game.StepUntil([] { return !Shift::IsShifting(); });
            game.StepSeconds(1);
            return machine.Read("SavedCreations/Square.arctct");
        };
        const std::string first = saveAndLoad();
        // The second text is written from the loaded map, so anything lost or reordered while
        // loading would make it differ from the first.
        EXPECT_EQ(saveAndLoad(), first);

        // Looked up only now, because loading has replaced the entities that were built at the
        // start.
        const Ref<Entity> barrel = EntityAt({-4, 0}), bench = EntityAt({-1, -2}), cat = EntityAt({1, 0});
        // The owl was placed last and is hidden by day, so it is taken from the end of the list.
        const Ref<Entity> owl = Entities().back();
        const LightSub& lamp = *EntityAt({3, -1})->GetComponent<LightSub>();
        // Remembered and not assumed: the night only has to show the opposite, whichever state a
        // lamp starts in.
        const bool isLitByDay = lamp.IsALightEnabled();
        EXPECT_NE(ColourOf(bench), RED);
        EXPECT_TRUE(IsDrawn(cat));
        EXPECT_FALSE(IsDrawn(owl));
        // Being hidden is not enough, since an invisible object must not be selectable either.
        EXPECT_FALSE(owl->GetComponent<Selectable>()->IsEnabled());
        game.Screenshot("map-first-shift");

        ShiftTo(game, Secondary);
        EXPECT_EQ(barrel->GetComponent<TargetingSlots>()->GetPivotOffsetPlayerOverride(), 0.5f);
        EXPECT_EQ(Vec2(barrel->Position()), Vec2(-4, 2));
        EXPECT_EQ(ColourOf(bench), RED);
        EXPECT_FALSE(IsDrawn(cat));
        EXPECT_TRUE(IsDrawn(owl));
        EXPECT_EQ(Vec2(owl->Position()), Vec2(0, 2));
        EXPECT_NE(lamp.IsALightEnabled(), isLitByDay);
        game.StepSeconds(2);
        game.Screenshot("map-second-shift");
    });
}

TEST(TwoShiftMap, FadesToTheNextShiftInTestPlayAndGivesInputBack) {
    Play([](Journey& game) {
        BuildDayAndNight(game);
        SwitchTo(game, EGameState::ArchitectPlaymode);
        const Ref<Entity> cat = EntityAt({1, 0});
        // Taken before the press, as the reference for telling that the fade has begun.
        const Colour daylight = MainLight::Light()->Tint();

        game.player.Press(EGamepadButton::North);
        game.StepSeconds(1);
        EXPECT_NE(MainLight::Light()->Tint(), daylight);
        // A second into the fade the light has changed, but the objects have not been exchanged
        // yet. The cat disappears by the time the shift is over.
        EXPECT_TRUE(IsDrawn(cat));
        game.StepUntil([] { return !Shift::IsShifting(); });
        EXPECT_FALSE(IsDrawn(cat));

        game.StepSeconds(1);
        game.player.Press(EGamepadButton::North);
        // The mode changes as a shift begins, so it can be read right after the press without
        // waiting for the fade.
        EXPECT_EQ(Shift::Mode(), Primary) << "the key works again";
    });
}

TEST(TwoShiftMap, LosesOnlyWhatBelongsToTheSecondShiftWhenThatIsRemoved) {
    Play([](Journey& game) {
        BuildDayAndNight(game);
        ShiftTo(game, Secondary);
        // The button is made from its widget description, under a name that the clicks below can
        // find.
        game.Make(R"({"name": "Remove Under Test", "include": "widgets/remove-shift-button"})",
                  UIAssistant::CanvasObject());
        game.Step();
        game.player.Click("Remove Under Test");
        ExpectPopUp(game, "SHIFTS/REMOVE_TEXT", "Cancel");
        // Cancelling must leave both shifts in place, so the same button can be pressed again.
        EXPECT_TRUE(Shift::HasAnyShifts());
        game.player.Click("Remove Under Test");
        ExpectPopUp(game, "SHIFTS/REMOVE_TEXT", "Remove");

        // Barrel, bench, cat, lamp and fountain remain. The owl existed in the second shift alone
        // and goes with it.
        EXPECT_THAT(Entities(), SizeIs(5));
        EXPECT_EQ(CurrentMapData::ObjectCount(), 5);
        // The barrel's record holds its daytime cell, -4|0, as a plain value with no pair for a
        // second shift.
        EXPECT_THAT(RecordOf(EntityAt({-4, 0})), testing::HasSubstr("{0>-4|0}{5>1}{7>0;"));
        EXPECT_NE(ColourOf(EntityAt({-1, -2})), RED);
        EXPECT_TRUE(IsDrawn(EntityAt({1, 0})));
    });
}

TEST(TwoShiftMap, LetsAnObjectJoinTheOtherShiftWhereItStandsAndDropsOneThatIsInNeither) {
    Play([](Journey& game) {
        BuildDayAndNight(game);
        const Ref<Entity> cat = EntityAt({1, 0}), key = Place(game, "key", {2, 2});
        // The key was placed by day at 2|2 and must come up in the night at the same cell.
        key->GetComponent<DistributeShifts>()->DistributeEnabledIn(Secondary);
        // The cat was already missing by night. Taken out of the day as well, it is in no shift,
        // so the entity is destroyed and the reference reads as empty.
        cat->GetComponent<DistributeShifts>()->DistributeDisabledIn(Primary);
        ShiftTo(game, Secondary);
        EXPECT_FALSE(cat);
        EXPECT_TRUE(IsDrawn(key));
        EXPECT_EQ(Vec2(key->Position()), Vec2(2, 2));
    });
}

TEST(ContextCommands, ActOnEverySelectedObject) {
    Play([](Journey& game) {
        BuildDayAndNight(game);
        const Ref<Entity> barrel = EntityAt({-4, 0}), bench = EntityAt({-1, -2});
        // Both entries start empty. Every component of both objects that offers a command adds its
        // part to them, so calling one action once acts on the whole selection.
        IAppearInContextMenu::ActionByElement actions{{EContextElement::LayerForward, {}},
                                                      {EContextElement::ShiftReset, {}}};
        for (const Entity* entity : {barrel, bench}) {
            for (auto* offer : entity->GetComponents<IAppearInContextMenu>()) offer->LinkToActions(actions);
        }
        // Linking must fill the two requested commands and add no others.
        ASSERT_THAT(actions, SizeIs(2));
        for (const auto& [element, action] : actions) action();

        EXPECT_THAT(RecordOf(barrel), testing::HasSubstr("{0>-4|2}{5>1}{7>1@-0.5@2@0.5@;"));
        // The bench had no offset by night, so its second value is 0.
        EXPECT_THAT(RecordOf(bench), testing::HasSubstr("{0>-1|-2}{5>1}{7>1@-0.5@2@0@;"));
    });
}

}  // namespace
}  // namespace velmora
