/*
 * Drives buildings through the editor and through test play, and checks container states, addon
 * positions, sight of the characters inside and the saved map text. Parts and addons are chosen by
 * id through the Choose helpers, which only start a routine, so the tests let the editor settle
 * before they read what came of it. Addon positions are compared relative to their building, so
 * one expectation holds wherever the building stands. The last test stands apart and checks the
 * camera that frames a structure for rendering.
 */
#include "characters/CharactersTest.h"
#include "characters/structures/AddonSub.h"
#include "characters/structures/StructureDatabases.h"
#include "characters/structures/StructureRenderer.h"
#include "characters/structures/StructureSub.h"
#include "editor/tools/toolbar/MirrorButtons.h"
#include "engine/render/Camera.h"

namespace velmora {
namespace {

using enum EContainerState;
using EStructureAddonCategory::Chimneys, EStructureAddonCategory::Doors, EStructureAddonCategory::Windows;
using EStructureSegmentType::FirstLevelOuter, EStructureSegmentType::GroundLevelOuter,
    EStructureSegmentType::RoofLevelOuter;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::SizeIs;

// Clicks and drops are written as offsets from this point, so PLOT + (0, 6) is the world point (0,
// 3).
const Vec2 PLOT{0, -3};

// Looks up the variant under the building's own base, then passes both the object and its id on.
// The base, the type and the building's StructureSub must exist, because each lookup is
// dereferenced directly.
void Choose(const Entity* building, EStructureSegmentType type, int id) {
    auto& structure = Get<StructureSub>(building);
    const auto variants = StructureBaseDataDatabase::Instance()->GetObjectByID(structure.BaseID())->GetObjectByID(type);
    Routines::Start(structure.SetPartForType(type, variants->GetObjectByID(id), id));
}

void Choose(const Entity* building, EStructureAddonCategory category, int id) {
    auto& structure = Get<StructureSub>(building);
    const auto addons = AddonCollectionGroupDatabase::Instance()->CollectionFor(structure.BaseID(), category);
    Routines::Start(structure.SetAddonForCategory(category, addons->GetObjectByID(id), id));
}

// Keeps the order of AllLinkedAddons, on which the ElementsAre checks depend.
std::vector<Vec2> AddonOffsets(const Entity* building) {
    std::vector<Vec2> offsets;
    for (const AddonSub* addon : Get<StructureSub>(building).AllLinkedAddons()) {
        offsets.emplace_back(addon->Position() - building->Position());
    }
    return offsets;
}

// Finds the building afresh, for use after a reload has replaced the entities. It takes the first
// one found, so it suits maps with a single building.
Ref<Entity> TheBuilding() {
    return Scene::FindComponents<StructureSub>().at(0)->GetComponent<Entity>();
}

TEST(Building, OpensFromTheRoofDownAndClosesAsOne) {
    Edit([](Editor& editor) {
        Journey& game = editor.game;
        const Ref<Entity> house = Place(game, "town-house", PLOT);
        for (const auto category : {Windows, Doors, Chimneys}) Choose(house, category, 0);
        editor.Settle();
        const Entity* window = Get<StructureSub>(house).AllLinkedAddons().at(0)->GetComponent<Entity>();
        // Each level is opened before something is dropped into it, so that the lady ends up
        // upstairs and the gentleman downstairs, hidden whenever their level is shut.
        Get<StructureSub>(house).OpenPartByType(FirstLevelOuter);
        const Ref<Entity> upstairs = Drop(game, "lady", PLOT + Vec2(1, 3));
        Drop(game, "wardrobe", PLOT + Vec2(-1.4f, 3.5f));
        Get<StructureSub>(house).OpenPartByType(GroundLevelOuter);
        const Ref<Entity> downstairs = Drop(game, "gentleman", PLOT + Vec2(-1, 0.5f));

        SwitchTo(game, EGameState::ArchitectPlaymode);
        // Evaluated anew at each call, always in the order window, upstairs, downstairs. With the
        // house closed only the window on the outer wall shows.
        const auto shown = [&] { return std::vector{IsInSight(window), IsInSight(upstairs), IsInSight(downstairs)}; };
        EXPECT_THAT(shown(), ElementsAre(true, false, false));
        game.Screenshot("building-closed");

        // This is the world point (-1.5, 3), on the first level. The states read from the ground
        // up: the ground level stays closed, the clicked level opens, and the roof above it
        // becomes OpenSpecial.
        ClickAt(game, PLOT + Vec2(-1.5f, 6));
        EXPECT_THAT(StatesOf(house), ElementsAre(Closed, Open, OpenSpecial));
        EXPECT_THAT(shown(), ElementsAre(false, true, false));
        game.Screenshot("building-upstairs");

        // One unit above the plot is the ground level. Opening it turns both levels above to
        // OpenSpecial, which hides the lady again and shows the gentleman.
        ClickAt(game, PLOT + Vec2(-1.7f, 1));
        EXPECT_THAT(StatesOf(house), ElementsAre(Open, OpenSpecial, OpenSpecial)) << "the door lets the click through";
        EXPECT_THAT(shown(), ElementsAre(false, false, true));
        game.Screenshot("building-downstairs");

        // A click up here, where the levels are already OpenSpecial, shuts all three at once and
        // brings the window back.
        ClickAt(game, PLOT + Vec2(0, 5.5f));
        EXPECT_THAT(StatesOf(house), ElementsAre(Closed, Closed, Closed));
        EXPECT_THAT(shown(), ElementsAre(true, false, false));
    });
}

TEST(Building, KeepsItsAddonsThroughANewWallAMirrorADragAndAReloadUntilOneIsDraggedOff) {
    Edit([](Editor& editor) {
        Ref<Entity> house = Place(editor.game, "town-house", PLOT);
        Choose(house, Windows, 1);
        // The second choice of windows replaces the first instead of adding to it. The house,
        // three windows and one door make the five entities counted below.
        Choose(house, Windows, 0);
        Choose(house, Doors, 1);
        editor.Settle();
        EXPECT_THAT(Entities(), SizeIs(1 + 3 + 1));

        editor.player.Click(Editor::OnScreen(PLOT + Vec2(0, 6)));
        MirrorButton::MirrorSelection();
        // The new first-level wall holds two windows where the old one held three, so the object
        // count falls from five to four: the house, two windows and the door.
        for (const auto type : {GroundLevelOuter, FirstLevelOuter, RoofLevelOuter}) Choose(house, type, 1);
        Get<StructureSub>(house).UpdateColour(Named("blue-light"), FirstLevelOuter, EColourGroupType::Primary);
        editor.Settle();
        // Two more mirrorings cancel each other, so the house stays mirrored once. The new walls
        // must follow that too: the right-hand window is listed first, whereas the unmirrored
        // house in the paste test lists its windows from left to right.
        MirrorButton::MirrorSelection();
        MirrorButton::MirrorSelection();
        const auto inPlace = ElementsAre(IsAt(0.96f, 2.94f), IsAt(-0.96f, 2.94f), IsAt(-1.85f, 0.0f));
        EXPECT_THAT(AddonOffsets(house), inPlace);
        EXPECT_EQ(CurrentMapData::ObjectCount(), 4);

        editor.player.Click(Editor::OnScreen({-6, 0}));
        editor.Drag(house, {2, 0});
        EXPECT_THAT(house->Position(), IsAt(2.0f, PLOT.y));
        editor.Reload();
        house = TheBuilding();
        EXPECT_THAT(AddonOffsets(house), inPlace);
        editor.game.Screenshot("building-variants");

        // Both windows are held before the drag, because afterwards the building no longer lists
        // either of them.
        const std::vector<AddonSub*> addons = Get<StructureSub>(house).AllLinkedAddons();
        const Ref<Entity> window = addons.at(0)->GetComponent<Entity>(), other = addons.at(1)->GetComponent<Entity>();
        // Pulling one window off ends the link for its whole category. The other window was not
        // touched, yet it leaves the list as well, the chosen id becomes -1, and only the door
        // remains of the three addons.
        editor.Drag(window, {-6, 0});
        EXPECT_THAT(RecordOf(window) + RecordOf(other), Not(HasSubstr("{18>")));
        EXPECT_EQ(Get<StructureSub>(house).AddonSettings().Find(Windows)->ID, -1);
        EXPECT_THAT(AddonOffsets(house), SizeIs(1));
    });
}

TEST(Building, PastedWithItsAddonsHasThemToItself) {
    Edit([](Editor& editor) {
        const Ref<Entity> house = Place(editor.game, "town-house", PLOT + Vec2(-3, 0));
        Choose(house, Windows, 0);
        editor.Settle();
        editor.player.Click(Editor::OnScreen(PLOT + Vec2(-3, 6)));
        editor.Shortcut(EKey::C);
        editor.PasteAt({3, 0});
        editor.player.Click(Editor::OnScreen({4, 0}));
        // The pasted building has to come through an undo and a redo with its addons still linked
        // to it.
        editor.Undo();
        editor.Redo();

        const std::vector<StructureSub*> buildings = Scene::FindComponents<StructureSub>();
        ASSERT_THAT(buildings, SizeIs(2));
        // An addon linked to the wrong building would change the count or lie far from these three
        // places, since each offset is measured from the building that lists it.
        for (const StructureSub* building : buildings) {
            EXPECT_THAT(AddonOffsets(building->GetComponent<Entity>()),
                        ElementsAre(IsAt(-1.75f, 2.94f), IsAt(0.0f, 2.94f), IsAt(1.75f, 2.94f)));
        }
    });
}

TEST(Building, EveryVariantAndAddonOfEveryKindFitsAndSurvivesItsRecord) {
    Edit([](Editor& editor) {
        CurrentMapData::SetMapName("Buildings");
        // A key such as "templates/buildings/a/b" has three slashes and is tested, while
        // "templates/buildings/a/b/c" has four and is skipped.
        for (const std::string& key : Assets::Keys("templates/buildings/")) {
            // The variants lie in a folder beside their building.
            if (std::ranges::count(key, '/') > 3) continue;
            SCOPED_TRACE(key);
            // Drops the first folder only: "templates/buildings/a/b" becomes "buildings/a/b".
            const Ref<Entity> building = Place(editor.game, key.substr(key.find('/') + 1), PLOT);
            auto& structure = Get<StructureSub>(building);
            // Addons are chosen before the parts, so each new wall has to take over addons that
            // were already asked for. Ending with id 0 also makes the building change back from
            // variant 1.
            for (const int id : {1, 0}) {
                for (const auto& [category, settings] : structure.AddonSettings()) Choose(building, category, id);
                for (const auto& [type, part] : structure.PartSettings()) Choose(building, type, id);
                editor.Settle();
                for (const AddonSub* addon : structure.AllLinkedAddons()) {
                    EXPECT_EQ(addon->GetComponent<ContainableSub>()->VisibleStates().Current(), Closed)
                        << addon->Object().Name() << " is not on its wall";
                }
            }
            // The map is written, read and written again, so anything that reading loses is
            // missing from the second text.
            const std::string text = MapSerializer::MapText();
            editor.Reload();
            EXPECT_EQ(MapSerializer::MapText(), text);
            // Clears the map so that the next building starts alone.
            for (const Ref<Entity>& entity : Entities()) entity->Object().Destroy();
            editor.Settle();
        }
    });
}

TEST(Building, KeepsTheColoursThatANewPartDoesNotBringAndTheRoomBehindANewWall) {
    Edit([](Editor& editor) {
        const Ref<Entity> house = Place(editor.game, "town-house", PLOT);
        const auto& structure = Get<StructureSub>(house);
        structure.OpenPartByType(GroundLevelOuter);
        const Ref<Entity> lodger = Drop(editor.game, "lady", PLOT + Vec2(1, 0.5f));
        // This colour is set by hand before the wall is replaced, and the check below expects it
        // to outlast the change to variant 1.
        structure.UpdateColour(Named("rose"), GroundLevelOuter, EColourGroupType::Quaternary);

        Choose(house, GroundLevelOuter, 1);
        Choose(house, EStructureSegmentType::GroundLevelFloor, 1);
        editor.Settle();
        EXPECT_EQ(structure.GetColourDataFor(GroundLevelOuter)->ValueOr(EColourGroupType::Quaternary), Named("rose"));
        // An old wall or floor left beside its replacement would raise this count.
        EXPECT_EQ(Get<ContainerSub>(house).GetSegmentAtIndex(0)->Object().ChildCount(), 4);
        EXPECT_TRUE(IsInSight(lodger));

        const Ref<Entity> successor = Place(editor.game, "town-house", PLOT);
        // The contents move over before the old house is destroyed, so the lodger outlives it. The
        // successor is still closed, which is why the lodger is out of sight until the ground
        // level opens.
        Get<ContainerSub>(house).TransferChildren(Get<ContainerSub>(successor));
        house->Object().Destroy();
        editor.Settle();
        EXPECT_FALSE(IsInSight(lodger));
        Get<StructureSub>(successor).OpenPartByType(GroundLevelOuter);
        EXPECT_TRUE(IsInSight(lodger));
    });
}

TEST(StructureCamera, FramesTheBuilding) {
    Edit([](Editor&) {
        // For a box from the origin, 4 wide and 10 high, the camera goes to the middle, (2, 5).
        // Its size of 5.5 is half a unit more than half the height.
        StructureRenderer::StartRendering({{0, 0}, {4, 10}});
        const Camera& camera = *Scene::Find("Structure Camera")->GetComponent<Camera>();
        EXPECT_FLOAT_EQ(camera.Size(), 5.5f);
        EXPECT_THAT(camera.Position(), IsAt(2.0f, 5.0f));
        EXPECT_TRUE(camera.IsActiveAndEnabled());
        StructureRenderer::StopRendering();
        EXPECT_FALSE(camera.IsActiveAndEnabled());
    });
}

}  // namespace
}  // namespace velmora
