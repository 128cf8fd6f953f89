/*
 * Works the editor's panels for ground paint, music and objectives as a player would, and checks
 * what they leave in the map. The painting and music choices are followed through a reload, the
 * objective edits through undo, redo and the limits on them. The objective tests share a pattern:
 * select things, open the editor, change rows, apply, then compare the hints. Changes in the rows
 * reach the map only with Apply.
 */
#include "EditorSupport.h"
#include "core/audio/MusicDatabase.h"
#include "core/audio/SoundManager.h"
#include "editor/panels/colour/ColourOptionContent.h"
#include "editor/panels/objectives/ObjectiveGroup.h"
#include "editor/panels/objectives/ObjectivesScrollArea.h"
#include "editor/tools/history/ActionTracker.h"
#include "editor/tools/selection/ArchitectSelector.h"
#include "engine/gui/controls/Dropdown.h"
#include "engine/gui/controls/Slider.h"
#include "engine/gui/controls/TextField.h"
#include "engine/gui/controls/Toggle.h"
#include "engine/gui/layout/Rect.h"
#include "map/background/BackgroundPainter.h"
#include "map/entities/ObjectiveSub.h"
#include "map/files/CurrentMapData.h"
#include "map/shifts/Shift.h"
#include "play/objectives/Objectives.h"
#include "ui/windows/UIWindow.h"

namespace velmora {

namespace {

using namespace testing;

// The swatches stand in the order of the colour indices, so picking child 3 paints with colour 3.
void PickGroundColour(Editor& editor, int index) {
    editor.Click(*Scene::Find("Painter/Colours")->Child(index));
}

// Selects through ArchitectSelector instead of the mouse. Whatever was selected before is dropped
// first, so that the rows stand for the given things alone, in their order.
void OpenObjectiveEditor(Editor& editor, const std::vector<Ref<Entity>>& things) {
    ArchitectSelector::DeselectAllObjects();
    for (const Ref<Entity>& thing : things) ArchitectSelector::SelectObject(&thing->Object());
    editor.Settle();
    editor.Click("Edit Objectives");
}

// Finds a control by name within one row, since the same names occur in every row.
SceneObject* InRow(int row, std::string_view control) {
    return Scene::Find("Objective Editor/Rows/Content")->Child(row)->Find(control);
}

void TypeHint(Editor& editor, int row, std::string_view hint) {
    editor.Click(*InRow(row, "Hint"));
    // Selects the old hint, so that the typed text replaces it instead of being added to it.
    editor.player.Press(EKey::LeftCtrl, EKey::A);
    editor.player.Type(hint);
}

std::vector<std::string> Hints() {
    std::vector<std::string> hints;
    for (const ObjectivePtr& objective : Objectives::ObjectiveList()) hints.push_back(objective->Description);
    return hints;
}

TEST(GroundAndMusic, ChosenInTheirPanelsSurviveReloading) {
    Edit([](Editor& editor) {
        BackgroundPainter& painter = *BackgroundPainter::Instance();
        // Both spots are painted, but only the second is erased, so the reload can tell paint from
        // bare ground.
        const Vec2 kept{2, 0.25f}, erased{4, -1.25f};
        editor.Click("Paint Ground");
        PickGroundColour(editor, 3);
        Scene::Find("Brush Size")->GetComponent<Slider>()->SetValue(3);
        EXPECT_EQ(painter.CurrentBrushSize(), 3);
        editor.player.Click(editor.OnScreen(kept));
        editor.player.Click(editor.OnScreen(erased));
        EXPECT_EQ(painter.GetColourIndexAt(erased), 3);
        editor.game.Screenshot("window-painter");
        editor.Click("Eraser");
        editor.player.Click(editor.OnScreen(erased));

        editor.Click("Painter/Base");
        // The base colour covers the whole ground, so there is nothing to erase while it is being
        // chosen.
        EXPECT_FALSE(Scene::Find("Eraser")->GetComponent<UIButton>()->IsInteractable());
        PickGroundColour(editor, 5);
        // Resume only ends the painting; the window stays open until it is closed below.
        editor.Click("Resume");
        EXPECT_FALSE(painter.Activated());
        editor.Click("Painter/Close");
        EXPECT_FALSE(painter.IsBackgroundPainterOpen());

        Shift::AddShiftMode(EShiftMode::Secondary, EShiftType::Night);
        const AssetRef<AudioClip> first = CurrentMapData::GetMusicClip(EShiftMode::Primary);
        // What was playing before the window opened is remembered, because Done has to bring it
        // back after the previews.
        const AssetRef<AudioClip> playlist = SoundManager::Instance()->Music();
        editor.Click("Choose Music");
        // Opening the window plays the piece of the shift it shows, here the primary one.
        EXPECT_EQ(SoundManager::Instance()->Music(), first);
        // Turns the window to the secondary shift, so the piece picked next must leave the primary
        // shift's music as it was.
        editor.Click("Music Window/Music Shift");
        editor.Click("Piece");
        const AssetRef<AudioClip> chosen = SoundManager::Instance()->Music();
        EXPECT_EQ(MusicDatabase::Instance()->GetIdByObject(chosen), 4);
        editor.game.Screenshot("window-music");
        editor.Click("Music Window/Done");
        EXPECT_EQ(SoundManager::Instance()->Music(), playlist);

        editor.Reload();
        ShowShift(editor.game, EShiftMode::Primary);
        // The painter is fetched again after the reload. The kept spot still has colour 3, while
        // the erased one shows the base colour, 5.
        EXPECT_EQ(BackgroundPainter::Instance()->GetColourIndexAt(kept), 3);
        EXPECT_EQ(BackgroundPainter::Instance()->GetColourIndexAt(erased), 5);
        EXPECT_EQ(CurrentMapData::GetMusicClip(EShiftMode::Primary), first);
        EXPECT_EQ(CurrentMapData::GetMusicClip(EShiftMode::Secondary), chosen);
    });
}

TEST(Painter, OpenedOnTheBackgroundLeavesItsColourAlone) {
    Edit([](Editor& editor) {
        BackgroundPainter& painter = *BackgroundPainter::Instance();
        const AssetRef<PredefinedColour> background = painter.GetCurrentBackgroundColour();
        // A colour is left over from earlier use. Opening the painter must take up the
        // background's colour as the selected one and not paint the background with the leftover.
        painter.SetCurrentlySelectedColour(7);
        painter.SetCurrentlyVisitedTilemap(-1);
        editor.Click("Paint Ground");
        EXPECT_EQ(painter.GetCurrentBackgroundColour(), background);
        EXPECT_EQ(painter.GetCurrentSelectedColour(), background);
    });
}

TEST(ObjectiveEditor, WritesHintsThatCanBeUndoneAndSaved) {
    Edit([](Editor& editor) {
        const std::vector things{Place(editor.game, "victorian/gas-lamp", {-2, -1}),
                                 Place(editor.game, "barrel", {2, 0})};
        OpenObjectiveEditor(editor, things);
        editor.Click(*InRow(0, "Switch"));
        editor.Click(*InRow(1, "Switch"));
        InRow(1, "Ideas")->GetComponent<Dropdown>()->SetValue(0);
        const std::string idea = InRow(1, "Ideas")->GetComponent<Dropdown>()->OptionText(0);
        editor.Click("Objective Editor/Apply");
        // The first row was only switched on and has the default hint; the second took its hint
        // from the list of ideas.
        EXPECT_THAT(Hints(), ElementsAre("I'm a hint", idea));

        OpenObjectiveEditor(editor, things);
        editor.Click("Objective Editor/Apply");
        // Applying without a change must not add a step, so the history still holds just the first
        // one.
        EXPECT_THAT(ActionTracker::TrackedActions(), SizeIs(1));

        OpenObjectiveEditor(editor, things);
        // The semicolon does not survive: after the reload the hint reads "old lamp".
        TypeHint(editor, 0, "old; lamp");
        editor.game.Screenshot("window-objective-editor");
        editor.Click("Objective Editor/Apply");
        editor.Undo();
        EXPECT_THAT(Hints(), ElementsAre("I'm a hint", idea));
        editor.Redo();
        editor.Reload();
        SwitchTo(editor.game, EGameState::ArchitectPlaymode);
        // The order of the objectives is not relied on after a reload.
        EXPECT_THAT(Hints(), UnorderedElementsAre("old lamp", idea));
    });
}

TEST(ObjectiveEditor, StaysOpenAtTheLimitAndCanMakeRoom) {
    Edit([](Editor& editor) {
        const std::vector things{Place(editor.game, "barrel", {-2, 0}), Place(editor.game, "detective", {2, 0})};
        MakeObjective(things[0], "A barrel");
        // Only the counter is raised, so that one more objective goes over the limit without
        // twenty being made.
        CurrentMapData::SetObjectiveCount(20);
        int notices = 0;
        CurrentMapData::OnMaxObjectiveCountExeededEvent.Subscribe(things[0].Get(), [&] { ++notices; });
        OpenObjectiveEditor(editor, things);
        editor.Click(*InRow(1, "Switch"));
        editor.Click("Objective Editor/Apply");
        EXPECT_EQ(notices, 1);
        // A refused Apply must leave no step behind, not even for part of the rows.
        EXPECT_FALSE(ActionTracker::UndoAllowed());

        // Giving up the barrel's objective makes room for the detective's, so both changes can go
        // through in one Apply.
        editor.Click(*InRow(0, "Switch"));
        editor.Click(*InRow(1, "Switch"));
        editor.Click(*InRow(1, "Ideas"));
        editor.game.Screenshot("window-objective-editor-ideas");
        // Escape has to close just the list of ideas, since Apply is pressed in the same window
        // next.
        editor.player.Press(EKey::Escape);
        editor.Click("Objective Editor/Apply");
        EXPECT_THAT(Hints(), ElementsAre("I'm a hint"));
        // One undo reverses both rows: the new objective goes and the barrel's old one returns
        // with its own hint.
        editor.Undo();
        EXPECT_THAT(Hints(), ElementsAre("A barrel"));
    });
}

TEST(ObjectiveEditor, RefusesALookAlikeButCanJoinItInOneStep) {
    Edit([](Editor& editor) {
        const std::vector things{Place(editor.game, "barrel", {-2, 0}), Place(editor.game, "barrel", {0, 0}),
                                 Place(editor.game, "victorian/gas-lamp", {2, 0})};
        MakeObjective(things[0], "A barrel");
        MakeObjective(things[2], "A lamp");
        OpenObjectiveEditor(editor, things);
        editor.Click(*InRow(1, "Switch"));
        editor.Click("Objective Editor/Apply");
        ASSERT_TRUE(UIWindow::IsAnyOpen());
        // The second barrel looks like the first, which is already an objective. The refusal
        // switches its row off again and keeps the window open.
        EXPECT_FALSE(InRow(1, "Is Objective")->GetComponent<Toggle>()->IsOn());
        EXPECT_FALSE(ActionTracker::UndoAllowed());
        editor.game.Screenshot("window-objective-editor-refusal");

        editor.Click("Join");
        editor.Click("Objective Editor/Apply");
        const auto objectiveOf = [&](int index) {
            return things[index]->GetComponent<ObjectiveSub>()->LinkedObjective();
        };
        EXPECT_THAT(Hints(), ElementsAre("A barrel"));
        // Joining covers every selected thing, the lamp included. Its own objective gives way to
        // the barrel's, which is why "A lamp" is gone from the hints.
        EXPECT_THAT((std::vector{objectiveOf(1), objectiveOf(2)}), Each(objectiveOf(0)));
        editor.Undo();
        EXPECT_THAT(Hints(), ElementsAre("A barrel", "A lamp"));
        EXPECT_EQ(objectiveOf(1), nullptr);
        EXPECT_EQ(CurrentMapData::ObjectiveCount(), 2);

        editor.Redo();
        // With its first thing destroyed, the shared objective must live on for the two that
        // remain.
        things[0]->Object().Destroy();
        editor.Settle();
        EXPECT_THAT(Objectives::ObjectiveList(), ElementsAre(objectiveOf(1)));
    });
}

}  // namespace

}  // namespace velmora
