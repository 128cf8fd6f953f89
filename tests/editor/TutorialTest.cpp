/*
 * Takes the editor's tutorial through its lessons with simulated mouse, keyboard and gamepad
 * input, and checks that it gives back what it locks. ShownStep reads the step from the top
 * window; Expect waits for one, Begin also presses on, and Try also checks that the step does not
 * end by itself. The Learn functions build on each other's objects and selection, and each ends
 * with an input whose effect shows only in the wait for the step after it, so their order matters.
 * Other tests cover skipping, closing, loading, shifts and test play.
 */
#include "core/storage/SaveData.h"
#include "editor/EditorSupport.h"
#include "editor/panels/catalogue/AssetPicker.h"
#include "editor/panels/catalogue/AssetPickerPresetEntry.h"
#include "editor/panels/colour/ColourOption.h"
#include "editor/tools/clipboard/ArchitectClipBoard.h"
#include "editor/tools/paths/ArchitectPaths.h"
#include "editor/tools/tutorial/TutorialActions.h"
#include "editor/tools/tutorial/TutorialChecks.h"
#include "editor/tools/tutorial/TutorialHandler.h"
#include "editor/tools/tutorial/TutorialOnStartup.h"
#include "editor/tools/tutorial/TutorialWindow.h"
#include "editor/tools/tutorial/TutorialWindowData.h"
#include "engine/gui/layout/Rect.h"
#include "engine/platform/Display.h"
#include "engine/text/Localisation.h"
#include "map/files/CurrentMapData.h"
#include "map/shifts/Shift.h"
#include "play/camera/CameraController.h"
#include "ui/UIButton.h"
#include "ui/windows/UIWindow.h"

namespace velmora {
namespace {

/// The step that the player can read, by its term's name without the category.
std::string ShownStep() {
    // Only the top window counts. With another window over the tutorial, or with its own window
    // inactive, the answer is "none" even though the tutorial may still be running.
    const UIWindow* const top = UIWindow::Top();
    const auto* const window = top && top->Object().IsActive() ? top->GetComponent<TutorialWindow>() : nullptr;
    if (!window) return "none";
    // The size of the literal counts its terminating null, so it is 9 and takes the slash along:
    // "TUTORIAL/PAN" gives "PAN". A window without linked data is the closing message, which is no
    // step of its own.
    return window->LinkedData() ? window->LinkedData()->Message.Name().substr(std::size("TUTORIAL")) : "CLOSING";
}

// Gives the step up to 360 frames to appear. It throws rather than recording a failure, because
// the inputs that follow would land on the wrong step and bury the real cause under later errors.
void Expect(Editor& editor, std::string_view step) {
    for (int frame = 0; frame < 360 && ShownStep() != step; ++frame) editor.game.Step();
    if (ShownStep() != step) {
        editor.game.Screenshot("tutorial-stuck");
        throw std::runtime_error(fmt::format("{} is shown in place of {}", ShownStep(), step));
    }
    editor.game.StepSeconds(0.25f);
}

/// Waits for the step, and presses its next button.
void Begin(Editor& editor, std::string_view step) {
    Expect(editor, step);
    editor.player.Click("Next Step");
}

/// The same for a step with a task, which must not end before the player has done anything.
void Try(Editor& editor, std::string_view step) {
    Begin(editor, step);
    editor.Settle();
    EXPECT_EQ(ShownStep(), step);
}

// Skipping lands on the first task of the next section and passes over its opening message, from
// PLACING to PAN for example, so only such tasks can be reached. The assertion leaves just this
// helper when it fails, and the calling test goes on.
void SkipTo(Editor& editor, std::string_view step) {
    for (int section = 0; section < 10 && ShownStep() != step; ++section) editor.Click("Skip Section");
    ASSERT_EQ(ShownStep(), step);
}

/// A point of the world that is above the tutorial's window, by fractions of the screen.
Vec2 Spot(float across, float up = 0.55f) {
    // The fractions are of a 1280 by 720 screen, so Spot(0.5f) is the pixel (640, 396). The result
    // depends on the camera at the time of the call: after a pan or zoom the same fractions give
    // another point of the world.
    return CameraController::MainCamera()->ScreenToWorld(Vec2(1280 * across, 720 * up));
}

// Relies on the catalogue leaving the new object selected. Callers use that selection too, as when
// they press a button for the object straight after placing it.
Ref<Entity> PlaceAt(Editor& editor, std::string_view tile, Vec2 spot) {
    editor.PlaceFromCatalogue(tile, spot);
    return Editor::Selected().at(0);
}

// Clicks a spot where the lessons place nothing, so that what was selected before is let go.
void ClickTheGrass(Editor& editor) {
    editor.player.Click(Editor::OnScreen(Spot(0.15f, 0.75f)));
    editor.Settle();
}

// For controls that are found by their component, such as one of many colour options, rather than
// by a name.
void ClickControl(Editor& editor, const Component* control) {
    editor.player.Click(Rect::Of(control->Object()).ScreenBounds().Centre());
    editor.Settle();
}

bool Usable(const char* name) {
    return Scene::Find(name)->GetComponent<UIButton>()->IsInteractable();
}

bool CanPublish() {
    return Scene::Find("Publish")->GetComponent<UIButton>()->IsInteractable();
}

// Gathers what a running tutorial may hold: its handler, the file controls, the clipboard, the
// camera's zoom and drag, and the catalogue's era filter. A lock that is added to the tutorial
// needs its check here, as the tests for its different endings share this list.
void ExpectEditorReleased() {
    EXPECT_FALSE(TutorialHandler::Instance());
    for (const char* control : {"Publish", "File Bar/Load", "File Bar/Clear"}) EXPECT_TRUE(Usable(control)) << control;
    EXPECT_FALSE(ArchitectClipBoard::IsDisabled);
    EXPECT_GT(CameraController::Instance()->ZoomSpeedModifier(), 0);
    EXPECT_FALSE(CameraController::Instance()->ApplyMoveModifierToDrag);
    EXPECT_EQ(TutorialActions::Catalogue()->EraFilter(), "");
}

void LearnPlacing(Editor& editor) {
    Begin(editor, "PLACING");
    Try(editor, "FILTER");
    editor.Click("Tag Row/Plants");
    Try(editor, "PLACE");
    const Ref<Entity> plant = PlaceAt(editor, "OAK_TREE", Spot(0.2f));
    // One tree is not enough. The step asks for two objects, and the second one completes it.
    EXPECT_EQ(ShownStep(), "PLACE");
    PlaceAt(editor, "OAK_TREE", Spot(0.32f));
    Try(editor, "SELECT");
    editor.Select(plant);
    Try(editor, "MOVE");
    editor.Drag(plant, {2, 0.3f});
}

void LearnCamera(Editor& editor) {
    Begin(editor, "CAMERA");
    Try(editor, "PAN");
    editor.game.Screenshot("tutorial-camera");
    // A drag of 10 pixels across and 5 up is already enough to count as panning.
    editor.player.Drag({600, 450}, {610, 455}, EMouseButton::Right);
    Try(editor, "ZOOM");
    // The pointer is brought over the map first, so that the wheel turns there and not over the
    // control that was clicked last.
    editor.player.MoveTo(Vec2(640, 450));
    editor.player.TurnWheel(-1);
    editor.Settle();
    editor.player.TurnWheel(1);
}

// Selects nothing itself: Mirror, Forward and Recolour act on the tree that the placing lesson
// selected and dragged.
void LearnLooks(Editor& editor) {
    Begin(editor, "ARRANGING");
    Try(editor, "MIRROR");
    editor.game.Screenshot("tutorial-mirror");
    editor.Click("Mirror");
    Try(editor, "LAYER");
    editor.Click("Forward");

    Begin(editor, "COLOUR");
    Try(editor, "PALETTE");
    editor.Click("Recolour");
    Try(editor, "RECOLOUR");
    editor.game.Screenshot("tutorial-colour");
    ClickControl(editor, Scene::FindComponents<ColourOption>().at(5));
    ClickTheGrass(editor);
}

void LearnContainers(Editor& editor) {
    Begin(editor, "CONTAINERS");
    Try(editor, "CHEST");
    PlaceAt(editor, "WARDROBE", Spot(0.45f));
    Try(editor, "OPEN");
    editor.Click("Open Container");
    Try(editor, "HIDE_INSIDE");
    EXPECT_TRUE(ArchitectClipBoard::IsDisabled);
    // This key lies well above the wardrobe, at 0.75 of the height against 0.55, and must not
    // count as hidden. The next one goes to the wardrobe's own spot and does.
    PlaceAt(editor, "KEY", Spot(0.45f, 0.75f));
    EXPECT_EQ(ShownStep(), "HIDE_INSIDE");
    PlaceAt(editor, "KEY", Spot(0.45f));
    Try(editor, "SHUT");
    ClickTheGrass(editor);
    // The key was the last object selected, so the wardrobe has to be picked again before its
    // button can shut it. The click is about 29 pixels above the point where both were placed.
    editor.player.Click(Editor::OnScreen(Spot(0.45f, 0.59f)));
    editor.Settle();
    editor.Click("Open Container");
}

void LearnPaths(Editor& editor) {
    Begin(editor, "PATHS");
    Try(editor, "PERSON");
    // So near to the tutorial's window that the first point's buttons have no room below it.
    const Vec2 start(PlaceAt(editor, "DETECTIVE", Spot(0.6f, 0.57f))->Position());
    Try(editor, "WALK");
    editor.Click("Character Group/Walk");
    Try(editor, "POINTS");
    for (const Vec2& point : {Spot(0.7f, 0.7f), Spot(0.76f)}) editor.player.Click(Editor::OnScreen(point));
    // The right click ends the drawing. Without it the next click on the walker would still belong
    // to the path.
    editor.player.Click(Vec2(900, 500), EMouseButton::Right);
    Try(editor, "PREVIEW");
    editor.player.Click(Editor::OnScreen(start));
    editor.Settle();
    editor.game.Screenshot("tutorial-path");
    const Box window = UIWindow::Top()->GetComponent<Rect>()->ScreenBounds();
    // The walker stands low on purpose, and the button must move above the upper edge of the
    // tutorial's window instead of hiding behind it.
    EXPECT_GT(editor.player.Reach("Preview Walk").y, window.max.y);
    editor.Click("Preview Walk");
}

void LearnPresets(Editor& editor) {
    Begin(editor, "PRESETS");
    Try(editor, "SAVE_PRESET");
    ClickTheGrass(editor);
    // The frame runs from 0.12 to 0.38 across and from 0.46 to 0.72 up. That takes in the spots at
    // 0.2 and 0.32 where the trees were planted, and leaves out the wardrobe at 0.45.
    editor.SelectArea(Spot(0.12f, 0.72f), Spot(0.38f, 0.46f));
    editor.game.Screenshot("tutorial-preset");
    editor.Click("Save As Preset");
    editor.Click("Preset Name");
    editor.player.Type("Grove");
    editor.Click("Confirm Preset");
    Try(editor, "PLACE_PRESET");
    // Takes the first of the player's presets, so no earlier one may stand before it. If the save
    // made none, the access fails here and not at a later click.
    const Ref<AssetPickerPresetEntry> tile = TutorialActions::Catalogue()->PlayerPresetEntries().at(0);
    EXPECT_THAT(tile->Tags(), testing::Contains("Lesson2"));
    ClickControl(editor, tile);
    editor.player.Click(Editor::OnScreen(Spot(0.28f, 0.7f)));
}

void LearnShiftsAndPlay(Editor& editor) {
    Begin(editor, "SHIFTS");
    Try(editor, "ADD_SHIFT");
    editor.Click("Add Shift");
    editor.Click("Second Shift");
    Try(editor, "BOTH_SHIFTS");
    editor.game.StepSeconds(3);
    // The barrel stays selected from here on, and both the shift state and the objective are set
    // on it.
    PlaceAt(editor, "BARREL", Spot(0.54f));
    editor.game.Screenshot("tutorial-shift");
    editor.Click("Shift State");

    Begin(editor, "OBJECTIVES");
    Try(editor, "OBJECTIVE");
    editor.Click("Objective");
    editor.Click("Hint/Field");
    editor.player.Type("Round and wooden");
    editor.Click("Hint/Accept");

    Begin(editor, "TESTING");
    Try(editor, "TEST");
    editor.Click("Test Play");
    Try(editor, "RETURN");
    // Time alone must not end the step, which waits for the return to the editor.
    editor.game.StepSeconds(4);
    editor.game.Screenshot("tutorial-test-play");
    editor.Click("Back To Editor");
}

// The check asks for 2 spawns and counts from the first evaluation, at 5 objects. At 7 it has seen
// them but the unmet check holds the result back, and at 6 it still passes on its own. In the
// second half the unmet check comes first, so 7 goes unnoticed, 6 is only one more than 5, and the
// next 7 passes.
TEST(Tutorial, SpawnCheckKeepsASpawnThatItSawWhileTheStepGoesOn) {
    Edit([](Editor&) {
        const TutorialCheck spawned{[](TutorialChecks& checks) { checks.SpawnedEntity(2); }};
        const TutorialCheck unmet{[](TutorialChecks& checks) { checks.OnObjectSelected("Nobody"); }};
        const auto evaluate = [](TutorialChecks& checks, int objects, const std::vector<TutorialCheck>& list) {
            // The count is set directly, so the arithmetic is tested without placing or deleting
            // objects.
            CurrentMapData::SetObjectCount(objects);
            return checks.Evaluate(list);
        };
        TutorialChecks seen;
        EXPECT_FALSE(evaluate(seen, 5, {spawned}));
        EXPECT_FALSE(evaluate(seen, 7, {spawned, unmet}));
        // One of the two is deleted again, but the spawn was seen.
        EXPECT_TRUE(evaluate(seen, 6, {spawned}));

        // A check that fails before it means that it does not pass, and so it takes no note.
        TutorialChecks unseen;
        EXPECT_FALSE(evaluate(unseen, 5, {spawned}));
        EXPECT_FALSE(evaluate(unseen, 7, {unmet, spawned}));
        EXPECT_FALSE(evaluate(unseen, 6, {spawned}));
        EXPECT_TRUE(evaluate(unseen, 7, {spawned}));
    });
}

TEST(Tutorial, IsOfferedAtTheFirstEntryAndCanBeCompletedWithRealInput) {
    Play([](Journey& game) {
        // Must be set before the editor is entered, since the offer is made on entry.
        SaveData::SetBool(TutorialOnStartup::_firstTimeArchitect, true);
        Editor editor(game);
        game.Screenshot("window-first-edit");
        editor.Click("Accept Tutorial");
        for (const auto lesson :
             {LearnPlacing, LearnCamera, LearnLooks, LearnContainers, LearnPaths, LearnPresets, LearnShiftsAndPlay}) {
            lesson(editor);
        }
        Expect(editor, "CLOSING");
        game.StepSeconds(4);
        game.Screenshot("tutorial-closing");
        editor.Click("Close Tutorial");
        EXPECT_FALSE(UIWindow::IsAnyOpen());
        // Inactive objects are searched as well, because the window must be gone and not merely
        // hidden.
        EXPECT_THAT(Scene::FindComponents<TutorialWindow>(ESearch::IncludeInactive), testing::IsEmpty());
        ExpectEditorReleased();

        // A second entry must not offer the tutorial again.
        const Editor again(game);
        EXPECT_FALSE(UIWindow::IsAnyOpen());
    });
}

// What the player chooses in the catalogue while the window is closed does not stay when the step is shown again.
TEST(Tutorial, ResumesAStepWithTheCatalogueThatItBeganWith) {
    Edit([](Editor& editor) {
        AssetPicker& catalogue = *TutorialActions::Catalogue();
        editor.Click("Start Tutorial");
        Begin(editor, "PLACING");
        Try(editor, "FILTER");
        editor.Click("Tag Row/Plants");
        Expect(editor, "PLACE");
        // A copy of the filter as it was when the step appeared, against which both ways of
        // resuming are compared.
        const std::string plants = catalogue.ActiveFilter();
        for (const bool viaTestPlay : {false, true}) {
            SCOPED_TRACE(viaTestPlay);
            if (viaTestPlay) {
                editor.Click("Test Play");
                editor.Click("Back To Editor");
            } else {
                editor.Click("Close Tutorial");
                editor.Click("Tag Row/People");
                EXPECT_NE(catalogue.ActiveFilter(), plants);
                editor.Click("Start Tutorial");
            }
            Expect(editor, "PLACE");
            EXPECT_EQ(catalogue.ActiveFilter(), plants);
            editor.game.Screenshot(fmt::format("tutorial-resumed-{}", viaTestPlay ? "after-play" : "reopened"));
            // Leaves a different filter behind, so that the next round, which goes through the
            // test play, also has something to restore.
            editor.Click("Tag Row/People");
        }
        Try(editor, "PLACE");
        // Two people complete the step as well as two trees would: it counts objects and does not
        // look at their kind.
        PlaceAt(editor, "DETECTIVE", Spot(0.2f));
        PlaceAt(editor, "DETECTIVE", Spot(0.32f));
        Expect(editor, "SELECT");
    });
}

TEST(Tutorial, SkipsGoesBackAndReopensWithoutLosingItsPlace) {
    Edit([](Editor& editor) {
        // The tools start folded, and starting the tutorial must unfold them, or Mirror could not
        // be reached.
        editor.Click("Fold Tools");
        editor.Click("Start Tutorial");
        EXPECT_NO_THROW(editor.player.Reach("Mirror"));
        editor.Click("Skip Section");
        Try(editor, "PAN");
        // The timer that this starts must not complete a later step.
        editor.player.Drag({600, 450}, {610, 455}, EMouseButton::Right);
        editor.Click("Skip Section");
        // Long enough for a leftover timer to show itself by moving the tutorial on from MIRROR.
        editor.game.StepSeconds(2);
        EXPECT_EQ(ShownStep(), "MIRROR");

        editor.Click("Close Tutorial");
        editor.Click("Start Tutorial");
        Try(editor, "MIRROR");

        // A step that has begun goes on without its window, while the one before it can be read again.
        editor.Click("Test Play");
        EXPECT_EQ(ShownStep(), "none");
        editor.Click("Back To Editor");
        Expect(editor, "ARRANGING");
        // Mirror needs a selected object. The tutorial's window is then closed, so that the step
        // has to complete without it and bring the window back for LAYER.
        editor.Select(Place(editor.game, "barrel", Spot(0.5f)));
        editor.Click("Close Tutorial");
        editor.Click("Mirror");
        Expect(editor, "LAYER");

        // Going back from the first section that was not skipped ends the tutorial. The closing
        // message is then the one window left open, and the editor is already released behind it.
        for (const auto* step : {"MIRROR", "ARRANGING", "ZOOM", "PAN", "CAMERA", "CLOSING"}) {
            editor.Click("Previous Step");
            EXPECT_EQ(ShownStep(), step);
        }
        ExpectEditorReleased();
        EXPECT_EQ(UIWindow::Windows().size(), 1);
    });
}

TEST(Tutorial, ThatALoadEndsLeavesNoLockAndNoLink) {
    Edit([](Editor& editor) {
        editor.Click("Start Tutorial");
        EXPECT_FALSE(CanPublish());
        SkipTo(editor, "CHEST");
        Try(editor, "CHEST");
        PlaceAt(editor, "WARDROBE", Spot(0.45f));
        Try(editor, "OPEN");
        editor.Click("Open Container");
        Try(editor, "HIDE_INSIDE");
        // Adds a camera lock to the clipboard lock that this step holds, so that the load has both
        // to undo.
        TutorialActions::DisableCameraMovement();

        editor.Reload();
        ExpectEditorReleased();
        // This is what HIDE_INSIDE was waiting for. If the ended tutorial were still listening,
        // its window would come up again.
        PlaceAt(editor, "KEY", Spot(0.45f));
        EXPECT_FALSE(UIWindow::IsAnyOpen());

        editor.Click("Start Tutorial");
        SkipTo(editor, "TEST");
        // The same button has to work with a gamepad, with the stick as pointer and South as the
        // click.
        editor.player.PointWithStick(editor.player.Reach("Skip Section"));
        editor.player.Press(EGamepadButton::South);
        Expect(editor, "CLOSING");
    });
}

// Returning from a test play shifts back to the first shift, and the tutorial ends before that shift does.
TEST(Tutorial, GivesItsControlsBackWhenItEndsDuringAShift) {
    Edit([](Editor& editor) {
        // With a second shift on the map, the return from the test play has a shift to run, during
        // which the tutorial can end.
        editor.Click("Add Shift");
        editor.Settle();
        editor.Click("Start Tutorial");
        EXPECT_FALSE(Usable("File Bar/Load"));
        SkipTo(editor, "TEST");
        Try(editor, "TEST");
        editor.Click("Test Play");
        Try(editor, "RETURN");
        editor.Click("Back To Editor");
        Expect(editor, "CLOSING");
        // Without a shift still running at this point, the test would not show what its name says.
        EXPECT_TRUE(Shift::IsShifting());
        editor.Click("Close Tutorial");
        editor.game.StepUntil([] { return !Shift::IsShifting(); });
        editor.Settle();
        ExpectEditorReleased();
        // At each size the Load button must be within reach and must really open its window, which
        // a look at its state alone would not prove.
        for (const Vec2i& size : {Vec2i(1024, 768), Vec2i(1280, 720), Vec2i(2560, 1080)}) {
            Display::SetResolution(size, EWindowMode::Windowed);
            editor.Settle();
            editor.game.Screenshot(fmt::format("editor-after-tutorial-{}", size.x));
            EXPECT_NO_THROW(editor.Click("File Bar/Load")) << size.x;
            EXPECT_EQ(UIWindow::CurrentId(), EWindowIds::MapLoadWindow) << size.x;
            editor.player.Press(EKey::Escape);
            editor.Settle();
        }
    });
}

// The window's controls show their tooltips while the player reads the lesson beside them.
TEST(Tutorial, KeepsTheTooltipsOfItsWindowOffTheLesson) {
    Edit([](Editor& editor) {
        editor.Click("Start Tutorial");
        Expect(editor, "PLACING");
        for (const auto& [language, size] : ScreensInEveryLanguage()) {
            SCOPED_TRACE(fmt::format("language {} at {}", language, size.x));
            Localisation::SetLanguage(language);
            Display::SetResolution(size, EWindowMode::Windowed);
            editor.Settle();
            // Measured anew for each language and size, since both can change where the message
            // lies.
            const Box lesson = Rect::Of(*Scene::Find("Tutorial Window/Message")).ScreenBounds();
            for (const char* control : {"Tutorial Window/Previous Step", "Tutorial Window/Close Tutorial"}) {
                const Box box = TooltipOf(editor.game, control);
                EXPECT_FALSE(box.Overlaps(lesson)) << control;
                // The message's box is not enough, so the tooltip is also held against each piece
                // of drawn text in the window.
                for (const auto& [text, ink] : InkBelow("Tutorial Window")) {
                    EXPECT_FALSE(box.Overlaps(ink)) << control << " over " << text;
                }
                editor.game.Screenshot(
                    fmt::format("tutorial-tooltip-{}-{}-{}", Scene::Find(control)->Name(), language, size.x));
            }
        }
    });
}

// The last argument only goes into the failure message, to tell apart the many calls within one
// test.
void ExpectControls(bool usable, std::string_view when) {
    for (const char* control : {"Publish", "File Bar/Load", "File Bar/Clear"})
        EXPECT_EQ(Usable(control), usable) << control << " " << when;
}

// A tutorial whose window the player has closed goes on, but it must not keep the file controls out of their reach.
TEST(Tutorial, GivesItsControlsBackWhileItsWindowIsClosed) {
    Edit([](Editor& editor) {
        editor.Click("Start Tutorial");
        Expect(editor, "PLACING");
        ExpectControls(false, "at the start");

        editor.Click("Close Tutorial");
        // Closing the window does not end the tutorial: the handler lives on, while the controls
        // are free.
        EXPECT_TRUE(TutorialHandler::Instance());
        ExpectControls(true, "with the window closed");
        editor.game.Screenshot("tutorial-left");
        editor.Click("File Bar/Load");
        EXPECT_EQ(UIWindow::CurrentId(), EWindowIds::MapLoadWindow);
        editor.player.Press(EKey::Escape);
        editor.Settle();

        // Code that switches a control off meanwhile has the last word once the tutorial is over.
        Scene::Find("Publish")->GetComponent<UIButton>()->SetInteractable(false);
        editor.Click("Start Tutorial");
        Expect(editor, "PLACING");
        ExpectControls(false, "reopened by the start button");
        // The key closes the tutorial's window, as its button does, and does not pause the editor over it.
        editor.player.Press(EKey::Escape);
        editor.Settle();
        EXPECT_FALSE(UIWindow::IsAnyOpen());
        EXPECT_TRUE(TutorialHandler::Instance());
        // Publish was switched off from outside before the tutorial was reopened, so closing the
        // window must not switch it on. The test does that itself before it expects the three
        // controls to be usable again.
        EXPECT_FALSE(Usable("Publish"));
        Scene::Find("Publish")->GetComponent<UIButton>()->SetInteractable(true);
        ExpectControls(true, "after Escape");

        // Going to play closes the window too, and the return to the editor brings it back.
        editor.Click("Test Play");
        ExpectControls(true, "in a test play");
        editor.Click("Back To Editor");
        Expect(editor, "PLACING");
        ExpectControls(false, "back in the editor");

        // PLACING is the first step, so going back from it ends the tutorial.
        editor.Click("Previous Step");
        ExpectEditorReleased();
    });
}

// A shift in play greys the controls out, and a tutorial that is shown again before that shift has ended must not
// take the grey for what they were.
TEST(Tutorial, TakesItsControlsAsAShiftInPlayWillLeaveThem) {
    Edit([](Editor& editor) {
        editor.Click("Add Shift");
        editor.Click("Start Tutorial");
        editor.Click("Close Tutorial");
        // Clicked through the player and followed by only 0.2 seconds, since the shift must still
        // be running when the editor is back.
        editor.player.Click("Test Play");
        editor.game.StepSeconds(0.2f);
        ASSERT_TRUE(Shift::IsShifting());
        editor.player.Click("Back To Editor");
        Expect(editor, "PLACING");
        EXPECT_TRUE(Shift::IsShifting());
        ExpectControls(false, "shown again during the shift");

        editor.Click("Close Tutorial");
        editor.game.StepUntil([] { return !Shift::IsShifting(); });
        editor.Settle();
        // Would fail if the tutorial had noted the controls as switched off when it was shown
        // again during the shift.
        ExpectControls(true, "after the shift");
        editor.Click("Start Tutorial");
        editor.Click("Previous Step");
        ExpectEditorReleased();
    });
}

// Escape closes the tutorial's window, but a path that is being drawn in front of it has the better claim to the key.
TEST(Tutorial, LeavesEscapeToAPathBeingDrawn) {
    Edit([](Editor& editor) {
        editor.Click("Start Tutorial");
        SkipTo(editor, "PERSON");
        Try(editor, "PERSON");
        PlaceAt(editor, "DETECTIVE", Spot(0.6f, 0.57f));
        Try(editor, "WALK");
        editor.Click("Character Group/Walk");
        Try(editor, "POINTS");
        for (const Vec2& point : {Spot(0.7f, 0.7f), Spot(0.76f)}) editor.player.Click(Editor::OnScreen(point));
        // Unless a path is being drawn, the first Escape would close the window and prove nothing
        // about which of them comes first.
        ASSERT_TRUE(ArchitectPaths::IsAddingPoints());
        editor.player.Press(EKey::Escape);
        editor.Settle();
        EXPECT_FALSE(ArchitectPaths::IsAddingPoints());
        EXPECT_EQ(ShownStep(), "POINTS");

        // With no path left to claim the key, the same key now closes the window, and the tutorial
        // itself goes on.
        editor.player.Press(EKey::Escape);
        editor.Settle();
        EXPECT_FALSE(UIWindow::IsAnyOpen());
        EXPECT_TRUE(TutorialHandler::Instance());
        ExpectControls(true, "with the window closed");
    });
}

TEST(Tutorial, WaitsForTimersAndWindowsAndPassesOverHiddenSections) {
    Edit([](Editor& editor) {
        // Builds a tutorial of its own with four sections: an empty step, a timer of 3 seconds, a
        // section that begins with a hidden step, and one that waits for a window to close. The
        // empty one must be passed over, as PAN is the first step expected.
        editor.game.Make(R"({"TutorialHandler": {"_tutorialWindowMobileRef": "windows/tutorial", "TutorialData": [
            [{}],
            [{"Message": "TUTORIAL/PAN", "CompleteEvent": [{"call": "WaitForSeconds", "with": 3}],
              "StartEvent": [{"call": "DisableClipBoard"}]}],
            [{"Message": "TUTORIAL/ZOOM", "_showOnMobile": false}, {"Message": "TUTORIAL/MOVE"}],
            [{"Message": "TUTORIAL/OPEN", "EventsToSubscribeTo": ["WindowOpened", "WindowClosed"],
              "CompleteEvent": [{"call": "OnWindowClosed", "with": "None"}],
              "StartEvent": [{"call": "DisableClipBoard"}]}]
        ]}})");
        Try(editor, "PAN");
        // Two of the timer's three seconds, so the step must still be there.
        editor.game.StepSeconds(2);
        EXPECT_EQ(ShownStep(), "PAN");
        EXPECT_FALSE(ArchitectClipBoard::IsDisabled);

        // Comes straight after PAN, so neither ZOOM nor MOVE from the section between them may
        // hold the tutorial up.
        Try(editor, "OPEN");
        EXPECT_TRUE(ArchitectClipBoard::IsDisabled);
        editor.Click("Choose Music");
        // The step listens for windows opening as well as closing, but an opened window must not
        // complete it. Closing that window with Escape does.
        EXPECT_TRUE(TutorialHandler::Instance());
        editor.player.Press(EKey::Escape);
        Expect(editor, "CLOSING");
        ExpectEditorReleased();
    });
}

}  // namespace
}  // namespace velmora
