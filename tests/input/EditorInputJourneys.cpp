/*
 * Drives the map editor with mouse, keyboard and gamepad and checks what ends up selected, placed,
 * moved or deleted. Each test hands its script to `Play`, which runs it in a game of its own, so
 * no selection or map carries over to the next. Most scripts begin with the same row of barrels,
 * and the drags are laid out around their x positions. World points are turned into screen points
 * at the moment of use, since input is given in screen coordinates.
 */
#include "editor/panels/catalogue/AssetPickerEntry.h"
#include "editor/tools/history/ActionTracker.h"
#include "editor/tools/selection/ArchitectSelector.h"
#include "editor/tools/selection/Selectable.h"
#include "engine/render/Camera.h"
#include "harness/Maps.h"
#include "map/background/BackgroundPainter.h"
#include "map/entities/Entity.h"
#include "ui/UIAssistant.h"
#include "ui/windows/UIWindow.h"

namespace velmora {
namespace {

// The result holds only for the camera as it stands at the call; ask again once the view has
// moved.
Vec2 At(float x, float y) {
    return Camera::Main()->WorldToScreen({x, y});
}

Vec2 FirstTile() {
    return Rect::Of(Scene::FindComponents<AssetPickerEntry>().at(0)->Object()).ScreenBounds().Centre();
}

std::size_t SelectedCount() {
    return ArchitectSelector::AllSelectedObjects().size();
}

/// Three barrels in a row, at x = -4, 0 and 4.
std::array<Ref<Entity>, 3> OpenEditorWithBarrels(Journey& game) {
    OpenEditor(game);
    // Elements in braces are evaluated from left to right, so the barrels are also placed in that
    // order, and index 0 is the left one.
    return {Place(game, "barrel", {-4, 0}), Place(game, "barrel", {0, 0}), Place(game, "barrel", {4, 0})};
}

TEST(EditorInput, RubberBandsBuildAGroupThatMovesAndComesBackAsOne) {
    Play([](Journey& game) {
        const auto barrels = OpenEditorWithBarrels(game);
        game.player.MoveTo(At(-6, 3));
        game.player.MouseDown();
        // A tenth of a unit starts the drag before the long move. The band then spans x from -6 to
        // 2, which takes in the barrels at -4 and 0 but not the one at 4.
        for (const Vec2& corner : {At(-5.9f, 2.9f), At(2, -1)}) game.player.MoveTo(corner);
        game.StepSeconds(0.3f);
        game.Screenshot("editor-rubber-band");
        game.player.MouseUp();
        EXPECT_EQ(SelectedCount(), 2);
        EXPECT_FALSE(Scene::Find("Selection Rectangle")->IsActive());
        // With Shift the new band adds to the selection: it spans x from 2.5 to 7 and brings in
        // the third barrel.
        game.player.Holding({EKey::LeftShift}, [&] { game.player.Drag(At(7, 3), At(2.5f, -1)); });
        EXPECT_EQ(SelectedCount(), 3);

        const Vec2 handle = ScreenPointOn(barrels[1]);
        // Only the middle barrel is grabbed, yet the loop below expects all three to have risen.
        game.player.Drag(handle, handle + Vec2(0, 120));
        for (const auto& barrel : barrels) EXPECT_GT(barrel->Position().y, 2);
        // A single undo has to bring back the whole group, so the move must have been recorded as
        // one step.
        game.player.Press(EKey::LeftCtrl, EKey::Z);
        game.Step(5);
        for (const auto& barrel : barrels) EXPECT_EQ(barrel->Position().y, 0);
        // Nothing stands at this point, and a plain click on empty ground clears the selection.
        game.player.Click(At(0, -3));
        EXPECT_EQ(SelectedCount(), 0);

        game.player.Drag(At(-6, 3), At(7, -1));
        EXPECT_EQ(SelectedCount(), 3);
        // With Ctrl the same band takes away what it covers, leaving two of the three.
        game.player.Holding({EKey::LeftCtrl}, [&] { game.player.Drag(At(7, 3), At(2.5f, -1)); });
        EXPECT_EQ(SelectedCount(), 2);
        game.player.Click(At(0, -3));
        EXPECT_EQ(SelectedCount(), 0);
    });
}

TEST(EditorInput, PressesOnTheInterfaceLeaveTheMapAndTheNextRubberBandAlone) {
    Play([](Journey& game) {
        OpenEditorWithBarrels(game);
        game.Make(R"({"name": "Dial", "include": "widgets/slider", "Rect": {"position": [0, 250]}})",
                  UIAssistant::CanvasObject());
        const Vec2 dial = game.player.Reach("Dial");
        // It arrives as the origin of the world, where a barrel stands.
        game.player.Click(dial, EMouseButton::Middle);
        EXPECT_EQ(SelectedCount(), 0);

        // This drag begins on the slider and must not count as the start of a band. The next one
        // then selects exactly the two barrels it spans.
        game.player.Drag(dial, dial + Vec2(40, 0));
        game.player.Drag(At(-6, 3), At(2, -1));
        EXPECT_EQ(SelectedCount(), 2);

        game.player.Click("Paint Ground");
        game.StepSeconds(0.6f);
        const Vec2 brush = game.player.Reach("Brush Size/Handle");
        game.player.Drag(brush, brush + Vec2(80, 0));
        // A size above 1 shows that the drag reached the handle, so the checks that follow really
        // come after a press on the interface.
        EXPECT_GT(BackgroundPainter::Instance()->CurrentBrushSize(), 1);
        game.player.Click("Painter/Close");
        game.StepSeconds(0.6f);
        game.player.Click(At(0, -3));
        EXPECT_EQ(SelectedCount(), 0);
        game.player.Drag(At(-6, 3), At(2, -1));
        EXPECT_EQ(SelectedCount(), 2);
    });
}

TEST(EditorInput, AMoveAndAClickInOneFrameHitWhatIsUnderTheClick) {
    Play([](Journey& game) {
        const auto barrels = OpenEditorWithBarrels(game);
        // The pointer first rests on the left barrel, so a click judged by the previous frame's
        // hover would select that one. Move and click then arrive together on the right barrel.
        game.player.MoveTo(ScreenPointOn(barrels[0]));
        game.player.WithinOneFrame([&] { game.player.Click(ScreenPointOn(barrels[2])); });
        EXPECT_THAT(ArchitectSelector::SelectedComponents<Entity>(), testing::ElementsAre(barrels[2].Get()));
    });
}

TEST(EditorInput, ARightClickDropsWhatWasPickedFromTheCatalogueWithoutATrace) {
    Play([](Journey& game) {
        OpenEditor(game);
        game.player.Click(FirstTile());
        game.player.MoveTo(At(1, 1));
        game.StepSeconds(0.3f);
        // The picked thing already counts as an entity while it hangs on the pointer. Without this
        // check the empty map below would prove nothing.
        ASSERT_EQ(Entities().size(), 1);
        game.player.Click(At(1, 1), EMouseButton::Right);
        game.Step(2);
        EXPECT_THAT(Entities(), testing::IsEmpty());
        EXPECT_FALSE(ActionTracker::UndoAllowed());
    });
}

TEST(EditorInput, AGamepadPlacesAThingAndComesBackFromThePauseWindowPointing) {
    Play([](Journey& game) {
        OpenEditor(game);
        game.player.PointWithStick(FirstTile());
        game.player.Press(EGamepadButton::South);
        game.player.PointWithStick(At(3, 1));
        game.player.Press(EGamepadButton::South);
        game.StepSeconds(0.3f);
        game.Screenshot("gamepad-editor");
        // The tolerance accepts any x from 2 to 4, enough to show that the thing landed where the
        // stick pointed.
        EXPECT_NEAR(Entities().at(0)->Position().x, 3, 1);
        EXPECT_TRUE(ActionTracker::UndoAllowed());

        // Either button must close the window, and the cursor must be hidden while it is open and
        // back afterwards. South is also the button that placed the thing above.
        for (const EGamepadButton close : {EGamepadButton::East, EGamepadButton::South}) {
            game.player.Press(EGamepadButton::Start);
            game.StepSeconds(0.6f);
            EXPECT_TRUE(UIWindow::IsAnyOpen());
            EXPECT_FALSE(Scene::Find("Gamepad Cursor")->IsActive());
            game.player.Press(close);
            game.StepSeconds(0.6f);
            EXPECT_FALSE(UIWindow::IsAnyOpen());
            EXPECT_TRUE(Scene::Find("Gamepad Cursor")->IsActive());
        }
    });
}

TEST(EditorInput, SavingAnUnnamedMapOpensAWindowThatKeepsKeysOffTheMap) {
    Play([](Journey& game) {
        const auto barrels = OpenEditorWithBarrels(game);
        game.player.Click(ScreenPointOn(barrels[0]));
        // S is held for half a second to show that, together with Ctrl, it does not move the view;
        // the camera must still be at the origin.
        game.player.Holding({EKey::LeftCtrl}, [&] { game.player.Hold(EKey::S, 0.5f); });
        EXPECT_TRUE(UIWindow::IsAnyOpen());
        EXPECT_EQ(Vec2(Camera::Main()->Position()), Vec2());
        // The first barrel is still selected, so this key would delete it if the window let it
        // through.
        game.player.Press(EKey::Delete);
        EXPECT_EQ(Entities().size(), 3);

        game.player.Click("Panel/Close");
        game.StepSeconds(0.5f);
        // The same key now reaches the map and removes one barrel, which shows that the selection
        // outlived the window.
        game.player.Press(EKey::Delete);
        game.Step(2);
        EXPECT_EQ(Entities().size(), 2);
    });
}

}  // namespace

}  // namespace velmora
