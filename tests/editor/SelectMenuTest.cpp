/*
 * Tests what the editor offers for a selection and what its commands do to the map: the select
 * menu's groups, layer moves and objectives, then the inspector, the upload checks and the context
 * menu. The cases work through clicks, typed text and dialog answers, and check visible names,
 * entity state or saved records. Undo is part of several flows, so the number and order of
 * commands before an undo matters.
 */
#include "EditorSupport.h"
#include "core/flow/PlaymodeChanger.h"
#include "editor/tools/context/UIContextMenu.h"
#include "editor/tools/history/ActionTracker.h"
#include "editor/tools/publishing/MapUploadChecks.h"
#include "engine/assets/Assets.h"
#include "engine/gui/graphics/Text.h"
#include "engine/scene/Routines.h"
#include "engine/text/Localisation.h"
#include "map/effects/LightSub.h"
#include "map/files/CurrentMapData.h"
#include "map/files/MapSerializer.h"
#include "map/movement/MovableSub.h"
#include "map/movement/TargetingSlots.h"
#include "play/objectives/Objectives.h"
#include "ui/UIAssistant.h"
#include "ui/popups/UIPopUp.h"

namespace velmora {
namespace {

using namespace testing;

// Inactive children are skipped and the rest keep their child order, which ElementsAre depends on.
// With nothing selected the result is empty.
std::vector<std::string> ShownGroups() {
    std::vector<std::string> names;
    for (const SceneObject* group : Scene::Find("Select Menu/Groups")->Children()) {
        if (group->IsActive()) names.push_back(group->Name());
    }
    return names;
}

// Needs the hint window to be open. The field is clicked first so that the typed text goes into
// it.
void WriteHint(Editor& editor, std::string_view hint) {
    editor.Click("Hint/Field");
    editor.player.Type(hint);
    editor.game.Screenshot("window-hint");
    editor.Click("Hint/Accept");
}

TEST(SelectMenu, OffersWhatSuitsTheSelection) {
    Edit([](Editor& editor) {
        const Ref<Entity> lamp = Place(editor.game, "victorian/gas-lamp", {-2, -1});
        const Ref<Entity> barrel = Place(editor.game, "barrel", {2, 0});
        editor.Select(lamp);
        EXPECT_THAT(ShownGroups(), ElementsAre("Colour Group", "Light Group", "Layer Group", "Objective Group"));
        EXPECT_EQ(TextOf("Selected Name"), "Gas lamp");
        // The lamp stays selected while the language changes, so the shown name must follow
        // without a new selection. Language 0 is put back for the steps after.
        Localisation::SetLanguage(1);
        EXPECT_EQ(TextOf("Selected Name"), "Farola de gas");
        Localisation::SetLanguage(0);
        editor.Click("Switch Light");
        EXPECT_FALSE(lamp->GetComponent<LightSub>()->IsALightEnabled());

        // Shift adds the barrel to the lamp. The pair shares just the layer commands; a click on
        // empty ground then hides the groups altogether.
        editor.player.Click(ScreenPointOn(barrel), EKey::LeftShift);
        EXPECT_THAT(ShownGroups(), ElementsAre("Layer Group"));
        editor.player.Click(editor.OnScreen({6, 0}));
        editor.Settle();
        EXPECT_THAT(ShownGroups(), IsEmpty());
    });
}

TEST(SelectMenu, SendsTheSelectionPastItsNearestNeighbourOrPastAll) {
    Edit([](Editor& editor) {
        const Ref<Entity> tree = Place(editor.game, "oak-tree", {0, -2});
        for (const float y : {-1.0f, 0.0f}) Place(editor.game, "barrel", {0, y});
        const auto raised = [&] { return tree->GetComponent<TargetingSlots>()->GetPivotOffsetPlayerOverride(); };
        editor.Select(tree);
        // The tree at y = -2 is already in front of both barrels, so this must do nothing and
        // leave nothing to undo.
        editor.Click("Forward");
        EXPECT_FALSE(ActionTracker::UndoAllowed());
        editor.Click("Backward");
        // The nearest barrel is 1 unit behind, the farther one 2. The tree is moved half a unit
        // past them: 1 + 0.5 = 1.5 here and 2 + 0.5 = 2.5 for To Back.
        EXPECT_FLOAT_EQ(raised(), 1.5f);
        editor.Undo();
        editor.Click("To Back");
        EXPECT_FLOAT_EQ(raised(), 2.5f);
        editor.Click("Reset Layer");
        EXPECT_EQ(raised(), 0);
        editor.Undo();
        EXPECT_FLOAT_EQ(raised(), 2.5f);
        editor.Undo();
        EXPECT_EQ(raised(), 0);
    });
}

TEST(SelectMenu, MakesAnObjectiveWhoseHintAndMapNameCannotBreakTheFile) {
    Installation machine;
    machine.Play([&](Journey& game) {
        Editor editor(game);
        Place(game, "key", {-3, 0});
        editor.Select(Place(game, "key", {3, 0}));
        editor.Click("Objective Group/Objective");
        editor.Answer("EDITOR/DELETE_OTHERS");
        WriteHint(editor, "old; lamp}");
        EXPECT_THAT(editor.Positions(), ElementsAre(IsAt(3, 0)));
        EXPECT_THAT(ShownGroups(), Contains("Hint Group"));
        editor.Undo();
        EXPECT_THAT(ShownGroups(), Not(Contains("Hint Group")));
        editor.Redo();

        editor.Click("File Bar/Save");
        editor.Click("Save Map Window/Map Name");
        editor.player.Type("../a");
        editor.Click("Confirm Save");
        // The hint loses its semicolon and brace, and the map name loses its slash, so the file
        // lands inside SavedCreations and not in the folder above.
        EXPECT_THAT(machine.Read("SavedCreations/..a.arctct"), HasSubstr("old lamp"));
        editor.Click("File Bar/Clear");
        editor.Answer("SAVING/CLEAR_CONFIRM");
        // The map must be empty here, or the checks after loading could pass on entities left from
        // before.
        ASSERT_THAT(Entities(), IsEmpty());

        editor.Shortcut(EKey::L);
        editor.Click("Map Entry");
        editor.Click("Edit Map");
        ClickOn(game, Scene::FindComponents<UIPopUp>().at(0)->Object().Find("Pop-up Button"));
        game.WaitUntilLoaded();
        editor.Settle();
        EXPECT_THAT(editor.Positions(), ElementsAre(IsAt(3, 0)));
        EXPECT_EQ(Objectives::ObjectiveList().at(0)->Description, "old lamp");
    });
}

TEST(SelectMenu, PutsTheLookAlikesThatItDeletedBackIntoTheirContainersOnUndo) {
    Edit([&](Editor& editor) {
        Place(editor.game, "chest", {1, -1});
        MakeObjective(Place(editor.game, "duck", {1, -0.8f}), "Quack");
        const Ref<Entity> other = Place(editor.game, "duck", {-3, 0});
        // Only a thing that has started looks for a container when it moves.
        for (const Ref<Entity>& entity : Entities()) entity->GetComponent<MovableSub>()->SavedMove(entity->Position());
        editor.Settle();
        // Neither duck is painted, so they look alike. The snapshot is taken once the first duck
        // has joined the chest, and after both undos the records must match it.
        const std::vector<std::string> before = SortedRecords();
        editor.Select(other);
        editor.Click("Objective Group/Objective");
        editor.Answer("EDITOR/DELETE_OTHERS");
        WriteHint(editor, "Other duck");
        editor.Undo();
        editor.Undo();
        EXPECT_EQ(SortedRecords(), before);
    });
}

TEST(Inspector, MakesObjectivesInOneStepAndJoinsPositions) {
    Edit([](Editor& editor) {
        const Ref<Entity> barrel = Place(editor.game, "barrel");
        Place(editor.game, "cat", {-3, 0});
        Shift::AddShiftMode(EShiftMode::Secondary, EShiftType::Night);
        Shift::ShiftTo(EShiftMode::Secondary, 0, 0);
        editor.Settle();
        // The barrel is moved while the second shift is shown, so its positions differ between the
        // shifts until the Secondary choice is applied and copies {3, 0} to Primary.
        editor.Drag(barrel, {3, 0});
        editor.player.Click(ScreenPointOn(EntityAt({-3, 0})), EKey::LeftShift);

        editor.Click("Inspect");
        editor.Click("Is Objective");
        editor.game.Screenshot("window-inspector");
        EXPECT_THAT(Objectives::ObjectiveList(), SizeIs(2));
        EXPECT_EQ(TextOf("Choices/Secondary/Label"), "Night");
        editor.Click("Choices/Secondary");
        editor.Answer("EDITOR/APPLY");
        EXPECT_THAT(barrel->GetComponent<MovableSub>()->ShiftedPositions()[EShiftMode::Primary], IsAt(3, 0));

        editor.Click("Inspector/Close");
        // A single undo after closing takes away both objectives, although the positions were
        // joined after they were made.
        editor.Undo();
        EXPECT_THAT(Objectives::ObjectiveList(), IsEmpty());
    });
}

TEST(UploadChecks, RefuseAMapWithoutObjectivesOrWithAFlaggedHint) {
    Edit([](Editor& editor) {
        const auto message = [] { return Scene::FindComponents<UIPopUp>().at(0)->Message()->Value(); };
        editor.Click("Publish");
        EXPECT_THAT(message(), HasSubstr("at least 1."));
        editor.Answer("UI/OK");

        MakeObjective(Place(editor.game, "barrel"), "Full of shit");
        editor.Click("Publish");
        EXPECT_THAT(message(), HasSubstr("Full of <b><color=red>shit</color></b>"));
        EXPECT_TRUE(PlaymodeChanger::IsIn(EGameState::Architect));
    });
}

TEST(ContextMenu, StaysOpenOnlyAfterARepeatableCommand) {
    Edit([](Editor& editor) {
        int presses = 0;
        const auto command = [&](const char* term, bool repeatable) {
            return ButtonContextData{{}, Term(term), {}, repeatable, [&](Vec2) { ++presses; }};
        };
        const Ref menu = Assets::Require<Template>("templates/context-menu")
                             ->Instantiate(UIAssistant::CanvasObject())
                             ->GetComponent<UIContextMenu>();
        // SetButtons returns a routine, so the buttons can be clicked once it has been started and
        // has run.
        Routines::Start(menu->SetButtons({{command("UI/YES", true)}, {command("UI/NO", false)}}));
        editor.Settle();
        editor.Answer("UI/YES");
        EXPECT_TRUE(menu);
        editor.Answer("UI/NO");
        // The reference turns false once the menu has been destroyed, which the non-repeatable
        // command brings about.
        EXPECT_FALSE(menu);
        EXPECT_EQ(presses, 2);
    });
}

}  // namespace

}  // namespace velmora
