/*
 * Rebuilds buildings through the editor's own window and checks what is left on the map
 * afterwards. Rebuild brings a building into the window, Choose clicks entries of its lists, and
 * Apply puts the edited copy in the building's place, while closing without it drops the copy. A
 * reference to the building therefore does not outlast an apply, and the tests fetch it again
 * through OnlyBuilding.
 */
#include "EditorSupport.h"
#include "characters/containers/ContainerSegment.h"
#include "characters/containers/ContainerSub.h"
#include "characters/structures/AddonSub.h"
#include "characters/structures/StructureSub.h"
#include "editor/panels/structure/StructureSubUIBridge.h"
#include "editor/tools/history/ActionTracker.h"
#include "editor/tools/selection/ArchitectSelector.h"
#include "engine/gui/controls/Control.h"
#include "engine/gui/events/GuiSelection.h"
#include "engine/gui/layout/Rect.h"
#include "map/entities/ObjectiveSub.h"
#include "map/files/CurrentMapData.h"
#include "play/objectives/Objectives.h"
#include "ui/windows/UIWindow.h"

namespace velmora {

namespace {

using namespace testing;
using enum EStructureSegmentType;

// Clears the selection first, so that the building is the only object the Rebuild button can refer
// to. It returns once the structure editor is the current window, which Entry relies on.
void Rebuild(Editor& editor, const Component& building) {
    ArchitectSelector::DeselectAllObjects();
    ArchitectSelector::SelectObject(&building.Object());
    editor.Settle();
    editor.Click("Rebuild");
    editor.game.StepUntil([] { return UIWindow::CurrentId() == EWindowIds::StructureEditor; });
    editor.Settle();
}

// The index counts from 0 in the order of the list's children. Neither lookup is checked, so the
// window must be open and hold that list.
SceneObject& Entry(std::string_view list, int index) {
    return *Scene::Find("Structure Editor")->Find(list)->Child(index);
}

void Choose(Editor& editor, std::string_view list, int index) {
    editor.Click(Entry(list, index));
}

// A wrong number of buildings is recorded as a failure but does not end the test. The reference
// holds only until the next apply replaces the building.
StructureSub& OnlyBuilding() {
    const auto buildings = Scene::FindComponents<StructureSub>();
    EXPECT_THAT(buildings, SizeIs(1));
    return *buildings.at(0);
}

TEST(StructureEditor, PutsTheCopyInPlaceOfTheBuildingOrDiscardsIt) {
    Edit([](Editor& editor) {
        const Ref<Entity> house = Place(editor.game, "town-house", {0, -3});
        house->GetComponent<StructureSub>()->OpenPartByType(GroundLevelOuter);
        editor.Settle();
        const Ref<Entity> barrel = Place(editor.game, "barrel", {4, -2.3f});
        editor.Drag(barrel, {-4, 0});
        // The drag takes the barrel from x 4 to x 0, into the house's opened ground floor. If it
        // lands in no segment the test stops, as the check after the last apply would mean
        // nothing.
        ASSERT_THAT(SegmentsAround(barrel->Object()), SizeIs(1));
        MakeObjective(house, "Home");
        // Two applies and a discard follow, and the number of tracked steps must be the same after
        // them.
        const std::size_t steps = ActionTracker::TrackedActions().size();

        Rebuild(editor, *house);
        editor.game.Screenshot("window-structure-inside");
        editor.Click("Add-ons");
        Choose(editor, "Choices", 1);
        Choose(editor, "Colours", 0);
        Choose(editor, "Colour Picker", 30);
        editor.Click("Doors");
        Choose(editor, "Choices", 2);
        editor.game.Screenshot("window-structure-addons");
        editor.Click("Structure Editor/Apply");
        EXPECT_THAT(OnlyBuilding().AllLinkedAddons(), SizeIs(4));
        // Building, barrel and four add-ons make 6, so neither the old building nor a leftover
        // copy is counted.
        EXPECT_EQ(CurrentMapData::ObjectCount(), 6);

        Rebuild(editor, OnlyBuilding());
        Choose(editor, "Choices", 1);
        editor.Click("Mirror Building");
        editor.player.Press(EKey::Escape);
        editor.Settle();
        editor.Answer("SETTINGS/DISCARD");
        EXPECT_FALSE(UIWindow::IsAnyOpen());
        EXPECT_THAT(Entities(), SizeIs(6));
        EXPECT_EQ(CurrentMapData::ObjectCount(), 6);

        Rebuild(editor, OnlyBuilding());
        Choose(editor, "Colours", 0);
        Choose(editor, "Colour Picker", 20);
        const auto* bridge = Scene::Find("Structure Editor")->GetComponent<StructureSubUIBridge>();
        // Read while the window still exists, and kept by value for the comparison after the
        // reload.
        const Colour wall = *bridge->GetCurrentlyRelevantGroupedColours().Find(EColourGroupType::Primary);
        editor.game.Screenshot("window-structure-outside");
        Choose(editor, "Choices", 1);
        editor.Click("Inside");
        editor.game.Screenshot("window-structure-opened");
        editor.Click("Add-ons");
        Choose(editor, "Choices", 0);
        editor.Click("Structure Editor/Apply");
        EXPECT_THAT(ActionTracker::TrackedActions(), SizeIs(steps));
        ASSERT_THAT(SegmentsAround(barrel->Object()), SizeIs(1));
        // Addresses are compared because the barrel must sit in the new building, not in a segment
        // of the one it replaced.
        EXPECT_EQ(&SegmentsAround(barrel->Object()).front()->Container()->Object(), &OnlyBuilding().Object());

        editor.Reload();
        const StructureSub& rebuilt = OnlyBuilding();
        EXPECT_EQ(rebuilt.PartSettings().Find(GroundLevelOuter)->ID, 1);
        EXPECT_EQ(rebuilt.GetColourDataFor(GroundLevelOuter)->ValueOr(EColourGroupType::Primary), wall);
        EXPECT_THAT(rebuilt.AllLinkedAddons(), SizeIs(1));
        EXPECT_THAT(Entities(), SizeIs(3));
        EXPECT_EQ(rebuilt.GetComponent<ObjectiveSub>()->LinkedObjective()->Description, "Home");
        EXPECT_THAT(Objectives::ObjectiveList(), SizeIs(1));
    });
}

TEST(StructureEditor, OpensOnceHoweverOftenItsButtonIsPressed) {
    Edit([](Editor& editor) {
        ArchitectSelector::SelectObject(&Place(editor.game, "noir/tenement", {0, -4})->Object());
        editor.Settle();
        editor.player.DoubleClick(editor.player.Reach("Rebuild"));
        editor.Settle();
        // The placed building and one editable copy make 2. A second opening would add another
        // copy.
        EXPECT_THAT(Entities(), SizeIs(2));
        ASSERT_THAT(UIWindow::Windows(), SizeIs(1));

        editor.Click("Top Storey");
        editor.Click("Inside");
        Choose(editor, "Insides", 1);
        Choose(editor, "Floors", 1);
        editor.game.Screenshot("window-structure-tenement");
        editor.Click("Structure Editor/Roof");
        editor.Click("Structure Editor/Apply");
        EXPECT_EQ(OnlyBuilding().PartSettings().Find(TopFloorInner)->ID, 1);
        EXPECT_EQ(OnlyBuilding().PartSettings().Find(TopLevelFloor)->ID, 1);
    });
}

TEST(StructureEditor, AsksBeforeAnObjectiveGetsALookAlike) {
    for (const bool deletesOthers : {false, true}) {
        SCOPED_TRACE(deletesOthers);
        Edit([&](Editor& editor) {
            const Ref<Entity> house = Place(editor.game, "town-house", {-4, -3});
            Place(editor.game, "town-house", {4, -3});
            MakeObjective(house, "Home");
            Rebuild(editor, *house);
            editor.Click("Structure Editor/Apply");
            // Cancelling must leave the structure editor open, or the second Apply could not be
            // clicked.
            editor.Answer("UI/CANCEL");
            editor.Click("Structure Editor/Apply");
            editor.Answer(deletesOthers ? "EDITOR/DELETE_OTHERS" : "EDITOR/DROP_OBJECTIVE");
            EXPECT_FALSE(UIWindow::IsAnyOpen());
            EXPECT_FALSE(house);
            // Deleting the others leaves one house with its objective, 1 and 1. Dropping the
            // objective leaves both houses and no objective, 2 and 0.
            EXPECT_THAT(Entities(), SizeIs(deletesOthers ? 1 : 2));
            EXPECT_THAT(Objectives::ObjectiveList(), SizeIs(deletesOthers ? 1 : 0));
        });
    }
}

TEST(StructureEditor, MakesQuickChoicesInTurnAndDiscardsWhenClosedOtherwise) {
    Edit([](Editor& editor) {
        Rebuild(editor, *Place(editor.game, "town-house", {0, -3}));
        auto& bridge = *Scene::Find("Structure Editor")->GetComponent<StructureSubUIBridge>();
        const auto windows = bridge.GetAddonCollectionForCategory(EStructureAddonCategory::Windows);
        // The bridge is called directly, with no frame stepped between the choices. They must
        // replace each other rather than pile up, which leaves 3 add-ons.
        for (const int id : {0, 1, 0}) bridge.SetCurrentSelectionAddon(windows->GetObjectByID(id), id);
        bridge.ApplyStructureChanges();
        editor.Settle();
        EXPECT_THAT(OnlyBuilding().AllLinkedAddons(), SizeIs(3));

        Rebuild(editor, OnlyBuilding());
        editor.player.PlugInGamepad();
        editor.player.Press(EGamepadButton::Down);
        GuiSelection::Set(&Entry("Sides", 0));
        editor.player.Press(EGamepadButton::Down);
        EXPECT_EQ(GuiSelection::Current(), &Entry("Choices", 0));
        EXPECT_THAT(Entry("Choices", 0).GetComponent<Control>()->Link(ENavigation::Down), NotNull());

        UIWindow::Back();
        editor.Settle();
        // The building and its 3 add-ons make 4. The copy must go even though Back closed the
        // window and no question was answered.
        EXPECT_THAT(Entities(), SizeIs(4));
    });
}

}  // namespace

}  // namespace velmora
