/*
 * Drives the editor through its user interface to check objects that belong together: chests with
 * their contents, a house with its door, and characters with the count kept for them. Each test
 * runs inside Edit, which supplies an Editor on an empty map, and then reads the outcome from the
 * scene's components or from CurrentMapData. The steps build on one another, since copying,
 * mirroring and deleting act on the current selection and an undo takes back the latest step.
 */
#include "EditorSupport.h"
#include "characters/containers/ContainableSub.h"
#include "characters/containers/ContainerSub.h"
#include "characters/skin/SkinSub.h"
#include "characters/structures/AddonSub.h"
#include "characters/structures/StructureSub.h"
#include "editor/tools/history/ActionTracker.h"
#include "editor/tools/selection/ArchitectMover.h"
#include "editor/tools/selection/ArchitectSelector.h"
#include "engine/scene/Routines.h"
#include "map/catalogue/EntityDataCollection.h"
#include "map/files/CurrentMapData.h"

namespace velmora {
namespace {

using namespace testing;

// Counts what the container at this place holds. An entity with a ContainerSub must stand there,
// since both lookups are followed without a check.
std::size_t ContentCountAt(Vec2 position) {
    return EntityAt(position)->GetComponent<ContainerSub>()->GetChildren(true, true).size();
}

/// Leaves an open chest with two things in it selected.
void FillAChest(Editor& editor, Vec2 position) {
    editor.Select(Place(editor.game, "chest", position));
    editor.Click("Open Container");
    // Both things are set down at (0, 3) first, clear of the chest, and then dragged in with the
    // mouse as a player would do it.
    for (const auto& [thing, x] : {std::pair("key", -0.3f), std::pair("apple", 0.3f)}) {
        const Ref<Entity> entity = Place(editor.game, thing, {0, 3});
        // Drag takes a distance, so the starting place is subtracted from the target. For a chest
        // at (-4, 0) the key goes to (-4.3, 0.55), a distance of (-4.3, -2.45).
        editor.Drag(entity, position + Vec2(x, 0.55f) - Vec2(0, 3));
    }
    editor.player.Click(editor.OnScreen(position + Vec2(0, 0.15f)));
    editor.Settle();
}

TEST(Containers, ArePastedWithTheirContentsInside) {
    Edit([](Editor& editor) {
        FillAChest(editor, {-4, 0});
        ASSERT_EQ(ContentCountAt({-4, 0}), 2);
        // The click on the chest has to bring its contents into the selection too, otherwise the
        // copy below would not cover all three.
        ASSERT_THAT(editor.Selected(), SizeIs(3));
        editor.Shortcut(EKey::C);
        editor.PasteAt({4, 1});
        // The copy is the second container found. Its place is read from the scene, so the test
        // does not depend on exactly where the paste lands.
        const Vec2 copy = Scene::FindComponents<ContainerSub>().at(1)->Position();
        EXPECT_EQ(ContentCountAt(copy), 2);

        editor.Undo();
        // One undo removes the copied chest and both copied things, so the paste counts as a
        // single step.
        EXPECT_THAT(Entities(), SizeIs(3));
        editor.Redo();
        // Reloading after the redo makes the counts below come from the saved map and not from
        // objects still in memory.
        editor.Reload();
        EXPECT_EQ(ContentCountAt(copy), 2);
        EXPECT_EQ(ContentCountAt({-4, 0}), 2);
    });
}

TEST(Containers, KeepTheirContentsThroughADragADeletionAndTheirUndoing) {
    Edit([](Editor& editor) {
        FillAChest(editor, {-4, 0});
        // The grip lies 0.15 above the chest's own position, and so does the end point. The chest
        // therefore travels by (6, 1), from (-4, 0) to (2, 1).
        editor.player.Drag(editor.OnScreen({-4, 0.15f}), editor.OnScreen({2, 1.15f}));
        editor.Settle();
        const Vec2 moved = Scene::FindComponents<ContainerSub>().at(0)->Position();
        EXPECT_THAT(moved, IsAt(2, 1));
        EXPECT_EQ(ContentCountAt(moved), 2);

        editor.Click("Tool Strip/Delete");
        EXPECT_THAT(Entities(), IsEmpty());
        // The first undo takes back the deletion, so the chest is full again where it was dragged.
        // The second takes back the drag.
        editor.Undo();
        EXPECT_EQ(ContentCountAt(moved), 2);
        editor.Undo();
        EXPECT_EQ(ContentCountAt({-4, 0}), 2);
    });
}

TEST(Buildings, AreMirroredWithTheirAddOnsInPlace) {
    Edit([](Editor& editor) {
        const Ref building = Place(editor.game, "town-house", {-3, -3})->GetComponent<StructureSub>();
        const auto& catalogue = EntityDataCollection::Instance()->EntityData;
        // Entries without a template are passed over before their key is read. The catalogue has
        // to hold a panelled door, because the result is dereferenced below.
        const auto door = std::ranges::find_if(catalogue, [](const auto& entry) {
            return entry->LinkedTemplate && entry->LinkedTemplate->Key().ends_with("panelled-door");
        });
        Routines::Start(building->SetAddonForCategory(EStructureAddonCategory::Doors, *door, 0));
        editor.Settle();
        // Looks the door up afresh on every call, so it also works after an undo or redo has
        // replaced the add-on.
        const auto doorPosition = [&] { return building->AllLinkedAddons().at(0)->Position(); };
        ASSERT_THAT(doorPosition(), IsAt(-4.7f, -3));

        Place(editor.game, "barrel", {4, 0});
        editor.SelectArea({-8, -3.6f}, {6, 3});
        editor.Click("Mirror");
        // The pair is mirrored about x = 0.5, halfway between -3 and 4. The door goes from -4.7 to
        // 5.7, so its offset from the house turns from -1.7 to 1.7.
        EXPECT_THAT(building->Position(), IsAt(4, -3));
        EXPECT_THAT(doorPosition(), IsAt(5.7f, -3));
        editor.Undo();
        EXPECT_THAT(doorPosition(), IsAt(-4.7f, -3));
        editor.Redo();
        EXPECT_THAT(doorPosition(), IsAt(5.7f, -3));
    });
}

TEST(Characters, FromTheCatalogueAreCountedOnceAndLimited) {
    Edit([](Editor& editor) {
        editor.Click("Tag Row/People");
        editor.PlaceFromCatalogue("LADY", {0, 1});
        editor.game.Screenshot("editor-character");
        EXPECT_EQ(CurrentMapData::CharacterCount(), 1);
        editor.Undo();
        EXPECT_EQ(CurrentMapData::CharacterCount(), 0);

        // Only the counter is raised to the limit. The map itself stays empty, which is why the
        // object count below must still be 0.
        CurrentMapData::SetCharacterCount(MapData::MAX_CHARACTER_COUNT);
        editor.Click("Tiles/LADY");
        EXPECT_THAT(Entities(), IsEmpty());
        EXPECT_EQ(CurrentMapData::CharacterCount(), MapData::MAX_CHARACTER_COUNT);
        EXPECT_EQ(CurrentMapData::ObjectCount(), 0);
        // Pressing the tile at the limit must not leave a new character hanging on the pointer
        // either.
        EXPECT_FALSE(ArchitectMover::MoveActive());
    });
}

TEST(Characters, TurnAroundOnlyWhileTheyAreSelected) {
    Edit([](Editor& editor) {
        const Ref<Entity> lady = Place(editor.game, "lady", {-2, 0});
        const Ref<Entity> constable = Place(editor.game, "constable", {2, 0});
        editor.SelectArea({-5, -1}, {5, 3});
        // A click with Ctrl held takes the constable out of the area selection, so the flip
        // reaches the lady alone.
        editor.player.Click(ScreenPointOn(constable), EKey::LeftCtrl);
        editor.Click("Flip");
        EXPECT_EQ(lady->GetComponent<SkinSub>()->Facing(), 1);
        EXPECT_EQ(constable->GetComponent<SkinSub>()->Facing(), -1);
        editor.Undo();
        EXPECT_EQ(lady->GetComponent<SkinSub>()->Facing(), -1);
    });
}

}  // namespace

}  // namespace velmora
