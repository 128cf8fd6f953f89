/*
 * Tests how things are selected by click, by rectangle and under a lock, how the grid snaps and
 * draws, and how button conditions follow the selection, the game state and open windows.
 * Selection is global state in ArchitectSelector that carries over from one step to the next, so
 * results often depend on what the step before left selected. The grid cases mix plain
 * calculations with one that runs the game twice on the same installation to see what is
 * remembered.
 */
#include "EditorSupport.h"
#include "core/flow/PlaymodeChanger.h"
#include "core/storage/OptionKeys.h"
#include "core/storage/SaveData.h"
#include "editor/tools/grid/ArchitectGrid.h"
#include "editor/tools/selection/ArchitectSelector.h"
#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"
#include "map/rendering/IRendererTouchpoint.h"
#include "ui/UIAssistant.h"
#include "ui/UIButton.h"

namespace velmora {
namespace {

using namespace testing;

TEST(Selection, WalksDownAStackAndStartsAgainAtTheTop) {
    Edit([](Editor& editor) {
        const std::vector stack{Place(editor.game, "crate", {0, 0}), Place(editor.game, "crate", {0, 0.1f}),
                                Place(editor.game, "crate", {0, 0.2f})};
        // The crates overlap at the clicked point, and the one placed lowest is on top. Each click
        // at the same spot goes one deeper: 0, 1, 2, and after the last back to 0.
        for (const int expected : {0, 1, 2, 0}) {
            editor.player.Click(editor.OnScreen({0, 0.45f}));
            editor.Settle();
            EXPECT_THAT(editor.Selected(), ElementsAre(stack[expected]));
        }
        editor.player.Click(editor.OnScreen({5, 0}));
        EXPECT_THAT(editor.Selected(), IsEmpty());
        EXPECT_EQ(stack[0]->GetComponent<IRendererTouchpoint>()->GetRendererColour(), Colour::WHITE);
    });
}

TEST(Selection, RectangleLetsGoOfWhatItLeavesOnlyWhenItIsNotAdding) {
    Edit([](Editor& editor) {
        const Ref<Entity> near = Place(editor.game, "barrel", {2, 1});
        const Ref<Entity> far = Place(editor.game, "barrel", {6, 4});
        const Ref<Entity> across = Place(editor.game, "barrel", {-3, -2});
        // Moves a rectangle's corner through the given points. Each step also passes the corner
        // before it: exchange returns the old one and stores the new one for the next round.
        const auto sweep = [&](ESelectionMode mode, std::initializer_list<Vec2> corners) {
            Vec2 previous;
            for (const Vec2& corner : corners)
                ArchitectSelector::SelectObjectsInArea({}, corner, std::exchange(previous, corner), mode, false);
            return editor.Selected();
        };
        // At {8, 6} both near and far are inside. Shrinking to {2, 1.5} leaves far outside, so
        // near alone remains.
        EXPECT_THAT(sweep(ESelectionMode::Contained, {{8, 6}, {2, 1.5f}}), ElementsAre(near));
        // The rectangle swings over to the other side of its start: near and far are let go and
        // across at {-3, -2} is taken.
        EXPECT_THAT(sweep(ESelectionMode::Contained, {{8, 6}, {-5, -4}}), ElementsAre(across));
        // Adding starts from across, takes in near and far, and keeps them when the rectangle
        // shrinks. Removing up to {3, 3} then reaches near at {2, 1} but not far at {6, 4}.
        EXPECT_THAT(sweep(ESelectionMode::Adding, {{8, 6}, {1, 0.2f}}), UnorderedElementsAre(near, far, across));
        EXPECT_THAT(sweep(ESelectionMode::Removing, {{3, 3}}), UnorderedElementsAre(far, across));
    });
}

TEST(Selection, RectangleShrinkingBackLetsGoOfWhatBarelyReachesPastItsTopOrBottom) {
    Edit([](Editor& editor) {
        const Ref<Entity> barrel = Place(editor.game, "barrel", {0, -3});
        editor.Settle();
        // Starts at minus infinity so that the first collider's top replaces it, even at a
        // negative height.
        float top = -std::numeric_limits<float>::infinity();
        for (const Collider* collider : barrel->Object().GetComponentsBelow<Collider>())
            top = std::max(top, collider->Bounds().max.y);
        // Down past the barrel, then back up until only so much of it is left inside.
        const auto shrunkTo = [&](float inside) {
            ArchitectSelector::DeselectAllObjects();
            const Vec2 start{-3, 3};
            const Vec2 below{3, -6};
            ArchitectSelector::SelectObjectsInArea(start, below, start, ESelectionMode::Contained, false);
            EXPECT_THAT(editor.Selected(), ElementsAre(barrel));
            ArchitectSelector::SelectObjectsInArea(start, {3, top - inside}, below, ESelectionMode::Contained, false);
            return editor.Selected();
        };
        // An overlap of 0.005 counts as outside and one of 0.02 as inside, so the tolerance must
        // lie between the two.
        EXPECT_THAT(shrunkTo(0.005f), IsEmpty());
        EXPECT_THAT(shrunkTo(0.02f), ElementsAre(barrel));
    });
}

TEST(Selection, LockAdmitsOnlyItsOwnPointsAndOutlastsADeletion) {
    Edit([](Editor& editor) {
        const Ref<Entity> walker = Place(editor.game, "barrel", {-3, 0});
        const Ref<Entity> point = Place(editor.game, "crate", {0, 0});
        const Ref<Entity> stranger = Place(editor.game, "bench", {3, 0});
        walker->Object().AddComponent<SelectableLock>()->Active = true;
        point->Object().AddComponent<SelectableLock>()->SetParent(walker->GetComponent<Selectable>());
        // The stranger is tried while the walker's lock is active and is refused; the point gets
        // in because its lock names the walker as parent.
        for (const auto& entity : {walker, stranger, point}) editor.Select(entity);
        EXPECT_THAT(editor.Selected(), ElementsAre(walker, point));

        editor.player.Press(EKey::Delete);
        editor.Settle();
        // Delete removes the point but spares the locked walker, which also stays selected.
        EXPECT_THAT(Entities(), ElementsAre(walker, stranger));
        EXPECT_THAT(editor.Selected(), ElementsAre(walker));
    });
}

TEST(Grid, SnapsToTheCentresOfItsDiamonds) {
    Edit([](Editor&) {
        // The coordinates of a cell are both odd or both even in these cases, as the rows of
        // diamonds are staggered. {0.6, 0.02} and {0.6, -0.02} lie on either side of a border, and
        // {0.5, 0}, right on it, goes to the lower cell.
        const std::pair<Vec2, Vec2i> cases[] = {{{0.55f, 0.3f}, {1, 1}},   {{0.6f, 0.02f}, {1, 1}},
                                                {{0.6f, -0.02f}, {1, -1}}, {{-0.9f, 0.1f}, {-2, 0}},
                                                {{0.5f, 0}, {1, -1}},      {{1.25f, 0}, {2, 0}}};
        for (const auto& [position, cell] : cases) {
            EXPECT_EQ(ArchitectGrid::GetGridPosition(position), cell) << position.x << ", " << position.y;
        }
    });
}

TEST(Grid, DrawsItsLinesOnWholeIntervalsAndAlwaysBeyondTheViewWhenRoundingUp) {
    Edit([](Editor&) {
        const ArchitectGrid& grid = *ArchitectGrid::Instance();
        const float width = grid.GetCellWidth();
        const float height = grid.GetCellHeight();
        // In cells: where a view's edge lies, and the line drawn for it, two cells apart.
        const std::tuple<float, ERoundMode, int> cases[] = {
            {2, ERoundMode::Ceil, 4},       {1.5f, ERoundMode::Ceil, 4},    {0.8f, ERoundMode::Ceil, 2},
            {-2, ERoundMode::Ceil, 0},      {-3.5f, ERoundMode::Ceil, -2},  {2, ERoundMode::Floor, 2},
            {-1.5f, ERoundMode::Floor, -2}, {-2.5f, ERoundMode::Floor, -4}, {3, ERoundMode::Nearest, 2},
            {-3, ERoundMode::Nearest, -4}};
        for (const auto& [edge, mode, line] : cases) {
            SCOPED_TRACE(testing::Message() << edge << " cells, rounded by " << static_cast<int>(mode));
            // Lines stand two cells apart here. Rounding up goes past an edge that lies on a line:
            // 2 becomes 4, and -2 becomes 0. Rounding down keeps 2, and the ties 3 and -3 both go
            // down, to 2 and -4.
            EXPECT_FLOAT_EQ(grid.GetXPositionFor(edge * width, mode, 2), line * width);
            EXPECT_FLOAT_EQ(grid.GetYPositionFor(edge * height, mode, 2), line * height);
        }
        // With lines one cell apart, an edge that is on a line keeps it, unlike the 2 that becomes
        // 4 above.
        EXPECT_FLOAT_EQ(grid.GetXPositionFor(2 * width, ERoundMode::Ceil, 1), 2 * width);
    });
}

TEST(Grid, HidesInPlayAndIsRememberedAfterLeavingFromThere) {
    const auto linesShow = [] { return ArchitectGrid::Instance()->GetComponent<LineRenderer>()->IsEnabled(); };
    Installation machine;
    machine.Play([&](Journey& game) {
        Editor editor(game);
        EXPECT_FALSE(linesShow());
        editor.Click("Show Grid");
        editor.Click("Snap");
        editor.Click("Test Play");
        EXPECT_FALSE(linesShow());
    });
    // The first run ended in play with the lines hidden. That hiding must not be stored as the
    // player's choice, so the same installation has to show them again.
    machine.Play([&](Journey& game) {
        const Editor editor(game);
        EXPECT_TRUE(linesShow());
        EXPECT_TRUE(ArchitectGrid::IsSnappingEnabled());
    });
}

TEST(ButtonConditions, FollowTheSelectionTheInputAndTheWindows) {
    Edit([](Editor& editor) {
        editor.game.Make(R"({"name": "Conditions", "Rect": {"position": [4000, 0]}, "children": [
            {"name": "When Selected", "include": "widgets/button", "InteractableWhenSelected": {}},
            {"name": "When One Character", "include": "widgets/button", "InteractableWhenSkinSub": {}},
            {"name": "When Editing", "include": "widgets/button", "InteractableWhenInArchitect": {}},
            {"name": "After Windows", "include": "widgets/button", "InteractableWhenNoOpenWindows": {}}]})",
                         UIAssistant::CanvasObject());
        const auto button = [](std::string_view name) {
            return Scene::Find("Conditions/" + std::string(name))->GetComponent<UIButton>();
        };
        const auto usable = [&](std::string_view name) { return button(name)->IsInteractable(); };
        EXPECT_FALSE(usable("When Selected"));
        EXPECT_FALSE(usable("When One Character"));
        EXPECT_TRUE(usable("When Editing"));

        const Ref<Entity> lady = Place(editor.game, "lady", {-2, 0});
        const Ref<Entity> barrel = Place(editor.game, "barrel", {2, 0});
        editor.Select(lady);
        EXPECT_TRUE(usable("When Selected"));
        EXPECT_TRUE(usable("When One Character"));
        editor.player.Click(ScreenPointOn(barrel), EKey::LeftShift);
        editor.Settle();
        EXPECT_TRUE(usable("When Selected"));
        EXPECT_FALSE(usable("When One Character"));
        EXPECT_FALSE(IsUsable("Selection Tools/Flip"));
        // What is let go of one at a time counts as gone, though it is still a member while that is announced.
        editor.player.Click(ScreenPointOn(barrel), EKey::LeftCtrl);
        editor.Settle();
        EXPECT_TRUE(usable("When One Character"));
        EXPECT_TRUE(IsUsable("Selection Tools/Flip"));
        editor.player.Click(ScreenPointOn(lady), EKey::LeftCtrl);
        editor.Settle();
        EXPECT_THAT(editor.Selected(), IsEmpty());
        EXPECT_FALSE(usable("When Selected"));
        for (const char* tool : {"Copy", "Cut", "Delete", "Mirror", "Flip", "Save As Preset", "Inspect"})
            EXPECT_FALSE(IsUsable("Selection Tools/" + std::string(tool))) << tool;

        // It looks again at the next change of the selection, which in play only code can make.
        editor.Click("Test Play");
        ArchitectSelector::DeselectAllObjects();
        EXPECT_FALSE(usable("When Editing"));
        SwitchTo(editor.game, EGameState::Architect);
        editor.Select(barrel);
        EXPECT_TRUE(usable("When Editing"));

        editor.Click("Choose Music");
        // Switched off by hand, so that being usable at the end proves the closing window turned
        // it on again.
        button("After Windows")->SetInteractable(false);
        editor.player.Press(EKey::Escape);
        editor.Settle();
        EXPECT_TRUE(usable("After Windows"));
    });
}

}  // namespace

}  // namespace velmora
