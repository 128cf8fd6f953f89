/*
 * Draws and edits walking paths with the mouse and checks them both as stored points and as a
 * character's actual walk. The helpers work on the first entity of the map, so each test places
 * its walker before anything else. Opening a path locks the ordinary selection, and several tests
 * check that the lock is released when the path tool goes away. Points are read afresh after each
 * edit, while the markers and buttons on screen are compared with them.
 */
#include "EditorSupport.h"
#include "characters/animation/AnimationSub.h"
#include "editor/tools/clipboard/ArchitectClipBoard.h"
#include "editor/tools/paths/ArchitectPathTool.h"
#include "editor/tools/paths/PathPointButtonManager.h"
#include "editor/tools/paths/PathPointDrawer.h"
#include "editor/tools/selection/ArchitectSelector.h"
#include "map/movement/PathSub.h"
#include "ui/widgets/SelectButton.h"
#include "ui/windows/UIWindow.h"

namespace velmora {

namespace {

using namespace testing;

// The three points form a right-angled triangle with legs of 6 and 3, so the closing side from TIP
// to START touches neither of the others except at its ends.
constexpr Vec2 START{-3, -1};
constexpr Vec2 CORNER{3, -1};
constexpr Vec2 TIP{3, 2};
constexpr Vec2 BARE_GROUND{-6, 1};

// The path of the first entity, so the map must not be empty and the walker must have been placed
// first.
PathSub& Path() {
    return *Entities().front()->GetComponent<PathSub>();
}

std::vector<Vec2> Points() {
    std::vector<Vec2> points;
    for (const auto& point : Path().GetPath()) points.push_back(point->Position);
    return points;
}

void ClickAt(Editor& editor, Vec2 world, EMouseButton button = EMouseButton::Left) {
    editor.player.MoveTo(Editor::OnScreen(world));
    // Lets the game notice the pointer at its new place before the button goes down.
    editor.game.Step(3);
    editor.player.Click(Editor::OnScreen(world), button);
    editor.Settle();
}

// Unlike Editor::Drag this grips a place in the world, because a path point is not an entity.
void DragPoint(Editor& editor, Vec2 from, Vec2 to) {
    editor.player.MoveTo(Editor::OnScreen(from));
    editor.player.MouseDown();
    editor.Settle();
    editor.player.MoveTo(Editor::OnScreen(to));
    editor.player.MouseUp();
    editor.Settle();
}

void OpenPath(Editor& editor) {
    editor.Select(Entities().front());
    editor.Click("Character Group/Walk");
}

// The walker's own place becomes the first point without a click. The clicks add the points after
// it, and adding goes on until something ends it.
void BeginPath(Editor& editor, std::initializer_list<Vec2> clicks) {
    Place(editor.game, "detective", START);
    OpenPath(editor);
    for (const Vec2& click : clicks) ClickAt(editor, click);
}

std::vector<std::string> ShownButtons() {
    std::vector<std::string> names;
    for (const PathPointButton* button : Scene::FindComponents<PathPointButton>())
        names.push_back(button->Object().Name());
    return names;
}

// Entries are counted from 0 in the topmost window, so the list to choose from has to be open
// already.
void Pick(Editor& editor, int entry) {
    const SelectButton* option = UIWindow::Top()->GetComponentsBelow<SelectButton>().at(entry);
    editor.player.Click(Rect::Of(option->Object()).ScreenBounds().Centre());
    editor.Settle();
}

// Follows one round of the path. The corner must have a wait longer than the 2.5 seconds spent
// here, and the callers set 3.
void ExpectLapWithRestAtCorner(Editor& editor) {
    const auto isAt = [](Vec2 place) { return glm::distance(Vec2(Path().Position()), place) < 0.1f; };
    editor.game.StepUntil([&] { return isAt(CORNER); });
    editor.game.StepSeconds(2.5f);
    EXPECT_TRUE(isAt(CORNER));
    editor.game.StepUntil([&] { return isAt(TIP); });
    // The middle of the closing side, (0, 0.5), is reached only if the path loops. A walker
    // turning back at TIP would go by way of CORNER.
    editor.game.StepUntil([&] { return isAt((TIP + START) / 2.0f); });
}

TEST(PathEditor, DrawsALoopWithAWaitThatIsWalkedInTestPlayAlsoAfterAReload) {
    Edit([](Editor& editor) {
        // The last click lands 0.3 beside the first point, close enough to close the loop instead
        // of adding a fourth point.
        BeginPath(editor, {CORNER, TIP, START + Vec2(0.3f, 0)});
        ASSERT_THAT(Points(), ElementsAre(IsAt(-3, -1), IsAt(3, -1), IsAt(3, 2)));
        EXPECT_TRUE(Path().Looping);

        ClickAt(editor, CORNER);
        EXPECT_THAT(ShownButtons(), UnorderedElementsAre("Wait", "Point Animation", "Remove Point"));
        // Each press moves on to the next waiting time, and after 5 comes 0. The sequence stops at
        // 3 on purpose, since the laps below depend on that wait.
        for (const float seconds : {1, 3, 5, 0, 1, 3}) {
            editor.Click("Point Panel/Wait");
            EXPECT_EQ(Path().GetPath()[1]->WaitTime(), seconds);
        }
        ClickAt(editor, START);
        editor.player.MoveTo(Editor::OnScreen((TIP + START) / 2.0f));
        editor.Settle();
        editor.game.Screenshot("editor-path");

        editor.Click("Test Play");
        EXPECT_THAT(ShownButtons(), IsEmpty());
        ExpectLapWithRestAtCorner(editor);
        SwitchTo(editor.game, EGameState::Architect);
        // The second lap is walked on the path as read back from the saved map, so the loop and
        // the wait must both have been stored.
        editor.Reload();
        editor.Click("Test Play");
        ExpectLapWithRestAtCorner(editor);
    });
}

TEST(PathEditor, InsertsDragsExtendsAndRemovesPoints) {
    Edit([](Editor& editor) {
        BeginPath(editor, {CORNER});
        // A right click ends the adding of points, so the next click on the line inserts one
        // instead of extending the path.
        ClickAt(editor, BARE_GROUND, EMouseButton::Right);
        // The click is 0.1 off the line from START to CORNER. The new point goes between those two
        // and keeps the place of the click, as the undo below shows.
        ClickAt(editor, {0, -0.9f});
        DragPoint(editor, {0, -0.9f}, {0, 1});
        ASSERT_THAT(Points(), ElementsAre(IsAt(-3, -1), IsAt(0, 1), IsAt(3, -1)));
        editor.Undo();
        EXPECT_THAT(Points()[1], IsAt(0, -0.9f));

        DragPoint(editor, START, {-4, 0});
        // The first point and the character belong together: moving the point moves the character,
        // and dragging the character moves the point.
        EXPECT_THAT(Path().Position(), IsAt(-4, 0));

        editor.Drag(Entities().front(), {0, -1});
        EXPECT_THAT(Points().front(), IsAt(-4, -1));
        editor.Undo();

        ClickAt(editor, CORNER);
        // CORNER is still the last point here, so the path can be extended from it. Once TIP
        // follows it, the button is no longer offered.
        editor.Click("Add Point");
        ClickAt(editor, TIP);
        // Escape ends the adding and must leave no window open either.
        editor.player.Press(EKey::Escape);
        editor.Settle();
        EXPECT_FALSE(UIWindow::IsAnyOpen());
        ClickAt(editor, CORNER);
        EXPECT_THAT(ShownButtons(), Not(Contains("Add Point")));
        editor.Click("Remove Point");
        EXPECT_THAT(Points(), ElementsAre(IsAt(-4, 0), IsAt(0, -0.9f), IsAt(3, 2)));

        // Leaves the path, so that selecting the walker again shows it for viewing only. Even then
        // the first marker has to follow the dragged character.
        ClickAt(editor, BARE_GROUND);
        editor.Select(Entities().front());
        EXPECT_EQ(Scene::FindComponents<ArchitectPathTool>().at(0)->GetMode(), EPathToolMode::Visual);
        editor.Drag(Entities().front(), {1, 0});
        EXPECT_THAT(Scene::FindComponents<ArchitectPathTool>().at(0)->PathPoints()[0]->Position(), IsAt(-3, 0));

        // After both removals only the first point would remain. A single point is no path, so the
        // list must end up empty and the tool with its panels gone.
        for (const Vec2& point : {TIP, Vec2(0, -0.9f)}) {
            ClickAt(editor, point);
            editor.Click("Remove Point");
        }
        EXPECT_THAT(Points(), IsEmpty());
        EXPECT_FALSE(ArchitectSelector::IsLocked());
        EXPECT_EQ(Scene::Find("Point Panel"), nullptr);
        EXPECT_EQ(Scene::Find("Point Badge"), nullptr);
    });
}

TEST(PathEditor, PathStillWaitingForItsFirstClickIsGivenUpWhenAnythingIsDeleted) {
    Edit([](Editor& editor) {
        BeginPath(editor, {CORNER});
        // The right click ends the adding and the click after it leaves the path, which frees the
        // selection for the singer.
        ClickAt(editor, BARE_GROUND, EMouseButton::Right);
        ClickAt(editor, BARE_GROUND);
        const Ref<Entity> singer = Place(editor.game, "singer", {4, 1});
        editor.Select(singer);
        editor.Click("Character Group/Walk");
        ASSERT_THAT(Scene::FindComponents<ArchitectPathTool>(), SizeIs(1));

        // The deleted object has nothing to do with the path. Any deletion gives up a path that
        // still waits for its first click.
        ArchitectClipBoard::DeleteObject(editor.game.Make(R"({"name": "Stray Marker"})"));
        editor.Settle();
        EXPECT_THAT(Scene::FindComponents<ArchitectPathTool>(), IsEmpty());
        EXPECT_FALSE(ArchitectSelector::IsLocked());
        EXPECT_THAT(singer->GetComponent<PathSub>()->GetPath(), IsEmpty());

        // The path that has its points is kept.
        ClickAt(editor, BARE_GROUND);
        editor.Select(Entities().front());
        EXPECT_THAT(Points(), ElementsAre(IsAt(START.x, START.y), IsAt(CORNER.x, CORNER.y)));
        const auto shown = Scene::FindComponents<ArchitectPathTool>();
        ASSERT_THAT(shown, SizeIs(1));
        EXPECT_THAT(shown[0]->PathPoints(), SizeIs(2));
    });
}

TEST(PathEditor, ThatIsHiddenWhileAddingGivesTheClicksBackAndCanStartAgain) {
    Edit([](Editor& editor) {
        // Without clicks the path is still waiting for its second point when the test play hides
        // it.
        BeginPath(editor, {});
        editor.Click("Test Play");
        SwitchTo(editor.game, EGameState::Architect);
        OpenPath(editor);
        ClickAt(editor, CORNER);
        editor.PlaceFromCatalogue("PET_CAT", {0, 1});
        EXPECT_THAT(Entities(), SizeIs(2));
        // The click that put down the cat must not have reached the path as well, so it still has
        // just START and CORNER.
        EXPECT_THAT(Points(), SizeIs(2));

        // Opened again so that the reload meets an active tool, which must neither survive it nor
        // keep the selection locked.
        OpenPath(editor);
        editor.Reload();
        EXPECT_EQ(Scene::Find("Path Tool"), nullptr);
        EXPECT_FALSE(ArchitectSelector::IsLocked());
    });
}

TEST(PathEditor, KeepsItsPathWholeWhenOtherToolsAreUsedOnAPoint) {
    Edit([](Editor& editor) {
        BeginPath(editor, {CORNER, TIP});
        ClickAt(editor, BARE_GROUND, EMouseButton::Right);
        for (const char* tool : {"To Back", "Forward", "Reset Layer", "Selection Tools/Copy", "Selection Tools/Mirror",
                                 "Add Shift", "Next Shift", "Shift State", "Next Shift"}) {
            SCOPED_TRACE(tool);
            // Some of these tools may close the path, so it is opened again only when the
            // selection is no longer locked.
            if (!ArchitectSelector::IsLocked()) OpenPath(editor);
            // The place is read anew each round, because a tool such as the mirror can have moved
            // the points.
            ClickAt(editor, Points()[1]);
            editor.Click(tool);
            const auto& markers = Scene::FindComponents<ArchitectPathTool>().at(0)->PathPoints();
            ASSERT_THAT(markers, SizeIs(3));
            // Markers, stored points and the character must still agree after each tool, whether
            // or not it moved anything.
            for (int id = 0; id < 3; ++id) EXPECT_THAT(markers[id]->Position(), IsAt(Points()[id].x, Points()[id].y));
            EXPECT_THAT(Path().Position(), IsAt(Points()[0].x, Points()[0].y));
            editor.game.Screenshot("editor-path-tools");
        }
    });
}

TEST(PathEditor, FirstPointPreviewsTheWalkAndChoosesItsClips) {
    Edit([](Editor& editor) {
        BeginPath(editor, {CORNER});
        ClickAt(editor, BARE_GROUND, EMouseButton::Right);
        ClickAt(editor, START);
        ASSERT_THAT(ShownButtons(),
                    UnorderedElementsAre("Preview Walk", "Loop", "Walk Style", "Wait", "Point Animation"));
        editor.Click("Preview Walk");
        // The walk has had half a second to start. A second press stops it and puts the character
        // back at the start.
        EXPECT_GT(Path().Position().x, START.x + 0.1f);
        editor.Click("Preview Walk");
        EXPECT_THAT(Path().Position(), IsAt(START.x, START.y));
        editor.Click("Point Panel/Loop");
        EXPECT_TRUE(Path().Looping);

        const AssetRef<MotionClip> walk = Path().GetComponent<AnimationSub>()->WalkAnimation;
        editor.Click("Walk Style");
        Pick(editor, 1);
        EXPECT_NE(Path().GetComponent<AnimationSub>()->WalkAnimation, walk);

        // Held by reference across the next steps, so the checks below see the same point change.
        const PathPoint& point = *Path().GetPath().front();
        editor.Click("Point Panel/Wait");
        editor.Click("Point Animation");
        editor.game.Screenshot("window-point-animation");
        Pick(editor, 2);
        EXPECT_TRUE(point.Animation());
        // Choosing an animation leaves the waiting time stored at 1, though its button no longer
        // shows as active.
        EXPECT_EQ(point.WaitTime(), 1);
        EXPECT_FALSE(Scene::Find("Point Panel/Wait")->GetComponent<PathPointButton>()->GetActiveState());
        editor.game.Screenshot("editor-path-badges");
        editor.Click("Point Animation");
        // Entry 0 takes the animation away again.
        Pick(editor, 0);
        EXPECT_FALSE(point.Animation());
    });
}

}  // namespace

}  // namespace velmora
