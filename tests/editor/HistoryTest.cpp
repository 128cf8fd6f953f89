/*
 * Checks the undo history: how many steps it keeps, when redoable steps are dropped, and whether
 * edits return exactly. Some tests talk to ActionTracker directly, others go through the editor's
 * shortcuts, and both work on the same history. Results are compared as serialized records,
 * positions or hints. What counts as one step matters throughout, because the number of undos is
 * matched to the edits before them.
 */
#include <fstream>

#include "EditorSupport.h"
#include "editor/tools/clipboard/ArchitectClipBoard.h"
#include "editor/tools/history/ActionTracker.h"
#include "editor/tools/history/ObjectiveActions.h"
#include "map/entities/ObjectiveSub.h"
#include "map/files/CurrentMapData.h"
#include "map/files/MapSerializer.h"
#include "map/movement/MovableSub.h"
#include "map/rendering/IRendererTouchpoint.h"
#include "play/objectives/Objectives.h"

namespace velmora {
namespace {

using namespace testing;

// A step whose only effect is on a counter, so the history can be tested without any objects.
// Constructing it changes nothing; whoever registers it has to do the counting first.
class Increment final : public TrackedAction {
public:
    explicit Increment(int& counter) : _counter(counter) {}
    void Undo() override { --_counter; }
    void Redo() override { ++_counter; }

private:
    int& _counter;
};

/// The map's records in an order that does not depend on when their objects were created.
std::vector<std::string> Records() {
    std::vector<std::string> records;
    for (const Ref<Entity>& entity : Entities()) records.push_back(entity->Serialize(ESerializationType::Map));
    std::ranges::sort(records);
    return records;
}

void ShiftTo(Editor& editor, EShiftMode mode) {
    Shift::ShiftTo(mode, 0, 0);
    editor.Settle();
}

TEST(History, KeepsTwentyStepsAndDropsWhatWasUndoneOnlyForARealStep) {
    Edit([](Editor& editor) {
        int counter = 0;
        // Raises the counter before registering, since the action stands for a deed already done.
        const auto step = [&] { ActionTracker::RegisterAction(std::make_unique<Increment>(++counter)); };
        // Of 25 steps the last 20 are kept. Three undos bring the counter to 22 and leave 17 steps
        // to undo.
        for (int made = 0; made < 25; ++made) step();
        for (int undone = 0; undone < 3; ++undone) ActionTracker::Undo();
        // Nothing is selected for this shortcut to change, so it must not cost the three undone
        // steps their redo.
        editor.Shortcut(EKey::M);
        EXPECT_TRUE(ActionTracker::RedoAllowed());

        step();
        // The 17 steps left and the new one make 18, and the counter stands at 23.
        EXPECT_THAT(ActionTracker::TrackedActions(), SizeIs(18));
        EXPECT_FALSE(ActionTracker::RedoAllowed());
        // Asks for more undos than there are steps. Only 18 take effect, so the counter ends at 23
        // - 18 = 5, the first five steps being out of reach.
        for (int undone = 0; undone < 30; ++undone) ActionTracker::Undo();
        EXPECT_EQ(counter, 5);
    });
}

TEST(History, TakesBackADragAMirrorAndADeletionAndMakesThemAgain) {
    Edit([](Editor& editor) {
        Place(editor.game, "barrel", {-3, 0});
        Place(editor.game, "bench", {0.2f, 1});
        Place(editor.game, "cat", {4, 0});
        editor.Reload();
        // Taken after a reload, so the later comparison starts from objects that were themselves
        // read from a saved map.
        const std::vector<std::string> original = Records();

        editor.Click("Snap");
        editor.SelectArea({-6, -2}, {6, 3});
        ASSERT_THAT(editor.Selected(), SizeIs(3));
        editor.Drag(EntityAt({-3, 0}), {1.1f, 1.2f});
        // Objects snap one by one and not as a group. The barrel moves by (1, 1.155), while the
        // bench, which started off the grid, moves by (1.3, 1.02).
        EXPECT_THAT(editor.Positions(), ElementsAre(IsAt(-2, 1.155f), IsAt(1.5f, 2.02f), IsAt(5, 1.155f)));
        editor.Click("Mirror");
        // The mirror line is x = 1.5, the middle of -2 and 5, so the barrel and the cat change
        // places and the bench stays.
        EXPECT_THAT(editor.Positions(), ElementsAre(IsAt(5, 1.155f), IsAt(1.5f, 2.02f), IsAt(-2, 1.155f)));
        EXPECT_TRUE(Entities()[0]->GetComponent<IRendererTouchpoint>()->GetIsFlipped());
        editor.Click("Tool Strip/Delete");
        EXPECT_THAT(Entities(), IsEmpty());

        // Drag, mirror and deletion are one step each. Switching on the snapping and selecting add
        // none, so three undos reach the original state.
        for (int step = 0; step < 3; ++step) editor.Undo();
        EXPECT_EQ(Records(), original);
        // Saving in the undone state must write the original records and still leave the three
        // steps to be redone.
        editor.Shortcut(EKey::S);
        std::ifstream file(MapSerializer::GetFolderPath(false, {}, true));
        const std::string saved{std::istreambuf_iterator<char>(file), {}};
        for (const std::string& record : original) EXPECT_THAT(saved, HasSubstr(record));
        for (int step = 0; step < 3; ++step) editor.Redo();
        EXPECT_THAT(Entities(), IsEmpty());
        EXPECT_EQ(CurrentMapData::ObjectCount(), 0);
    });
}

TEST(History, BringsNothingIntoAnotherMap) {
    Edit([](Editor& editor) {
        const auto deleteABarrel = [&] {
            editor.Select(Place(editor.game, "barrel"));
            editor.player.Press(EKey::Delete);
            editor.Settle();
        };
        deleteABarrel();
        editor.Click("File Bar/Clear");
        editor.Answer("SAVING/CLEAR_CONFIRM");
        // Clearing the map has to empty the history as well, otherwise this undo would bring the
        // barrel into the new map.
        editor.Undo();
        EXPECT_THAT(Entities(), IsEmpty());

        deleteABarrel();
        // The text is taken while the map is empty. The undo after it brings the barrel back and
        // leaves a redoable deletion, which loading must discard.
        const std::string emptyMap = MapSerializer::MapText();
        ActionTracker::Undo();
        MapSerializer::Instance()->DeserializeMap(MapBytes{emptyMap});
        editor.Settle();
        EXPECT_THAT(Entities(), IsEmpty());
        EXPECT_FALSE(ActionTracker::RedoAllowed());
    });
}

TEST(History, UndoesAMoveInTheShiftInWhichItWasMade) {
    Edit([](Editor& editor) {
        const Ref<Entity> barrel = Place(editor.game, "barrel");
        Shift::AddShiftMode(EShiftMode::Secondary, EShiftType::Night);
        ShiftTo(editor, EShiftMode::Secondary);
        editor.Drag(barrel, {-3, 0});
        ShiftTo(editor, EShiftMode::Primary);
        editor.Drag(barrel, {3, 0});
        ShiftTo(editor, EShiftMode::Secondary);

        // The latest step is the move in the primary shift, although the secondary one is showing.
        // The undo has to switch back to the primary shift and leave the secondary move alone.
        editor.Undo();
        EXPECT_EQ(Shift::Mode(), EShiftMode::Primary);
        editor.Reload();
        // Read from the reloaded entity, so both positions have been through the saved map.
        const auto& positions = Entities().at(0)->GetComponent<MovableSub>()->ShiftedPositions();
        EXPECT_THAT(positions[EShiftMode::Primary], IsAt(0, 0));
        EXPECT_THAT(positions[EShiftMode::Secondary], IsAt(-3, 0));
    });
}

TEST(History, KeepsHintsAsPlainTextThroughAnUpdateADeletionAndTheirUndoing) {
    Edit([](Editor& editor) {
        const Ref<Entity> barrel = Place(editor.game, "barrel");
        MakeObjective(barrel, "Old lamp");
        const auto* sub = barrel->GetComponent<ObjectiveSub>();
        ActionList update;
        update.push_back(std::make_unique<UpdateObjectiveAction>("New lamp", sub->LinkedTouchpoint(), sub));
        // Perform carries the update out as well as recording it, so the new hint is there at
        // once.
        ActionTracker::Perform(std::move(update));
        EXPECT_EQ(Objectives::ObjectiveList().at(0)->Description, "New lamp");

        editor.Select(barrel);
        editor.Shortcut(EKey::X);
        // The first undo brings back the cut barrel with its objective, the second takes back the
        // change of hint.
        editor.Undo();
        editor.Undo();
        EXPECT_EQ(Objectives::ObjectiveList().at(0)->Description, "Old lamp");
        EXPECT_EQ(CurrentMapData::ObjectiveCount(), 1);
    });
}

}  // namespace

}  // namespace velmora
