/*
 * Checks copying, cutting and pasting in the map editor: where copies land, how they join the undo
 * history, and when a paste is refused or ended. Pasting can outlast the call that starts it, so
 * tests settle the editor before they count entities, and IsPasting tells whether one is still
 * under way. The last test skips pasting and sets the map's counts directly to probe the limits.
 */
#include "EditorSupport.h"
#include "editor/tools/clipboard/ArchitectClipBoard.h"
#include "editor/tools/clipboard/MapLimits.h"
#include "editor/tools/history/ActionTracker.h"
#include "map/files/CurrentMapData.h"
#include "map/files/MapSerializer.h"
#include "play/objectives/Objectives.h"
#include "ui/windows/UIWindow.h"

namespace velmora {
namespace {

using namespace testing;

TEST(Paste, KeepsTheArrangementAroundThePointerAndIsOneStep) {
    Edit([](Editor& editor) {
        Place(editor.game, "barrel", {-5, 0});
        Place(editor.game, "cat", {-3, 1});
        editor.SelectArea({-7, -2}, {-1, 3});
        editor.Click("Copy");
        editor.PasteAt({4, 2});
        // The originals centre on (-4, 0.5). Moving that to the pointer at (4, 2) adds (8, 1.5),
        // which puts the copies at (3, 1.5) and (5, 2.5).
        const auto withCopies = UnorderedElementsAre(IsAt(-5, 0), IsAt(-3, 1), IsAt(3, 1.5f), IsAt(5, 2.5f));
        EXPECT_THAT(editor.Positions(), withCopies);

        // One undo has to remove both copies together.
        editor.Undo();
        EXPECT_THAT(Entities(), SizeIs(2));
        editor.Redo();
        EXPECT_THAT(editor.Positions(), withCopies);
        editor.Click("Tool Strip/Paste");
        // The button pastes in place, so a second barrel stands exactly on the first.
        EXPECT_THAT(editor.Positions(), Contains(IsAt(-5, 0)).Times(2));
    });
}

TEST(Paste, ThatIsAskedForTwiceRunsTwiceInTurn) {
    Edit([](Editor& editor) {
        editor.Select(Place(editor.game, "barrel"));
        editor.Shortcut(EKey::X);
        for (const float x : {-3.0f, 3.0f}) {
            editor.player.MoveTo(editor.OnScreen({x, 1}));
            // The second paste is requested without settling the first, so each must use the
            // pointer position from its own request. The barrel was cut, which leaves just the two
            // copies.
            ArchitectClipBoard::Paste(true, true);
        }
        editor.Settle();
        EXPECT_THAT(editor.Positions(), ElementsAre(IsAt(-3, 1), IsAt(3, 1)));
    });
}

TEST(Paste, OfAnObjectiveIsCancelledOrReplacesItUntilUndone) {
    Edit([](Editor& editor) {
        const Ref<Entity> key = Place(editor.game, "key");
        MakeObjective(key, "Under the mat");
        editor.Select(key);
        editor.Shortcut(EKey::C);

        editor.PasteAt({3, 1});
        editor.Answer("UI/CANCEL");
        EXPECT_THAT(Entities(), SizeIs(1));
        editor.PasteAt({3, 1});
        // Leaving the question by going back must count as cancelling, with no paste left pending
        // and no undo step.
        UIWindow::Back();
        editor.Settle();
        EXPECT_THAT(Entities(), SizeIs(1));
        EXPECT_FALSE(ArchitectClipBoard::IsPasting());
        EXPECT_FALSE(ActionTracker::UndoAllowed());

        editor.PasteAt({3, 1});
        editor.Answer("UI/YES");
        EXPECT_THAT(Entities(), SizeIs(2));
        EXPECT_THAT(Objectives::ObjectiveList(), IsEmpty());
        // The same single step that removes the copy also restores the objective with its
        // description.
        editor.Undo();
        EXPECT_THAT(Entities(), SizeIs(1));
        EXPECT_EQ(Objectives::ObjectiveList().at(0)->Description, "Under the mat");
    });
}

TEST(Paste, OfManyObjectsEndsWithItsMap) {
    Edit([](Editor& editor) {
        const std::string emptyMap = MapSerializer::MapText();
        const Ref<Entity> barrel = Place(editor.game, "barrel");
        for (int copies = 0; copies < 160; ++copies) ArchitectClipBoard::StoreEntity(*barrel);
        ArchitectClipBoard::Paste(true, true);
        // Only two steps run before the map is replaced, so a paste that needs longer is
        // interrupted midway.
        editor.game.Step(2);
        MapSerializer::Instance()->DeserializeMap(MapBytes{emptyMap});
        editor.Settle();
        EXPECT_THAT(Entities(), IsEmpty());
        EXPECT_EQ(CurrentMapData::ObjectCount(), 0);
        EXPECT_FALSE(ArchitectClipBoard::IsPasting());
    });
}

TEST(Paste, NeedsRoomForAllObjectsAndForOneCharacter) {
    Edit([](Editor&) {
        const std::vector<std::string> buildings(3, "[House{14>1}]");
        const std::vector<std::string> people(3, "[Baker{4>1}]");
        CurrentMapData::SetCharacterCount(MapData::MAX_CHARACTER_COUNT - 1);
        // One free place is enough for three characters to pass; with none left they are refused.
        EXPECT_TRUE(CheckRoomForRecords(people));
        CurrentMapData::SetCharacterCount(MapData::MAX_CHARACTER_COUNT);
        EXPECT_FALSE(CheckRoomForRecords(people));
        CurrentMapData::SetObjectCount(MapData::MAX_OBJECT_COUNT - 3);
        // Objects need room for all: three records fit into three free places but not into two.
        // The character count is still at its maximum and does not hold buildings back.
        EXPECT_TRUE(CheckRoomForRecords(buildings));
        CurrentMapData::SetObjectCount(MapData::MAX_OBJECT_COUNT - 2);
        EXPECT_FALSE(CheckRoomForRecords(buildings));
    });
}

}  // namespace

}  // namespace velmora
